/*
 * Checks the content window: its layout, the pictures and label colours that change with the last
 * digit of the seconds, and what closing it does. Picture tests don't rely on visibility flags
 * alone: they take a pixel from the shown window and compare it with the picture files, through
 * SeenAt. Each test body makes a new UnitsFixture, so Form2 starts with the large picture showing,
 * and TickForm2 then runs its timer handler on chosen clock readings.
 */
#include "UnitsFixture.h"

#include <QFile>
#include <QImage>
#include <QtTest>

namespace {

// Gives a null image if the resource can't be opened. Asking that image for a pixel yields an
// invalid colour, which matches nothing shown, so SeenAt then answers Neither.
QImage Picture(const QString &file)
{
    QFile resource(QStringLiteral(":/pictures/") + file);
    return resource.open(QIODevice::ReadOnly) ? QImage::fromData(resource.readAll()) : QImage();
}

// Which picture the client point shows: the credits picture is drawn 3 rows up,
// the large picture 48 columns to the left.
enum class Seen
{
    Credits,
    Large,
    Neither
};

// Turns a client point into a pixel of each picture by undoing its offset: (300, 300) is (300,
// 303) in the credits picture and (348, 300) in the large one. A point beyond a picture's edge
// gives an invalid colour and so no match. Credits is tried first and wins where both pictures
// have the same colour, so test points must lie where they differ.
Seen SeenAt(const QPoint &point)
{
    const QColor shown = ShownPixel(*Form2, point);
    if (shown == Picture(QStringLiteral("credits.jpg")).pixelColor(point + QPoint(0, 3)))
        return Seen::Credits;
    if (shown == Picture(QStringLiteral("waterfall.jpg")).pixelColor(point + QPoint(48, 0)))
        return Seen::Large;
    return Seen::Neither;
}

} // namespace

// Lets Seen be the type of a test data column. The macro has to stand at global scope, outside the
// unnamed namespace.
Q_DECLARE_METATYPE(Seen)

class tst_Unit2 : public QObject
{
    Q_OBJECT

private slots:
    void layout_data();
    void layout();
    void beforeTheFirstTick();
    void editBoxesHaveTheirDesignedSize_data();
    void editBoxesHaveTheirDesignedSize();
    void placedAtTheDesktopCentre();
    void tenSecondCycle_data();
    void tenSecondCycle();
    void pictureStates();
    void secondTurnsBetweenTheReadings();
    void failingTickStopsAtItsStep_data();
    void failingTickStopsAtItsStep();
    void typedTextIsReplaced();
    void clipping();
    void closingItWithTheLoginHiddenEndsTheProgram();
};

void tst_Unit2::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<int>("fontColor");
    QTest::addColumn<int>("tabOrder");
    QTest::newRow("Image1") << "Image1"
                            << "TImage" << QPoint(0, -3) << 0 << -1;
    QTest::newRow("Label4") << "Label4"
                            << "TLabel" << QPoint(728, 152) << clRed << -1;
    QTest::newRow("Label5") << "Label5"
                            << "TLabel" << QPoint(720, 24) << clRed << -1;
    QTest::newRow("Label1") << "Label1"
                            << "TLabel" << QPoint(704, 320) << clYellow << -1;
    QTest::newRow("Label2") << "Label2"
                            << "TLabel" << QPoint(664, 384) << clYellow << -1;
    QTest::newRow("Label3") << "Label3"
                            << "TLabel" << QPoint(640, 448) << clWindowText << -1;
    QTest::newRow("Image2") << "Image2"
                            << "TImage" << QPoint(-48, 0) << 0 << -1;
    QTest::newRow("Edit2") << "Edit2"
                           << "TEdit" << QPoint(688, 200) << clGreen << 0;
    QTest::newRow("Edit3") << "Edit3"
                           << "TEdit" << QPoint(664, 80) << clGreen << 1;
    QTest::newRow("Timer1") << "Timer1"
                            << "TTimer" << QPoint() << 0 << -1;
}

