/*
 * Drives the login window through its controls, with fakes for the boxes, the clock and the
 * password verifier, and checks its layout, its password check and its clock. Each test body first
 * makes its own UnitsFixture, which sets up Form1, Form2 and the fakes, so nothing carries over
 * between rows. Password tests put a text into Edit1, click Button1, then look at which window is
 * visible and what the boxes recorded. Clock tests hand TickForm1 a list of readings and compare
 * the texts and colours that the tick leaves behind.
 */
#include "Focused.h"
#include "UnitsFixture.h"
#include "qt/FormWindow.h"

#include <QLineEdit>
#include <QtTest>

namespace {

const QString WrongPassword = QStringLiteral("كلمة المرور خاطئة يرجى إعادة المحاولة");

} // namespace

class tst_Unit1 : public QObject
{
    Q_OBJECT

private slots:
    void layout_data();
    void layout();
    void windowAndShape();
    void editBoxesHaveTheirDesignedSize_data();
    void editBoxesHaveTheirDesignedSize();
    void tabOrderAndFirstFocus();
    void enter_data();
    void enter();
    void rightPasswordHidesLoginBeforeShowingContent();
    void wrongPasswordMessageKeepsTheClocksTicking();
    void keyboard();
    void inputQueuedForTheHiddenLoginWindowIsDropped();
    void unusableSettingIsReported();
    void settingReplacedDuringTheClick_data();
    void settingReplacedDuringTheClick();
    void exitEndsTheProgram();
    void tick_data();
    void tick();
    void failingTickStopsAtItsStep_data();
    void failingTickStopsAtItsStep();
    void typedTimeIsReplacedAtTheNextTick();
    void localeChangeTakesEffectAtTheNextTick();
};

// Tab orders 0 to 4 belong to Edit1, Button1, Edit2, Button2 and Edit3, the path that
// tabOrderAndFirstFocus walks with real keys. Images, labels and the timer have -1 there, and the
// images and the timer are listed with 0 as their colour.
void tst_Unit1::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<int>("tabOrder");
    QTest::addColumn<int>("fontColor");
    QTest::newRow("Image2") << "Image2"
                            << "TImage" << QPoint(384, 144) << -1 << 0;
    QTest::newRow("Label1") << "Label1"
                            << "TLabel" << QPoint(136, 320) << -1 << clBlue;
    QTest::newRow("Image1") << "Image1"
                            << "TImage" << QPoint(184, 192) << -1 << 0;
    QTest::newRow("Label2") << "Label2"
                            << "TLabel" << QPoint(80, 80) << -1 << clWhite;
    QTest::newRow("Label3") << "Label3"
                            << "TLabel" << QPoint(168, 480) << -1 << clBlue;
    QTest::newRow("Label4") << "Label4"
                            << "TLabel" << QPoint(312, 152) << -1 << clBlue;
    QTest::newRow("Label5") << "Label5"
                            << "TLabel" << QPoint(632, 152) << -1 << clBlue;
    QTest::newRow("Edit1") << "Edit1"
                           << "TEdit" << QPoint(192, 360) << 0 << clWhite;
    QTest::newRow("Button1") << "Button1"
                             << "TButton" << QPoint(264, 400) << 1 << clWindowText;
    QTest::newRow("Edit2") << "Edit2"
                           << "TEdit" << QPoint(168, 144) << 2 << clBlue;
    QTest::newRow("Button2") << "Button2"
                             << "TButton" << QPoint(160, 400) << 3 << clWindowText;
    QTest::newRow("Edit3") << "Edit3"
                           << "TEdit" << QPoint(456, 144) << 4 << clBlue;
    QTest::newRow("Timer1") << "Timer1"
                            << "TTimer" << QPoint() << -1 << 0;
}

void tst_Unit1::layout()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QPoint, place);
    QFETCH(int, tabOrder);
    QFETCH(int, fontColor);
    UnitsFixture units;
    // The table has one row for each of these 13 components. A component added to the window makes
    // all rows fail until this number is raised, which is the reminder to give it a row too.
    QCOMPARE(int(Form1->Components().size()), 13);
    // Layout takes the colour before the tab order, while the table has them the other way round.
    // QFETCH goes by column name, so the two orders need not match, but swapping the two ints here
    // would still compile.
    QCOMPARE(LayoutOf(*Form1, name), Layout(className, place, fontColor, tabOrder));
}

