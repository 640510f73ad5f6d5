#include "LoginSession.h"
#include "LoginWindowLayout.h"
#include "Polling.h"
#include "Timeouts.h"

#include <QTest>

namespace {

// On the title bar, where the ellipse leaves it uncut: above the middle of the window.
constexpr QPoint TitleBarPoint(LoginWindow::Outer.center().x(), LoginWindow::Outer.top() + 14);

} // namespace

class tst_LoginWindowMove : public QObject
{
    Q_OBJECT

private slots:
    void dragMovesByThePointersTravel_data() { AddDesktopManagerRows(); }
    void dragMovesByThePointersTravel();
};

// With a window manager or without, the window follows the pointer exactly; a double click
// on the title bar then still maximizes it.
void tst_LoginWindowMove::dragMovesByThePointersTravel()
{
    QFETCH(WindowManager, windowManager);
    LoginSession session(windowManager);
    QVERIFY2(session.Start(), qPrintable(session.Error()));
    Input &input = session.input;
    const QString &window = session.program.WindowId();

    const QPoint travel(100, 60);
    QVERIFY2(input.Drag(TitleBarPoint, TitleBarPoint + travel), qPrintable(input.Error()));
    std::optional<QRect> place;
    PollUntil(
        [&] {
            place = input.WindowGeometry(window);
            return place && *place == LoginWindow::Outer.translated(travel);
        },
        Timeouts::Wait, Timeouts::Poll);
    QVERIFY2(place, qPrintable(input.Error()));
    QCOMPARE(*place, LoginWindow::Outer.translated(travel));

    QVERIFY2(input.DoubleClickAt(TitleBarPoint + travel), qPrintable(input.Error()));
    PollUntil(
        [&] {
            place = input.WindowGeometry(window);
            return place && place->size() == QSize(1280, 1024);
        },
        Timeouts::Wait, Timeouts::Poll);
    QVERIFY2(place, qPrintable(input.Error()));
    QCOMPARE(*place, QRect(0, 0, 1280, 1024));
}

QTEST_GUILESS_MAIN(tst_LoginWindowMove)
#include "tst_LoginWindowMove.moc"
