/*
 * Checks the two steps that lead to a resolution. XftDpi reads a number out of the text of the X
 * resources, or gives none; ChosenPixelsPerInch takes an optional set value of that same type
 * together with the screen's size in pixels and millimetres. Both work on plain values given by
 * tables, so the tests run without a Qt application object.
 */
#include "qt/ScreenResolution.h"

#include <QTest>

// The resolution that windows are laid out at: the one the user set wins, whatever the
// screen's reported size says; only where none is set does that size count, and only when
// it gives a screen's resolution.
class tst_ChosenResolution : public QObject
{
    Q_OBJECT

private slots:
    void setValueWinsElsePlausibleSize_data();
    void setValueWinsElsePlausibleSize();
    void xftDpiOfResources_data();
    void xftDpiOfResources();
};

void tst_ChosenResolution::setValueWinsElsePlausibleSize_data()
{
    QTest::addColumn<std::optional<int>>("chosen");
    QTest::addColumn<QSizeF>("millimetres");
    QTest::addColumn<int>("expected");

    // A variable of the column's exact type: QTest refuses a row whose value has another type, as
    // a bare std::nullopt would.
    const std::optional<int> unset;
    // The screen is 1280 × 1024 pixels throughout. Xwayland under Weston reports a millimetre
    // a pixel: 25 dpi.
    const QSizeF weston(1280, 1024);
    // Millimetres are pixels × 25.4 / dpi, to two decimals: 1280 × 25.4 / 338.67 is 95.999, so the
    // result has to be rounded, as cutting it off would give 95.
    const QSizeF at96(338.67, 270.93), at100(325.12, 260.1), at144(225.78, 180.62);
    QTest::newRow("set 96, size at 25 dpi") << std::optional(96) << weston << 96;
    QTest::newRow("set 96, size at 144 dpi") << std::optional(96) << at144 << 96;
    QTest::newRow("set 120, size at 96 dpi") << std::optional(120) << at96 << 120;
    // The plausible range limits only what is worked out from the size; a set value below 72 is
    // taken as it is.
    QTest::newRow("set 60, below the plausible") << std::optional(60) << at96 << 60;
    QTest::newRow("unset, size at 25 dpi") << unset << weston << 96;
    QTest::newRow("unset, size at 100 dpi") << unset << at100 << 100;
    QTest::newRow("unset, size at 144 dpi") << unset << at144 << 144;
    QTest::newRow("unset, no size") << unset << QSizeF(0, 0) << 96;
    QTest::newRow("unset, no height") << unset << QSizeF(338.67, 0) << 96;
    // 72 and 400 dpi, the plausible range's ends, and just beyond them.
    QTest::newRow("unset, 72 dpi") << unset << QSizeF(451.56, 361.24) << 72;
    // 1280 × 25.4 / 457.91 gives 71, one below the range, so the size is disregarded and the
    // result is 96.
    QTest::newRow("unset, 71 dpi") << unset << QSizeF(457.91, 366.33) << 96;
    QTest::newRow("unset, 400 dpi") << unset << QSizeF(81.28, 65.02) << 400;
    QTest::newRow("unset, 401 dpi") << unset << QSizeF(81.07, 64.86) << 96;
}

void tst_ChosenResolution::setValueWinsElsePlausibleSize()
{
    QFETCH(std::optional<int>, chosen);
    QFETCH(QSizeF, millimetres);
    QFETCH(int, expected);
    QCOMPARE(ChosenPixelsPerInch({chosen, QSize(1280, 1024), millimetres}), expected);
}

void tst_ChosenResolution::xftDpiOfResources_data()
{
    QTest::addColumn<QByteArray>("resources");
    QTest::addColumn<std::optional<int>>("expected");

    const std::optional<int> none;
    QTest::newRow("as xrdb writes it") << QByteArray("Xft.dpi:\t96\n") << std::optional(96);
    QTest::newRow("among others") << QByteArray(
                                         "Xft.antialias:\t1\nXft.dpi:\t120\nXft.hinting:\t1\n")
                                  << std::optional(120);
    // Blanks around the name and the number do not count, and the last line may lack its line end.
    QTest::newRow("spaces, no newline") << QByteArray("  Xft.dpi :  144 ") << std::optional(144);
    // Rounded to the nearest: cutting off the fraction would give 96.
    QTest::newRow("a fraction, rounded") << QByteArray("Xft.dpi:\t96.6\n") << std::optional(97);
    QTest::newRow("the last one counts")
        << QByteArray("Xft.dpi:\t96\nXft.dpi:\t192\n") << std::optional(192);
    QTest::newRow("no resources") << QByteArray() << none;
    QTest::newRow("other resources only") << QByteArray("Xft.antialias:\t1\n") << none;
    // The name has to match as a whole, up to the colon; comparing only its start would take 2 as
    // the resolution.
    QTest::newRow("a longer name") << QByteArray("Xft.dpiScale:\t2\n") << none;
    QTest::newRow("another class's") << QByteArray("Emacs.dpi:\t120\n") << none;
    // Zero, a negative number and a word all give no value rather than an unusable one, so the
    // screen's size can still decide.
    QTest::newRow("zero") << QByteArray("Xft.dpi:\t0\n") << none;
    QTest::newRow("negative") << QByteArray("Xft.dpi:\t-96\n") << none;
    QTest::newRow("no number") << QByteArray("Xft.dpi:\tlarge\n") << none;
}

void tst_ChosenResolution::xftDpiOfResources()
{
    QFETCH(QByteArray, resources);
    QFETCH(std::optional<int>, expected);
    QCOMPARE(XftDpi(resources), expected);
}

QTEST_APPLESS_MAIN(tst_ChosenResolution)
#include "tst_ChosenResolution.moc"