void tst_Unit1::windowAndShape()
{
    UnitsFixture units;
    // Index 12 is the last of the 13 components, so these two lines fix both ends of the component
    // list.
    QCOMPARE(Form1->Components()[0], Form1->Image2);
    QCOMPARE(Form1->Components()[12], Form1->Timer1);
    QCOMPARE(QRect(Form1->Left(), Form1->Top(), Form1->Width(), Form1->Height()),
             QRect(85, 114, 803, 605));
    QCOMPARE(Form1->Caption().size(), 99);
    // The 67 blanks and two asterisks account for 69 of the 99 characters; the rest is held only
    // by the length.
    QVERIFY(Form1->Caption().startsWith(QString(67, QLatin1Char(' ')) + QStringLiteral("**")));
    QCOMPARE(Form1->Color(), clBlack);
    QCOMPARE(Form1->Edit1->PasswordChar(), QLatin1Char('#'));
    QCOMPARE(Form1->Image1->Picture().Size(), QSize(90, 92));
    QCOMPARE(Form1->Image2->Picture().Size(), QSize(332, 373));
    QCOMPARE(Form1->Label2->Caption().size(), 55);
    QVERIFY(Form1->Label3->Caption().startsWith(QStringLiteral("Email:")));
    QVERIFY(!Form1->Visible());
    QVERIFY(!Form2->Visible());
    QCOMPARE(Application->MainForm(), Form1);
    QVERIFY(Form1->Edit2->Text().isEmpty());

    const QRegion shape = Form1->Handle()->mask();
    // The mask's bounding rectangle equals the window's full 803 by 605, so the shape touches all
    // four sides even though it leaves out a corner. The point (401, 302) tested next is the
    // middle.
    QCOMPARE(shape.boundingRect(), QRect(0, 0, 803, 605));
    QVERIFY(shape.contains(QPoint(401, 302)));
    QVERIFY(!shape.contains(QPoint(785, 12))); // where the close button would be
}

// Each box is a line of Narkisim and 8 pixels high, its text in a stand-in small enough for
// the room inside its sunken edge: Liberation Sans Narrow at 19 pixels fits 23, at 32 pixels
// not 36, but at 31.
void tst_Unit1::editBoxesHaveTheirDesignedSize_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("bounds");
    QTest::addColumn<int>("drawnPixelSize");
    // Edit1's height of 27 is a 19-pixel line plus 8, and the 40 of the other two is a 32-pixel
    // line plus 8. Less 4 for the edge, that leaves the 23 and 36 pixels of room that decide
    // between 19 and 31.
    QTest::newRow("password") << "Edit1" << QRect(192, 360, 121, 27) << 19;
    QTest::newRow("time") << "Edit2" << QRect(168, 144, 121, 40) << 31;
    QTest::newRow("date") << "Edit3" << QRect(456, 144, 145, 40) << 31;
}

void tst_Unit1::editBoxesHaveTheirDesignedSize()
{
    QFETCH(QString, name);
    QFETCH(QRect, bounds);
    QFETCH(int, drawnPixelSize);
    UnitsFixture units;
    const auto *box = dynamic_cast<const TEdit *>(Find(*Form1, name));
    QVERIFY(box);
    // The bounds that the control reports and the geometry of its widget are compared separately,
    // because a widget that grew to suit its font would change only the second.
    QCOMPARE(box->BoundsRect(), bounds);
    QCOMPARE(box->Widget()->geometry(), bounds);
    QCOMPARE(box->Widget()->font().pixelSize(), drawnPixelSize);
}

void tst_Unit1::tabOrderAndFirstFocus()
{
    UnitsFixture units;
    Form1->Show();
    QVERIFY(QTest::qWaitForWindowActive(Form1->Handle()));
    // Activation and focus arrive through the event loop, so the focus is polled for instead of
    // read once.
    QTRY_VERIFY(Focused(*Form1->Edit1));
    // Focus starts on Edit1, so the walk begins with the control after it and ends back on Edit1,
    // which also proves that Tab wraps round.
    const std::vector<TWinControl *> order{Form1->Button1, Form1->Edit2, Form1->Button2,
                                           Form1->Edit3, Form1->Edit1};
    for (TWinControl *next : order) {
        // The key goes to whichever widget has the focus now; sending it to a fixed control would
        // not show that the previous step moved the focus.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY2(Focused(*next), qPrintable(next->Name()));
    }
}