void tst_Unit2::layout()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QPoint, place);
    QFETCH(int, fontColor);
    QFETCH(int, tabOrder);
    UnitsFixture units;
    // Ten components, ten rows above: a new component needs both the number and a row.
    QCOMPARE(int(Form2->Components().size()), 10);
    QCOMPARE(LayoutOf(*Form2, name), Layout(className, place, fontColor, tabOrder));
}

void tst_Unit2::beforeTheFirstTick()
{
    UnitsFixture units;
    QCOMPARE(Form2->Components().front(), Form2->Image1);
    QCOMPARE(Form2->Color(), clInactiveCaption);
    QCOMPARE(Form2->Caption().size(), 110);
    QCOMPARE(QSize(Form2->Image1->Width(), Form2->Image1->Height()), QSize(577, 577));
    QCOMPARE(QSize(Form2->Image2->Width(), Form2->Image2->Height()), QSize(625, 577));
    QCOMPARE(Form2->Image1->Picture().Size(), QSize(575, 579));
    QCOMPARE(Form2->Image2->Picture().Size(), QSize(697, 589));
    // The starting state of the pictures, which pictureStates calls 01: only the large one shows
    // until a tick finds a 0 or a 9.
    QVERIFY(!Form2->Image1->Visible());
    QVERIFY(Form2->Image2->Visible());
    QVERIFY(Form2->Edit2->Text().isEmpty());
    QVERIFY(Form2->Edit3->Text().isEmpty());
    QVERIFY(!Form2->Visible());
}

// Each box is a line of MS Sans Serif and 8 pixels high; Liberation Sans fits that line as
// it is.
void tst_Unit2::editBoxesHaveTheirDesignedSize_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("bounds");
    QTest::newRow("time") << "Edit2" << QRect(688, 200, 153, 45);
    QTest::newRow("date") << "Edit3" << QRect(664, 80, 193, 45);
}

void tst_Unit2::editBoxesHaveTheirDesignedSize()
{
    QFETCH(QString, name);
    QFETCH(QRect, bounds);
    UnitsFixture units;
    const auto *box = dynamic_cast<const TEdit *>(Find(*Form2, name));
    QVERIFY(box);
    QCOMPARE(box->BoundsRect(), bounds);
    QCOMPARE(box->Widget()->geometry(), bounds);
    // The hidden window's boxes take their font when it is first shown.
    Form2->Show();
    QCOMPARE(box->BoundsRect(), bounds);
    QCOMPARE(box->Widget()->geometry(), bounds);
    QCOMPARE(box->Widget()->font().pixelSize(), 32);
}

void tst_Unit2::placedAtTheDesktopCentre()
{
    UnitsFixture units;
    Form2->Show();
    // The place fits a desktop of 1280 by 1024: (1280 - 923) / 2 is 178 when rounded down, and
    // (1024 - 612) / 2 is 206.
    QCOMPARE(QRect(Form2->Left(), Form2->Top(), Form2->Width(), Form2->Height()),
             QRect(178, 206, 923, 612));
}

void tst_Unit2::tenSecondCycle_data()
{
    QTest::addColumn<int>("second");
    QTest::addColumn<QString>("time");
    QTest::addColumn<int>("madeBy");
    QTest::addColumn<int>("years");
    QTest::addColumn<Seen>("seen");
    // Seconds 30 to 39 go once through all last digits. Even ones give blue and lime, odd ones
    // yellow and red; 0 and 9 show the credits, 1 to 8 the large picture. Each row starts from a
    // new window, so no row leans on the one before.
    QTest::newRow(":30") << 30 << "21:45:30" << clBlue << clLime << Seen::Credits;
    QTest::newRow(":31") << 31 << "21:45:31" << clYellow << clRed << Seen::Large;
    QTest::newRow(":32") << 32 << "21:45:32" << clBlue << clLime << Seen::Large;
    QTest::newRow(":33") << 33 << "21:45:33" << clYellow << clRed << Seen::Large;
    QTest::newRow(":34") << 34 << "21:45:34" << clBlue << clLime << Seen::Large;
    QTest::newRow(":35") << 35 << "21:45:35" << clYellow << clRed << Seen::Large;
    QTest::newRow(":36") << 36 << "21:45:36" << clBlue << clLime << Seen::Large;
    QTest::newRow(":37") << 37 << "21:45:37" << clYellow << clRed << Seen::Large;
    QTest::newRow(":38") << 38 << "21:45:38" << clBlue << clLime << Seen::Large;
    QTest::newRow(":39") << 39 << "21:45:39" << clYellow << clRed << Seen::Credits;
}

