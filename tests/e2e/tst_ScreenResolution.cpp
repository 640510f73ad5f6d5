#include "LoginSession.h"
#include "LoginWindowLayout.h"
#include "PictureComparison.h"

#include <QTest>

// On a screen of another resolution the window font grows by it, and with it every component
// by the font's new line over its designed 13 pixels; the window keeps its outer size and its
// ellipse, and the pictures keep their pixels.
class tst_ScreenResolution : public QObject
{
    Q_OBJECT

private slots:
    void componentsFollowTheFontsLine_data();
    void componentsFollowTheFontsLine();
};

void tst_ScreenResolution::componentsFollowTheFontsLine_data()
{
    QTest::addColumn<int>("dotsPerInch");
    QTest::addColumn<QRect>("passwordBox");
    QTest::addColumn<QPoint>("skull");
    QTest::addColumn<bool>("scrollBars");
    // The window font is -11 at 96 dpi; -14 at 120 (13.75 rounded), whose Liberation Sans
    // line is 16 pixels; -17 at 144 (16.5), with a line of 19. The password box, designed at
    // 192,360 and 121 wide, lands at 236,443 and 149 wide (236.3, 443.1, 148.9) and at 281,526
    // and 177 wide (280.6, 526.2, 176.8); the skull's box from 184,192 at 226,236 and 269,281.
    QTest::newRow("96 dpi, as designed")
        << 96 << QRect(192, 360, 121, 27) << QPoint(184, 192) << false;
    QTest::newRow("120 dpi") << 120 << QRect(236, 443, 149, 0) << QPoint(226, 236) << true;
    QTest::newRow("144 dpi") << 144 << QRect(281, 526, 177, 0) << QPoint(269, 281) << true;
}

void tst_ScreenResolution::componentsFollowTheFontsLine()
{
    QFETCH(int, dotsPerInch);
    QFETCH(QRect, passwordBox);
    QFETCH(QPoint, skull);
    QFETCH(bool, scrollBars);
    LoginSession session(XServer::Options{.dotsPerInch = dotsPerInch}, {});
    QVERIFY2(session.Start(), qPrintable(session.Error()));

    const auto geometry = session.input.WindowGeometry(session.program.WindowId());
    QVERIFY2(geometry, qPrintable(session.input.Error()));
    QCOMPARE(*geometry, LoginWindow::Outer);

    Screen &screen = session.screen;
    QVERIFY2(screen.Grab(), qPrintable(screen.Error()));
    for (const double degrees : {45.0, 135.0, 225.0, 315.0}) {
        const QPoint outside = LoginWindow::OnEllipse(degrees, 1.04);
        QVERIFY2(screen.Shows(outside, XServer::RootColour()),
                 qPrintable(screen.Describe(outside)));
    }

    // The password box's highlight colour starts inside its sunken edge, and the client
    // area's black lies just beyond its left and right sides.
    const QRect box = LoginWindow::OnScreen(passwordBox);
    const QColor highlight(0x0A, 0x24, 0x6A);
    for (const QPoint inside : {box.topLeft() + QPoint(3, 3), box.topRight() + QPoint(-3, 3)})
        QVERIFY2(screen.Shows(inside, highlight), qPrintable(screen.Describe(inside)));
    for (const QPoint beside : {box.topLeft() + QPoint(-2, 5), box.topRight() + QPoint(2, 5)})
        QVERIFY2(screen.Shows(beside, Qt::black), qPrintable(screen.Describe(beside)));

    const QImage picture(QStringLiteral(PICTURES_DIR "/skull.bmp"));
    QVERIFY(!picture.isNull());
    const QPoint origin = LoginWindow::OnScreen(skull);
    const auto seen =
        ComparePicture(screen.Image(), QRect(origin, picture.size()), picture, origin, 0);
    QVERIFY2(seen.Matches(), qPrintable(QStringLiteral("the skull at its own size: %1 pixels "
                                                       "differ, first %2")
                                            .arg(seen.differing)
                                            .arg(seen.first)));

    // The grown components no longer fit the client area: a scroll bar runs down its right
    // side, where at 96 dpi the black client area shows.
    const QPoint rightSide(LoginWindow::Client.right() - 8, LoginWindow::Outer.center().y());
    QCOMPARE(!screen.Shows(rightSide, Qt::black), scrollBars);
}

QTEST_GUILESS_MAIN(tst_ScreenResolution)
#include "tst_ScreenResolution.moc"