// The refused rows are near misses, which fix the comparison as exact: blanks are not trimmed, the
// text is not read as a number (123456789 and 0123456789 would be equal) and digits of other
// scripts are not turned into ASCII ones.
void tst_Unit1::enter_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("opens");
    QTest::newRow("the password") << "0123456789" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("blank before") << " 0123456789" << false;
    QTest::newRow("blank after") << "0123456789 " << false;
    QTest::newRow("without the leading 0") << "123456789" << false;
    QTest::newRow("one digit changed") << "0123456780" << false;
    QTest::newRow("Arabic-Indic digits") << "٠١٢٣٤٥٦٧٨٩" << false;
    QTest::newRow("full-width digits") << "０１２３４５６７８９" << false;
}

void tst_Unit1::enter()
{
    QFETCH(QString, typed);
    QFETCH(bool, opens);
    UnitsFixture units;
    Form1->Show();
    Form1->Edit1->SetText(typed);
    Form1->Button1->Click();

    // The handler tests the text twice; only the first test verifies, a tenth of a second
    // and 64 MiB.
    QCOMPARE(units.test->verifier.Verifications(), 1);
    // One window is visible and the other is not, whichever way the check goes. The typed text
    // stays in the box in both cases, so a refused password is not cleared.
    QCOMPARE(Form1->Visible(), !opens);
    QCOMPARE(Form2->Visible(), opens);
    QCOMPARE(Form1->Edit1->Text(), typed);
    if (opens) {
        QVERIFY(units.test->boxes.shown.isEmpty());
        return;
    }
    QCOMPARE(units.test->boxes.shown.size(), 1);
    const RecordingBoxes::Box box = units.test->boxes.shown.first();
    QCOMPARE(box.kind, QStringLiteral("message"));
    QCOMPARE(box.caption, QStringLiteral("Project1"));
    QCOMPARE(box.text, WrongPassword);
}

void tst_Unit1::rightPasswordHidesLoginBeforeShowingContent()
{
    UnitsFixture units;
    Form1->Show();
    // Starts as true, so the test also fails if the content window never gets a Show event and the
    // watch is never called.
    bool loginVisibleWhenContentShown = true;
    struct ShowWatch : QObject
    {
        std::function<void()> shown;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Show)
                shown();
            // Returning false lets the event go on to the window; the watch only looks.
            return false;
        }
    } watch;
    // The order of hiding and showing can't be told from the end state, so the login window's
    // visibility is sampled at the moment the content window is shown.
    watch.shown = [&] {
        loginVisibleWhenContentShown = Form1->Visible();
    };
    Form2->Handle()->installEventFilter(&watch);
    Form1->Edit1->SetText(QStringLiteral("0123456789"));
    Form1->Button1->Click();
    QVERIFY(Form2->Visible());
    QVERIFY(!loginVisibleWhenContentShown);
    // Hiding the login window, which is the application's main form, must not count as closing the
    // program.
    QVERIFY(!units.test->Terminated());
}

void tst_Unit1::wrongPasswordMessageKeepsTheClocksTicking()
{
    UnitsFixture units;
    Form1->Show();
    Form1->Edit1->SetText(QStringLiteral("wrong"));
    // The tick runs inside Click, while the message is still open. The login window must therefore
    // cope with its timer handler running before its button handler has returned.
    units.test->boxes.whileOpen = [&] {
        units.TickForm1({At(21, 45, 38)});
    };
    Form1->Button1->Click();
    QCOMPARE(Form1->Edit2->Text(), QStringLiteral("21:45:38"));
    QVERIFY(Form1->Visible());
}

