/*
 * Runs the whole program body with fake services that refuse a timer, once for each window, and
 * checks that it ends with 1 after a single fatal box. The number of timers granted picks the
 * window that fails. While the box is open, a hook counts the running timers and then fires them,
 * so a tick left over from a window already made would happen during the test.
 */
#include "FakeServices.h"
#include "ProgramBody.h"
#include "Unit1.h"
#include "Unit2.h"

#include <QtTest>

class tst_ProgramBody : public QObject
{
    Q_OBJECT

private slots:
    void refusedTimerEndsTheProgram_data();
    void refusedTimerEndsTheProgram();
};

void tst_ProgramBody::refusedTimerEndsTheProgram_data()
{
    QTest::addColumn<int>("granted");
    // With 0 granted the first request for a timer fails, with 1 the second.
    QTest::newRow("the login window's timer") << 0;
    QTest::newRow("the content window's timer") << 1;
}

void tst_ProgramBody::refusedTimerEndsTheProgram()
{
    QFETCH(int, granted);
    TestApplication test;
    test.timers.granted = granted;
    // A box's loop delivers ticks; the windows made so far must have none left by then.
    int timersWhileShown = -1;
    test.boxes.whileOpen = [&] {
        timersWhileShown = test.timers.Running();
        test.timers.FireAll();
    };

    QCOMPARE(RunProgramBody(), 1);

    QCOMPARE(test.boxes.shown.size(), 1);
    const RecordingBoxes::Box box = test.boxes.shown.first();
    QCOMPARE(box.kind, QStringLiteral("fatal"));
    QCOMPARE(box.caption, QStringLiteral("Erreur d'application"));
    QVERIFY2(box.text.startsWith(QStringLiteral("Exception EReadError dans le module Project1 à ")),
             qPrintable(box.text));
    QVERIFY2(box.text.endsWith(QStringLiteral("\nErreur lors de la lecture de Timer1.OnTimer: "
                                              "Pas assez de timers disponibles.")),
             qPrintable(box.text));
    QCOMPARE(timersWhileShown, 0);
    QVERIFY(!Form2);
    QVERIFY(test.application.Components().empty());
    Form1 = nullptr;
}

QTEST_MAIN(tst_ProgramBody)
#include "tst_ProgramBody.moc"
