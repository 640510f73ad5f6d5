#include "PlainDisplaySystem.h"

#include <QObject>
#include <QRect>
#include <QScreen>
#include <QWidget>

namespace {

constexpr int QtDefaultPixelsPerInch = 96;

} // namespace

bool PlainDisplaySystem::WindowManagerRuns() const
{
    return false;
}

// Centred by the box's own size, as no frame is known.
std::unique_ptr<QObject> PlainDisplaySystem::CentreOnScreen(QWidget &box,
                                                            const QScreen &screen) const
{
    box.adjustSize();
    box.move(screen.geometry().center() - box.rect().center());
    return nullptr;
}

void PlainDisplaySystem::SetCastsShadow(QWidget &, bool) const
{}

void PlainDisplaySystem::TellFrameOfShadow(QWidget &) const
{}

// Qt's own default tells of no choice.
std::optional<int> PlainDisplaySystem::ChosenResolution(const QScreen &screen) const
{
    if (const int logical = qRound(screen.logicalDotsPerInch()); logical != QtDefaultPixelsPerInch)
        return logical;
    return std::nullopt;
}