void tst_Unit1::keyboard()
{
    UnitsFixture units;
    Form1->Show();
    QVERIFY(QTest::qWaitForWindowActive(Form1->Handle()));
    QTRY_VERIFY(Focused(*Form1->Edit1));
    QTest::keyClicks(Form1->Edit1->Widget(), QStringLiteral("0123456789"));
    QCOMPARE(Form1->Edit1->Text(), QStringLiteral("0123456789"));
    // What shows is the mask, the same for any ten characters.
    const QImage typed = Form1->Edit1->Widget()->grab().toImage();
    // Ten characters again, because the mask shows the length: a shorter text would give another
    // picture.
    Form1->Edit1->SetText(QStringLiteral("abcdefghij"));
    // Typing left the cursor at the end, so it is put there for the second picture as well; its
    // position is part of what is grabbed.
    static_cast<QLineEdit *>(Form1->Edit1->Widget())->end(false);
    QCOMPARE(Form1->Edit1->Widget()->grab().toImage(), typed);
    // The ten letters would be refused, so the password goes back in for the Space key at the end
    // of the test.
    Form1->Edit1->SetText(QStringLiteral("0123456789"));

    // Enter and Escape in the password box do nothing.
    QTest::keyClick(Form1->Edit1->Widget(), Qt::Key_Return);
    QTest::keyClick(Form1->Edit1->Widget(), Qt::Key_Escape);
    QVERIFY(Form1->Visible());
    QVERIFY(!Form2->Visible());
    QVERIFY(units.test->boxes.shown.isEmpty());

    // Tab to ENTER, then Space.
    QTest::keyClick(Form1->Edit1->Widget(), Qt::Key_Tab);
    QVERIFY(Focused(*Form1->Button1));
    QTest::keyClick(Form1->Button1->Widget(), Qt::Key_Space);
    QVERIFY(!Form1->Visible());
    QVERIFY(Form2->Visible());
}

// Clicks and keys that queued up during a check reach the login window after the right
// password hid it; they must not run the check again.
void tst_Unit1::inputQueuedForTheHiddenLoginWindowIsDropped()
{
    UnitsFixture units;
    Form1->Show();
    QVERIFY(QTest::qWaitForWindowActive(Form1->Handle()));
    Form1->Edit1->SetText(QStringLiteral("0123456789"));
    QWidget *enter = Form1->Button1->Widget();
    // This click is the one that counts: it opens the content window and leaves the right password
    // in Edit1, so a later check that slipped through would succeed and be seen.
    QTest::mouseClick(enter, Qt::LeftButton);
    QVERIFY(!Form1->Visible());
    QVERIFY(Form2->Visible());

    // Hidden again, the content window would come back if a check ran.
    Form2->Hide();
    QTest::mouseClick(enter, Qt::LeftButton);
    QTest::keyClick(enter, Qt::Key_Space);
    QTest::keyClick(Form1->Edit1->Widget(), Qt::Key_A);
    QVERIFY(!Form2->Visible());
    // The A key must not reach the hidden password box either, or it would alter the text.
    QCOMPARE(Form1->Edit1->Text(), QStringLiteral("0123456789"));
    QVERIFY(units.test->boxes.shown.isEmpty());
}

void tst_Unit1::unusableSettingIsReported()
{
    UnitsFixture units;
    units.WriteSetting("[General]\nAccessPasswordDigest=not-a-digest\n");
    Form1->Show();
    Form1->Edit1->SetText(QStringLiteral("0123456789"));
    Form1->Button1->Click();
    // A digest that can't be used is turned down before the verifier is called. The user gets an
    // error box that names the key and the full path of the file, not the message about a wrong
    // password, and stays at the login window.
    QCOMPARE(units.test->verifier.Verifications(), 0);
    QCOMPARE(units.test->boxes.shown.size(), 1);
    const RecordingBoxes::Box box = units.test->boxes.shown.first();
    QCOMPARE(box.kind, QStringLiteral("error"));
    QVERIFY2(box.text.contains(QStringLiteral("AccessPasswordDigest")) &&
                 box.text.contains(units.config.filePath(QStringLiteral("Project1/Project1.conf"))),
             qPrintable(box.text));
    QVERIFY(Form1->Visible());
    QVERIFY(!Form2->Visible());
}

// The settings file is replaced while the first test verifies: the second test still gives
// the first one's answer, so that the click ends with the login window hidden and the content
// window shown, or with the login window and the message, never with a mix of the two.
void tst_Unit1::settingReplacedDuringTheClick_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("replacement");
    QTest::addColumn<bool>("opens");

    // A valid digest of another password, made with the library's lowest cost limits so that
    // building the table stays quick.
    const QByteArray other =
        "[General]\nAccessPasswordDigest=\"" +
        PasswordDigest::Make("other", {crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN}) +
        "\"\n";
    // The section header lacks its closing bracket, which is what makes this file damaged.
    const QByteArray damaged = "[General\nAccessPasswordDigest=\"\"\n";
    // The replacement would turn the answer round if it were used: it refuses 0123456789, which
    // the first test accepted, and in the third row it accepts "other", which the first test
    // refused.
    QTest::newRow("right, then another digest") << "0123456789" << other << true;
    QTest::newRow("right, then a damaged file") << "0123456789" << damaged << true;
    QTest::newRow("wrong, then its digest") << "other" << other << false;
    QTest::newRow("wrong, then a damaged file") << "other" << damaged << false;
}