void tst_Unit2::tenSecondCycle()
{
    QFETCH(int, second);
    QFETCH(QString, time);
    QFETCH(int, madeBy);
    QFETCH(int, years);
    QFETCH(Seen, seen);
    UnitsFixture units;
    units.TickForm2({At(21, 45, second)});
    QCOMPARE(Form2->Edit2->Text(), time);
    QCOMPARE(Form2->Edit3->Text(), QStringLiteral("18.12.26"));
    QCOMPARE(Form2->Label1->Font().Color(), madeBy);
    QCOMPARE(Form2->Label2->Font().Color(), madeBy);
    QCOMPARE(Form2->Label3->Font().Color(), years);
    QCOMPARE(SeenAt({300, 300}), seen);
    QCOMPARE(SeenAt({10, 560}), seen);
}

// Start, then Credits on the first 0 or 9, then Covered: Image1 stays visible
// under the large picture for good.
void tst_Unit2::pictureStates()
{
    UnitsFixture units;
    // Image1's flag comes first: 01 is the large picture alone, 10 the credits alone, 11 both,
    // with the large one on top.
    const auto state = [] {
        return QStringLiteral("%1%2").arg(Form2->Image1->Visible()).arg(Form2->Image2->Visible());
    };
    units.TickForm2({At(10, 0, 3)});
    QCOMPARE(state(), QStringLiteral("01"));
    units.TickForm2({At(10, 0, 9)});
    QCOMPARE(state(), QStringLiteral("10"));
    units.TickForm2({At(10, 0, 10)});
    QCOMPARE(state(), QStringLiteral("10"));
    units.TickForm2({At(10, 0, 11)});
    QCOMPARE(state(), QStringLiteral("11"));
    QCOMPARE(SeenAt({300, 300}), Seen::Large);
    units.TickForm2({At(10, 0, 20)});
    QCOMPARE(state(), QStringLiteral("10"));
}

void tst_Unit2::secondTurnsBetweenTheReadings()
{
    UnitsFixture units;
    // The first reading ends in 9 and colours only Label1, yellow. The second supplies the date.
    // The third ends in 0 and decides the rest: blue for Label2, lime for Label3 and the credits
    // picture.
    units.TickForm2({At(10, 0, 9, 999), At(10, 0, 10), At(10, 0, 10)});
    QCOMPARE(Form2->Edit2->Text(), QStringLiteral("10:00:10"));
    QCOMPARE(Form2->Label1->Font().Color(), clYellow);
    QCOMPARE(Form2->Label2->Font().Color(), clBlue);
    QCOMPARE(Form2->Label3->Font().Color(), clLime);
    QCOMPARE(SeenAt({300, 300}), Seen::Credits);
}

void tst_Unit2::failingTickStopsAtItsStep_data()
{
    QTest::addColumn<QList<QDateTime>>("readings");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("date");
    QTest::addColumn<int>("madeBy");
    QTest::newRow("at step 2") << QList{At(9, 5, 7)} << "9:05:07 AM"
                               << "" << clYellow;
    QTest::newRow("at step 5") << QList{At(12, 59, 58, 999), At(13, 0, 0), At(13, 0, 0)}
                               << "1:00:00 PM"
                               << "12/18/26" << clBlue;
}

