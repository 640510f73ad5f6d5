/*
 * Checks how the application words its title and its error reports, and when it shows a report at
 * all. The text functions are driven by tables. The other tests build a TestApplication, let
 * handlers throw inside Guard or report directly, and then read boxes.shown, the record of the
 * boxes that would have opened.
 */
#include "Exception.h"
#include "FakeServices.h"
#include "application/Application.h"

#include <QtTest>

class tst_Application : public QObject
{
    Q_OBJECT

private slots:
    void title_data();
    void title();
    void errorReportText_data();
    void errorReportText();
    void guardReportsAndGoesOn();
    void reportsStackUpToTheirBound();
    void fatalReport_data();
    void fatalReport();
    void noReportOnceTerminated();
    void desktopFileNameGoesToQt();
};

void tst_Application::title_data()
{
    QTest::addColumn<QString>("programFile");
    QTest::addColumn<QString>("title");
    QTest::newRow("plain") << "/usr/bin/Project1"
                           << "Project1";
    QTest::newRow("extension") << "/opt/Project1.exe"
                               << "Project1";
    // The first letter stays as it is and the rest become small: PROJECT1 gives Project1, while
    // project1 in the last row keeps its small p.
    QTest::newRow("capitals") << "/opt/PROJECT1.EXE"
                              << "Project1";
    // The title ends at the first period of the file name, not the last, which would leave
    // "My.Program".
    QTest::newRow("several periods") << "/opt/My.Program.v2"
                                     << "My";
    // The folder has to go before a period is looked for, or the one in "a.b" would end the title.
    QTest::newRow("period in folder") << "/opt/a.b/Prog"
                                      << "Prog";
    QTest::newRow("lower-case first") << "project1"
                                      << "project1";
}

void tst_Application::title()
{
    QFETCH(QString, programFile);
    QFETCH(QString, title);
    QCOMPARE(TitleFromProgramFile(programFile), title);
}

void tst_Application::errorReportText_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("text");
    QTest::newRow("letter") << "Failed"
                            << "Failed.";
    QTest::newRow("digit") << "code 5"
                           << "code 5.";
    // The slash is the character right after the period in ASCII. The rows agree with one rule: a
    // last character above the period gets one added, while the period itself and the blank,
    // exclamation mark, quote and parenthesis, all below it, get none.
    QTest::newRow("slash, just above the period") << "a/"
                                                  << "a/.";
    QTest::newRow("period") << "Done."
                            << "Done.";
    QTest::newRow("blank") << "x "
                           << "x ";
    QTest::newRow("exclamation") << "Stop!"
                                 << "Stop!";
    QTest::newRow("quote") << "'a'"
                           << "'a'";
    QTest::newRow("parenthesis") << "(a)"
                                 << "(a)";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("conversion failure") << "' ' n'est pas une valeur entière correcte"
                                        << "' ' n'est pas une valeur entière correcte.";
}

void tst_Application::errorReportText()
{
    QFETCH(QString, message);
    QFETCH(QString, text);
    QCOMPARE(ErrorReportText(message), text);
}

void tst_Application::guardReportsAndGoesOn()
{
    TestApplication test;
    int stepsDone = 0;
    test.application.Guard([&] {
        ++stepsDone;
        throw EConvertError(QStringLiteral("Bad digit"));
        ++stepsDone;
    });
    // An exception from the standard library is reported in the same way as one of the program's
    // own, with its what() as the text.
    test.application.Guard([&] { throw std::runtime_error("out of memory"); });
    test.application.Guard([&] { ++stepsDone; });

    // One step before the throw and one in the third call: the increment after the throw is never
    // reached, and the failures before it do not keep the third call from running.
    QCOMPARE(stepsDone, 2);
    QCOMPARE(test.boxes.shown.size(), 2);
    QCOMPARE(test.boxes.shown[0].kind, QStringLiteral("error"));
    QCOMPARE(test.boxes.shown[0].caption, QStringLiteral("Project1"));
    QCOMPARE(test.boxes.shown[0].text, QStringLiteral("Bad digit."));
    QCOMPARE(test.boxes.shown[1].text, QStringLiteral("out of memory."));
}

// A failure while reports are open opens one over them, up to four; past them,
// failures go to standard error and nothing nests further.
void tst_Application::reportsStackUpToTheirBound()
{
    TestApplication test;
    int failures = 0;
    const auto fail = [&] {
        test.application.Guard([&] {
            ++failures;
            throw Exception(QStringLiteral("tick"));
        });
    };
    // Fails again from inside the open report, so that each report nests in the one before. The
    // limit of 10 ends the recursion if the bound does not, so the test then fails on its counts
    // instead of running out of stack.
    test.boxes.whileOpen = [&] {
        if (failures < 10)
            fail();
    };
    fail();
    // Failures 1 to 4 each open a report. The fifth, thrown with four open, opens none, so nothing
    // calls fail() again and the count stays at 5.
    QCOMPARE(test.boxes.shown.size(), 4);
    QCOMPARE(failures, 5);

    // All four reports are closed by now, so one more failure shows again, 4 + 1 = 5: the bound is
    // on reports open at once, not on their total. The hook is removed first, as with failures at
    // 5 it would nest again.
    test.boxes.whileOpen = nullptr;
    fail();
    QCOMPARE(test.boxes.shown.size(), 5);
}

void tst_Application::fatalReport_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("lastLine");
    QTest::newRow("needs a period") << "Pas assez de timers disponibles"
                                    << "Pas assez de timers disponibles.";
    QTest::newRow("has one") << "Fin."
                             << "Fin.";
    // Unlike ErrorReportText, which leaves "x " alone, the fatal report adds a period after a
    // blank.
    QTest::newRow("ends in a blank") << "x "
                                     << "x .";
}

void tst_Application::fatalReport()
{
    QFETCH(QString, message);
    QFETCH(QString, lastLine);
    TestApplication test(QStringLiteral("/usr/local/bin/Project1"));
    QCOMPARE(test.application.ReportFatal(EReadError(message)), 1);
    QCOMPARE(test.boxes.shown.size(), 1);
    const RecordingBoxes::Box box = test.boxes.shown.first();
    QCOMPARE(box.kind, QStringLiteral("fatal"));
    QCOMPARE(box.caption, QStringLiteral("Erreur d'application"));
    const QStringList lines = box.text.split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 2);
    // The eight hexadecimal digits are matched by their form only, as no fixed value is expected.
    // The module is the file name without its folder.
    QVERIFY2(QRegularExpression(
                 QStringLiteral("^Exception EReadError dans le module Project1 à [0-9A-F]{8}\\.$"))
                 .match(lines[0])
                 .hasMatch(),
             qPrintable(lines[0]));
    QCOMPARE(lines[1], lastLine);
}

void tst_Application::noReportOnceTerminated()
{
    TestApplication test;
    test.application.Terminate();
    QVERIFY(test.Terminated());
    // Guard still has to catch the exception, though it shows nothing: one that escaped would end
    // the test here.
    test.application.Guard([] { throw Exception(QStringLiteral("late")); });
    test.application.MessageBox(QStringLiteral("late"));
    QVERIFY(test.boxes.shown.isEmpty());
}

// Qt names the desktop entry to the desktop (a Wayland window's app_id, for one) by it.
void tst_Application::desktopFileNameGoesToQt()
{
    // The name differs from the program's, so that one derived from the program file would not
    // pass.
    TestApplication test(QStringLiteral("/usr/bin/Project1"), QStringLiteral("org.example.Other"));
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("org.example.Other"));
}

QTEST_MAIN(tst_Application)
#include "tst_Application.moc"