void tst_Unit1::settingReplacedDuringTheClick()
{
    QFETCH(QString, typed);
    QFETCH(QByteArray, replacement);
    QFETCH(bool, opens);
    UnitsFixture units;
    // The digest handed in was read before the file is rewritten here, so this verification still
    // answers for the old setting. What the test watches is whether the rest of the click looks at
    // the new file.
    units.test->verifier.verify = [&](const QByteArray &digest, QByteArrayView password) {
        units.WriteSetting(replacement);
        return PasswordDigest::Verify(digest, password);
    };
    Form1->Show();
    Form1->Edit1->SetText(typed);
    Form1->Button1->Click();

    // A second verification would mean that the second test had asked again instead of reusing the
    // first answer.
    QCOMPARE(units.test->verifier.Verifications(), 1);
    QCOMPARE(Form1->Visible(), !opens);
    QCOMPARE(Form2->Visible(), opens);
    QCOMPARE(units.test->boxes.shown.size(), opens ? 0 : 1);
    if (!opens)
        QCOMPARE(units.test->boxes.shown.first().text, WrongPassword);
}

void tst_Unit1::exitEndsTheProgram()
{
    UnitsFixture units;
    Form1->Show();
    // The text is not the password, which shows that Button2 ends the program without checking it
    // and without a box.
    Form1->Edit1->SetText(QStringLiteral("anything"));
    Form1->Button2->Click();
    QVERIFY(units.test->Terminated());
    QVERIFY(units.test->boxes.shown.isEmpty());
}

// A tick takes three readings: the time that colours the prompt, the date, and the time again for
// the title. Where a row lists a single reading, it serves for all three.
void tst_Unit1::tick_data()
{
    QTest::addColumn<QList<QDateTime>>("readings");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("date");
    QTest::addColumn<int>("promptColor");
    QTest::addColumn<int>("titleColor");
    // The last digit of the seconds decides the colour: 8 and 0 are even and give blue, 7 is odd
    // and gives white.
    QTest::newRow("even second") << QList{At(21, 45, 38)} << "21:45:38"
                                 << "18.12.26" << clBlue << clBlue;
    QTest::newRow("odd second") << QList{At(9, 5, 7)} << "09:05:07"
                                << "18.12.26" << clWhite << clWhite;
    QTest::newRow("midnight") << QList{At(0, 0, 0)} << "00:00:00"
                              << "18.12.26" << clBlue << clBlue;
    // The prompt follows the first reading, the title the second.
    QTest::newRow("second turns between the readings")
        << QList{At(10, 0, 9, 999), At(10, 0, 10), At(10, 0, 10)} << "10:00:10"
        << "18.12.26" << clWhite << clBlue;
    // The first reading ends in 9, so the prompt turns white. The date is read after midnight and
    // is already the 19th, and the third reading, 00:00:00, replaces the time and turns the title
    // blue.
    QTest::newRow("midnight between the first reading and the date")
        << QList{At(23, 59, 59, 999), At(0, 0, 0).addDays(1), At(0, 0, 0).addDays(1)} << "00:00:00"
        << "19.12.26" << clWhite << clBlue;
    QTest::newRow("midnight between the date and the second reading")
        << QList{At(23, 59, 59, 500), At(23, 59, 59, 900), At(0, 0, 0).addDays(1)} << "00:00:00"
        << "18.12.26" << clWhite << clBlue;
}

void tst_Unit1::tick()
{
    QFETCH(QList<QDateTime>, readings);
    QFETCH(QString, time);
    QFETCH(QString, date);
    QFETCH(int, promptColor);
    QFETCH(int, titleColor);
    UnitsFixture units;
    units.TickForm1(readings);
    QCOMPARE(units.test->clock.ReadingsTaken(), 3);
    QCOMPARE(Form1->Edit2->Text(), time);
    QCOMPARE(Form1->Edit3->Text(), date);
    QCOMPARE(Form1->Label1->Font().Color(), promptColor);
    QCOMPARE(Form1->Label2->Font().Color(), titleColor);
    QVERIFY(units.test->boxes.shown.isEmpty());
}