// In the first row the blank at position 8 of 9:05:07 AM stops the tick before Label1 and the
// date. In the second, 12:59:58 PM gives an 8, so Label1 turns blue; an odd second would give the
// yellow it already has and prove nothing. The third reading then fails, and Label2, Label3 and
// the pictures stay as designed.
void tst_Unit2::failingTickStopsAtItsStep()
{
    QFETCH(QList<QDateTime>, readings);
    QFETCH(QString, time);
    QFETCH(QString, date);
    QFETCH(int, madeBy);
    UnitsFixture units(QLocale(QLocale::English, QLocale::UnitedStates));
    units.TickForm2(readings);
    QCOMPARE(Form2->Edit2->Text(), time);
    QCOMPARE(Form2->Edit3->Text(), date);
    QCOMPARE(Form2->Label1->Font().Color(), madeBy);
    QCOMPARE(Form2->Label2->Font().Color(), clYellow);
    QCOMPARE(Form2->Label3->Font().Color(), clWindowText);
    QVERIFY(!Form2->Image1->Visible());
    QVERIFY(Form2->Image2->Visible());
    QCOMPARE(units.test->boxes.shown.size(), 1);
    QCOMPARE(units.test->boxes.shown[0].text,
             QStringLiteral("' ' n'est pas une valeur entière correcte."));
}

void tst_Unit2::typedTextIsReplaced()
{
    UnitsFixture units;
    units.TickForm2({At(21, 45, 32)});
    // The typed time ends in 9, which would bring up the credits if the tick took its digit from
    // the box before writing the new time. The large picture shows that the clock's 33 was used.
    Form2->Edit2->SetText(QStringLiteral("21:45:39"));
    Form2->Edit3->SetText(QStringLiteral("typed"));
    units.TickForm2({At(21, 45, 33)});
    QCOMPARE(Form2->Edit2->Text(), QStringLiteral("21:45:33"));
    QCOMPARE(Form2->Edit3->Text(), QStringLiteral("18.12.26"));
    QCOMPARE(SeenAt({300, 300}), Seen::Large);
}

// What lies at negative coordinates is never seen; while the credits picture is
// seen, the window colour shows to its right and below it.
void tst_Unit2::clipping()
{
    UnitsFixture units;
    const QColor window(0x80, 0x80, 0x80);
    // Image2 is 625 wide and starts at -48, so it covers columns 0 to 576, and its height of 577
    // covers rows 0 to 576. Column 577 and row 577 are the first to show the window.
    QCOMPARE(SeenAt({0, 0}), Seen::Large);
    QCOMPARE(SeenAt({576, 576}), Seen::Large);
    QCOMPARE(ShownPixel(*Form2, {577, 300}), window);
    QCOMPARE(ShownPixel(*Form2, {300, 577}), window);

    units.TickForm2({At(21, 45, 30)});
    QCOMPARE(SeenAt({0, 0}), Seen::Credits);
    // The last credits pixel: the picture has 575 columns, so 574 is the last, and Image1 starts
    // at row -3 with a height of 577, so it ends at row 573. The points that follow lie just
    // beyond these edges, where the large picture would show if it were not hidden.
    QCOMPARE(SeenAt({574, 573}), Seen::Credits);
    for (const QPoint point :
         {QPoint(575, 100), QPoint(576, 100), QPoint(100, 574), QPoint(100, 576), QPoint(576, 576)})
        QCOMPARE(ShownPixel(*Form2, point), window);
}

void tst_Unit2::closingItWithTheLoginHiddenEndsTheProgram()
{
    UnitsFixture units;
    Form1->Show();
    Form2->Show();
    // With the login window still visible, closing only hides this window, and it can be shown
    // again below. The second time no other window is left to return to, so the same call ends the
    // program.
    Form2->Close();
    QVERIFY(!Form2->Visible());
    QVERIFY(!units.test->Terminated());

    Form1->Hide();
    Form2->Show();
    Form2->Close();
    QVERIFY(units.test->Terminated());
}

QTEST_MAIN(tst_Unit2)
#include "tst_Unit2.moc"
