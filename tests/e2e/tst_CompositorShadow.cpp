#include "ContentWindowLayout.h"
#include "LoginSession.h"
#include "LoginWindowLayout.h"
#include "PasswordEntry.h"

#include <QTest>

// Under a compositor that draws drop shadows, the login window, cut to its ellipse, casts
// none: a rectangle's shadow would darken the corners outside the ellipse. The content
// window, a rectangle, keeps its shadow.
class tst_CompositorShadow : public QObject
{
    Q_OBJECT

private slots:
    void shapedWindowCastsNoShadow_data() { AddDesktopManagerRows(); }
    void shapedWindowCastsNoShadow();
};

void tst_CompositorShadow::shapedWindowCastsNoShadow()
{
    QFETCH(WindowManager, windowManager);
    LoginSession session(XServer::Options{.windowManager = windowManager, .compositor = true}, {});
    QVERIFY2(session.Start(), qPrintable(session.Error()));
    Screen &screen = session.screen;
    // What the compositor shows of the root, far from every window.
    const QPoint far(5, 5);
    const auto cornersClear = [far](const Screen &shot) {
        const QRect outer = LoginWindow::Outer;
        for (const QPoint corner :
             {outer.topLeft() + QPoint(2, 2), outer.topRight() + QPoint(-2, 2),
              outer.bottomLeft() + QPoint(2, -2), outer.bottomRight() + QPoint(-2, -2)})
            if (!shot.Shows(corner, shot.ColourAt(far)))
                return false;
        return true;
    };
    QVERIFY2(screen.GrabUntil(cornersClear, QStringLiteral("the root in the cut-off corners")),
             qPrintable(screen.Error() + QStringLiteral(": ") +
                        screen.Describe(LoginWindow::Outer.bottomRight() + QPoint(-2, -2))));

    PasswordEntry entry(session);
    QVERIFY2(entry.Submit(PasswordEntry::DemonstrationPassword()), qPrintable(entry.Error()));
    QVERIFY2(entry.WaitForContentWindow(), qPrintable(entry.Error()));
    // Just past the content window's bottom-right corner, its shadow darkens the root.
    const QPoint shadowed = ContentWindow::Outer.bottomRight() + QPoint(4, 4);
    const auto shadow = [far, shadowed](const Screen &shot) {
        return shot.ColourAt(shadowed).lightness() + 20 < shot.ColourAt(far).lightness();
    };
    QVERIFY2(screen.GrabUntil(shadow, QStringLiteral("the content window's shadow")),
             qPrintable(screen.Error() + QStringLiteral(": ") + screen.Describe(shadowed)));
}

QTEST_GUILESS_MAIN(tst_CompositorShadow)
#include "tst_CompositorShadow.moc"
