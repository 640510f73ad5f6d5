/*
 * Keeps one screenshot in `image` and answers questions about its pixels. Grab() replaces it,
 * GrabUntil() does so repeatedly until a caller's check holds, and the colour queries read it
 * without contacting the server. The area searches share ForEachPixel(), which applies the
 * tolerance and clips to the screen.
 */
#include "Screen.h"

#include "Polling.h"
#include "Timeouts.h"
#include "XServer.h"

#include <QDir>
#include <QTemporaryFile>
#include <cstdlib>

namespace {

bool Near(QRgb pixel, const QColor &colour, int tolerance)
{
    // Alpha is ignored. With a tolerance of 8, a channel of 200 matches 208 but not 209.
    return std::abs(qRed(pixel) - colour.red()) <= tolerance &&
           std::abs(qGreen(pixel) - colour.green()) <= tolerance &&
           std::abs(qBlue(pixel) - colour.blue()) <= tolerance;
}

} // namespace

Screen::Screen(XServer &server, std::function<QString()> circumstances)
    : server(server), circumstances(std::move(circumstances))
{}

bool Screen::Grab()
{
    // Held apart until it is known to be good, so a failed grab leaves the previous screenshot in
    // place.
    QImage shot = server.Connection().GrabScreen();
    if (shot.isNull()) {
        error = server.Connection().Error();
        return false;
    }
    image = std::move(shot);
    return true;
}

bool Screen::GrabUntil(const std::function<bool(const Screen &)> &ready, const QString &what)
{
    bool grabbed = false;
    const bool seen =
        PollUntil([&] { return (grabbed = Grab()) && ready(*this); }, Timeouts::Wait());
    // When the last grab itself failed, the reason that Grab() put in `error` stays.
    if (!seen && grabbed)
        error =
            QStringLiteral("the screen did not show %1 within %2 ms; the last screenshot: "
                           "%3\n%4")
                .arg(what)
                .arg(Timeouts::Wait().count())
                .arg(KeepLastShot(), circumstances ? circumstances() : server.DescribeWindows());
    return seen;
}

// A failed wait leaves its last screenshot behind, for the developer to look at.
QString Screen::KeepLastShot() const
{
    QTemporaryFile file(QDir::temp().filePath(QStringLiteral("Project1-e2e-XXXXXX.png")));
    // The file has to outlive this object, since the failure message names it.
    file.setAutoRemove(false);
    if (!file.open() || !image.save(&file, "PNG"))
        return QStringLiteral("not saved");
    return file.fileName();
}

QColor Screen::ColourAt(QPoint point) const
{
    return image.valid(point) ? QColor(image.pixel(point)) : QColor();
}

bool Screen::Shows(QPoint point, const QColor &colour, int tolerance) const
{
    return image.valid(point) && Near(image.pixel(point), colour, tolerance);
}

template <class Visit>
void Screen::ForEachPixel(const QColor &colour, const QRect &area, int tolerance, Visit visit) const
{
    // An area wholly off the screen becomes empty, and the loops don't run.
    const QRect clipped = area & image.rect();
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        // Needs an image with 32 bits a pixel, laid out as QRgb.
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = clipped.left(); x <= clipped.right(); ++x) {
            if (Near(line[x], colour, tolerance))
                visit(QPoint(x, y));
        }
    }
}

QRect Screen::BoundingBox(const QColor &colour, const QRect &area, int tolerance) const
{
    QRect box;
    // Uniting with the empty box gives the first pixel's own 1x1 rectangle; pixels 3,5 and 7,2
    // then give 3,2 to 7,5, which is 5x4.
    ForEachPixel(colour, area, tolerance, [&box](QPoint point) { box |= QRect(point, point); });
    return box;
}

int Screen::Count(const QColor &colour, const QRect &area, int tolerance) const
{
    int count = 0;
    ForEachPixel(colour, area, tolerance, [&count](QPoint) { ++count; });
    return count;
}

QString Screen::Describe(QPoint point) const
{
    return QStringLiteral("%1,%2 is %3")
        .arg(point.x())
        .arg(point.y())
        .arg(image.valid(point) ? ColourAt(point).name() : QStringLiteral("off the screen"));
}
