#include "LoginSession.h"
#include "LoginWindowLayout.h"
#include "WindowList.h"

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
    const auto placed = [&](const QRect &expected) {
        place = input.WindowGeometry(window);
        return place && *place == expected;
    };
    const auto lastSeen = [&] {
        return QStringLiteral("last seen at %1; %2")
            .arg(place ? GeometryText(*place) : input.Error(), session.Error());
    };
    const QRect moved = LoginWindow::Outer.translated(travel);
    QVERIFY2(session.WaitUntil([&] { return placed(moved); },
                               QStringLiteral("the window at ") + GeometryText(moved)),
             qPrintable(lastSeen()));

    QVERIFY2(input.DoubleClickAt(TitleBarPoint + travel), qPrintable(input.Error()));
    const QRect screen(0, 0, 1280, 1024);
    QVERIFY2(session.WaitUntil([&] { return placed(screen); },
                               QStringLiteral("the window maximized to ") + GeometryText(screen)),
             qPrintable(lastSeen()));
}

QTEST_GUILESS_MAIN(tst_LoginWindowMove)
#include "tst_LoginWindowMove.moc"
