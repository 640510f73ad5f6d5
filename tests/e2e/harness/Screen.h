#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <functional>

class XServer;

// Screenshots of a test's X server, taken through the harness's own connection to it, and
// what the tests look for in them. The checks look at the last screenshot taken.
class Screen
{
public:
    // Per channel: room for the odd rounding of a gradient, far below any two colours that
    // a check tells apart.
    static constexpr int Tolerance = 8;

    // `circumstances` tells, for the message of a wait that ran out, what else there is to
    // know: what the program wrote, say; the windows on the server when it is not given.
    explicit Screen(XServer &server, std::function<QString()> circumstances = {});

    // Takes a screenshot of the whole screen; false with Error() set when it can't.
    bool Grab();
    // Takes screenshots until `ready` holds for one, within Timeouts::Wait(); false with
    // Error() naming `what` it waited for, and the circumstances, when none does.
    bool GrabUntil(const std::function<bool(const Screen &)> &ready, const QString &what);
    const QString &Error() const { return error; }

    const QImage &Image() const { return image; }
    QColor ColourAt(QPoint point) const;
    // Whether the pixel at `point` has `colour`, within `tolerance` on each channel.
    bool Shows(QPoint point, const QColor &colour, int tolerance = Tolerance) const;
    // The smallest rectangle within `area` that holds every pixel of `colour`; empty if none.
    QRect BoundingBox(const QColor &colour, const QRect &area, int tolerance = Tolerance) const;
    int Count(const QColor &colour, const QRect &area, int tolerance = Tolerance) const;
    // "x,y is #rrggbb", for failure messages.
    QString Describe(QPoint point) const;
    bool Save(const QString &path) const { return image.save(path, "PNG"); }

private:
    QString KeepLastShot() const;
    template <class Visit>
    void ForEachPixel(const QColor &colour, const QRect &area, int tolerance, Visit visit) const;

    XServer &server;
    std::function<QString()> circumstances;
    QImage image;
    QString error;
};
