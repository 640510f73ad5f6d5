#include "ComposingInputContext.h"
#include "FakeServices.h"
#include "TestForm.h"
#include "qt/FormWindow.h"
#include "reader/DescriptionReader.h"

#include <QApplication>
#include <QLineEdit>
#include <QStyleHints>
#include <QtTest>
#include <memory>

Q_IMPORT_PLUGIN(ComposingInputContextPlugin)

namespace {

const QString Description = QStringLiteral("object TestForm: TTestForm\n  Color = clBlack\n"
                                           "  object Edit1: TEdit\n    PasswordChar = '%1'\n"
                                           "  end\nend\n");

} // namespace

// What an input method composes in an edit box that the program writes into meanwhile, as the
// clock writes its time and date boxes every second.
class tst_EditComposition : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void compositionOutlivesTheWrites_data();
    void compositionOutlivesTheWrites();
    void compositionShowsWhereItsCommitLands();
    void writeOverASelectionMadeWhileComposing();
    void passwordBoxTakesTheKeys();

private:
    ComposingInputContext *input = nullptr;
    // A form with one edit box holding `text`, shown, with the focus and the cursor at the end,
    // as a click there leaves it.
    std::unique_ptr<TTestForm> Form(TestApplication &test, const QString &text,
                                    const QString &passwordChar = QString());
};

void tst_EditComposition::initTestCase()
{
    input = ComposingInputContext::Started();
    QVERIFY(input);
    // The caret shows all the time, so that two pictures of a box differ only by their text.
    QGuiApplication::styleHints()->setCursorFlashTime(0);
}

std::unique_ptr<TTestForm> tst_EditComposition::Form(TestApplication &test, const QString &text,
                                                     const QString &passwordChar)
{
    auto form = std::make_unique<TTestForm>(&test.application, QStringList{"Edit1"});
    ReadDescription(*form, Description.arg(passwordChar));
    form->Edit1->SetText(text);
    form->Show();
    if (!QTest::qWaitForWindowActive(form->Handle()))
        return nullptr;
    form->Edit1->Widget()->setFocus(Qt::MouseFocusReason);
    static_cast<QLineEdit *>(form->Edit1->Widget())->end(false);
    return form;
}

void tst_EditComposition::compositionOutlivesTheWrites_data()
{
    QTest::addColumn<QString>("text");
    // What the program writes after "zhong" is typed, and after "wen".
    QTest::addColumn<QStringList>("writes");
    QTest::addColumn<QString>("result");
    QTest::newRow("time box, a new time at each step")
        << "21:45:38" << QStringList{"21:45:39", "21:45:40"} << "中文21:45:40";
    QTest::newRow("date box, its own text written")
        << "18 Dec 2026" << QStringList{"18 Dec 2026", "18 Dec 2026"} << "18 Dec 2026中文";
    QTest::newRow("emptied") << "21:45:38" << QStringList{"", ""} << "中文";
}

// The program's text is the box's text at once, and the tick reads back what it wrote; the
// composition goes on, at the start of a new text, and the candidate picked lands there.
void tst_EditComposition::compositionOutlivesTheWrites()
{
    QFETCH(QString, text);
    QFETCH(QStringList, writes);
    QFETCH(QString, result);
    TestApplication test;
    const std::unique_ptr<TTestForm> form = Form(test, text);
    QVERIFY(form);
    TEdit *box = form->Edit1;

    input->Type(QStringLiteral("zhong"));
    box->SetText(writes.at(0));
    QCOMPARE(box->Text(), writes.at(0));
    input->Type(QStringLiteral("wen"));
    QCOMPARE(input->Composition(), QStringLiteral("zhongwen"));
    box->SetText(writes.at(1));
    QCOMPARE(box->Text(), writes.at(1));
    input->Pick(QStringLiteral("中文"));
    QCOMPARE(box->Text(), result);

    // Composing nothing, a text written goes in as ever, from its start.
    box->SetText(QStringLiteral("21:45:41"));
    QCOMPARE(box->Text(), QStringLiteral("21:45:41"));
    QCOMPARE(static_cast<QLineEdit *>(box->Widget())->cursorPosition(), 0);
}

// What the box shows of the composition after a write is what it holds once Qt commits the
// composition as it shows: the composition at the start, the caret after it.
void tst_EditComposition::compositionShowsWhereItsCommitLands()
{
    TestApplication test;
    const std::unique_ptr<TTestForm> form = Form(test, QStringLiteral("21:45:38"));
    QVERIFY(form);
    QWidget *box = form->Edit1->Widget();

    input->Type(QStringLiteral("zhong"));
    form->Edit1->SetText(QStringLiteral("21:45:39"));
    const QImage composing = box->grab().toImage();
    QGuiApplication::inputMethod()->commit();
    QCOMPARE(form->Edit1->Text(), QStringLiteral("zhong21:45:39"));
    QCOMPARE(box->grab().toImage(), composing);
}

// An input method may select a part of the text as it composes; a write replaces it all.
void tst_EditComposition::writeOverASelectionMadeWhileComposing()
{
    TestApplication test;
    const std::unique_ptr<TTestForm> form = Form(test, QStringLiteral("21:45:38"));
    QVERIFY(form);
    auto *box = static_cast<QLineEdit *>(form->Edit1->Widget());

    QInputMethodEvent selecting(QStringLiteral("zhong"), {{QInputMethodEvent::Selection, 3, 2}});
    QCoreApplication::sendEvent(box, &selecting);
    QCOMPARE(box->selectedText(), QStringLiteral("45"));
    form->Edit1->SetText(QStringLiteral("21:45:39"));
    QCOMPARE(form->Edit1->Text(), QStringLiteral("21:45:39"));
    QVERIFY(!box->hasSelectedText());
}

// The password box takes no input method: the letters typed go in as keys, and nothing is
// composed that a write could keep.
void tst_EditComposition::passwordBoxTakesTheKeys()
{
    TestApplication test;
    const std::unique_ptr<TTestForm> form = Form(test, QString(), QStringLiteral("#"));
    QVERIFY(form);

    input->Type(QStringLiteral("zhong"));
    QVERIFY(input->Composition().isEmpty());
    QCOMPARE(form->Edit1->Text(), QStringLiteral("zhong"));
    input->Pick(QStringLiteral("中文"));
    QCOMPARE(form->Edit1->Text(), QStringLiteral("zhong "));
}

int main(int argc, char *argv[])
{
    // Qt's offscreen platform starts the input method that this names.
    qputenv("QT_IM_MODULE", "composing");
    QApplication application(argc, argv);
    QApplication::setAttribute(Qt::AA_Use96Dpi, true);
    tst_EditComposition test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_EditComposition.moc"
