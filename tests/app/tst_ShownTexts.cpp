#include "MissingGlyphs.h"
#include "UnitsFixture.h"
#include "components/FontMapping.h"

#include <QApplication>
#include <QTest>

// Every text that the windows show has each of its letters in the face that draws it, so
// that none shows as an empty box: the labels in their faces, Arabic runs included; the
// clocks' markers of the locales the tests use in the time boxes' face; the message and the
// buttons in theirs.
class tst_ShownTexts : public QObject
{
    Q_OBJECT

private slots:
    void labels_data();
    void labels();
    void timeMarkers_data();
    void timeMarkers();
    void message();
};

void tst_ShownTexts::labels_data()
{
    QTest::addColumn<int>("window");
    QTest::addColumn<QString>("label");
    for (const char *label : {"Label1", "Label2", "Label3", "Label4", "Label5"})
        QTest::addRow("login window, %s", label) << 1 << label;
    for (const char *label : {"Label1", "Label2", "Label3", "Label4", "Label5"})
        QTest::addRow("content window, %s", label) << 2 << label;
}

void tst_ShownTexts::labels()
{
    QFETCH(int, window);
    QFETCH(QString, label);
    UnitsFixture units;
    const TForm &form = window == 1 ? static_cast<const TForm &>(*Form1) : *Form2;
    const auto *shown = dynamic_cast<const TLabel *>(Find(form, label));
    QVERIFY(shown);
    QVERIFY(!shown->Caption().isEmpty());
    QCOMPARE(MissingGlyphs(ToQFont(shown->Font()), shown->Caption()), 0);
}

void tst_ShownTexts::timeMarkers_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("en_US") << "9:05:07 AM 9:05:07 PM";
    QTest::newRow("ar_SA") << "10:45:38 ص 10:45:38 م";
    QTest::newRow("ja_JP") << "午前 10時45:38 午後";
    QTest::newRow("ko_KR") << "오전 10:45:38 오후";
    QTest::newRow("zh_CN") << "上午10:45:38 下午";
}

void tst_ShownTexts::timeMarkers()
{
    QFETCH(QString, text);
    UnitsFixture units;
    for (const TEdit *box : {Form1->Edit2, Form2->Edit2})
        QCOMPARE(MissingGlyphs(ToQFont(box->Font()), text), 0);
}

void tst_ShownTexts::message()
{
    UnitsFixture units;
    QCOMPARE(MissingGlyphs(QApplication::font(),
                           QStringLiteral("كلمة المرور خاطئة يرجى إعادة المحاولة")),
             0);
    for (const TButton *button : {Form1->Button1, Form1->Button2})
        QCOMPARE(MissingGlyphs(ToQFont(button->Font()), button->Caption()), 0);
}

QTEST_MAIN(tst_ShownTexts)
#include "tst_ShownTexts.moc"