void tst_Unit1::failingTickStopsAtItsStep_data()
{
    QTest::addColumn<QList<QDateTime>>("readings");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("date");
    QTest::addColumn<int>("promptColor");
    QTest::addColumn<QString>("message");
    // "9:05:07 AM": position 8 is the blank before the marker.
    QTest::newRow("at the first digit")
        << QList{At(9, 5, 7)} << "9:05:07 AM"
        << "" << clBlue << "' ' n'est pas une valeur entière correcte.";
    // "12:59:59 PM" gives 9; "1:00:00 PM" has its blank at position 8.
    QTest::newRow("at the second digit")
        << QList{At(12, 59, 59, 999), At(13, 0, 0), At(13, 0, 0)} << "1:00:00 PM"
        << "12/18/26" << clWhite << "' ' n'est pas une valeur entière correcte.";
}

// A tick that fails keeps what its earlier steps did. In the first row the time is written, but
// the date stays empty and the prompt keeps its designed blue. In the second row the 9 turns the
// prompt white and the date is written before the second conversion fails, so the title keeps its
// designed white.
void tst_Unit1::failingTickStopsAtItsStep()
{
    QFETCH(QList<QDateTime>, readings);
    QFETCH(QString, time);
    QFETCH(QString, date);
    QFETCH(int, promptColor);
    QFETCH(QString, message);
    UnitsFixture units(QLocale(QLocale::English, QLocale::UnitedStates));
    units.TickForm1(readings);
    QCOMPARE(Form1->Edit2->Text(), time);
    QCOMPARE(Form1->Edit3->Text(), date);
    QCOMPARE(Form1->Label1->Font().Color(), promptColor);
    QCOMPARE(Form1->Label2->Font().Color(), clWhite);
    QCOMPARE(units.test->boxes.shown.size(), 1);
    QCOMPARE(units.test->boxes.shown[0].caption, QStringLiteral("Project1"));
    QCOMPARE(units.test->boxes.shown[0].text, message);
    // The timer goes on: the next tick starts again at its first step.
    units.TickForm1({At(10, 5, 8)});
    // The hour now has two digits, so position 8 holds the 8 of the seconds and both conversions
    // succeed even in this locale.
    QCOMPARE(Form1->Edit2->Text(), QStringLiteral("10:05:08 AM"));
    QCOMPARE(Form1->Label2->Font().Color(), clBlue);
}

void tst_Unit1::typedTimeIsReplacedAtTheNextTick()
{
    UnitsFixture units;
    units.TickForm1({At(21, 45, 38)});
    // Position 8 of this text is an x, so a tick that read the box before writing the new time
    // would fail with a box and leave the colour alone.
    Form1->Edit2->SetText(QStringLiteral("12:34:5x"));
    Form1->Edit3->SetText(QStringLiteral("typed"));
    units.TickForm1({At(21, 45, 39)});
    QCOMPARE(Form1->Edit2->Text(), QStringLiteral("21:45:39"));
    QCOMPARE(Form1->Edit3->Text(), QStringLiteral("18.12.26"));
    QCOMPARE(Form1->Label1->Font().Color(), clWhite);
}

void tst_Unit1::localeChangeTakesEffectAtTheNextTick()
{
    UnitsFixture units(QLocale(QLocale::English, QLocale::UnitedStates));
    units.TickForm1({At(9, 5, 7)});
    // The one box is from 9:05:07 AM, with a blank at position 8. The German 09:05:08 has a digit
    // there, so the count must still be 1 after the second tick.
    QCOMPARE(units.test->boxes.shown.size(), 1);
    units.UseLocale(QLocale(QLocale::German, QLocale::Germany));
    units.TickForm1({At(9, 5, 8)});
    QCOMPARE(units.test->boxes.shown.size(), 1);
    QCOMPARE(Form1->Edit2->Text(), QStringLiteral("09:05:08"));
    QCOMPARE(Form1->Label2->Font().Color(), clBlue);
}

QTEST_MAIN(tst_Unit1)
#include "tst_Unit1.moc"
