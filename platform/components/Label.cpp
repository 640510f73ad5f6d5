/*
 * Shows one line of text, sizes itself to it and lends its caption to a windowed control as that
 * control's accessible name. The laid-out line is built on demand by Line(), which sizing and
 * painting share, and is dropped when the caption or font changes. Sizing waits until Loaded(), so
 * properties can be read in any order without a layout for each.
 */
#include "Label.h"

#include "Exception.h"
#include "FontMapping.h"
#include "WinControl.h"
#include "qt/ColorMapping.h"
#include "qt/TextLine.h"
#include "qt/TextLinePictures.h"
#include "reader/DescriptionValue.h"
#include "reader/ReadContext.h"
#include "texts/PlatformTexts.h"

#include <QPainter>

TLabel::TLabel(TComponent *AOwner) : TGraphicControl(AOwner)
{}

TLabel::~TLabel() = default;

void TLabel::SetCaption(const QString &value)
{
    if (caption == value)
        return;
    caption = value;
    // The caption must be stored first, since this call may lay the text out anew at once.
    Changed(true);
    NameFocusControl();
}

void TLabel::SetFocusControl(TWinControl *value)
{
    if (focusControl == value)
        return;
    // The control that is let go would otherwise keep a name that no longer describes it.
    if (focusControl)
        focusControl->SetAccessibleName(QString());
    focusControl = value;
    NameFocusControl();
}

void TLabel::NameFocusControl() const
{
    if (focusControl)
        focusControl->SetAccessibleName(caption);
}

void TLabel::Notification(TComponent *component, TOperation operation)
{
    TGraphicControl::Notification(component, operation);
    // Cleared directly, because SetFocusControl would first call into the component that is being
    // removed.
    if (operation == TOperation::opRemove && component == focusControl)
        focusControl = nullptr;
}

bool TLabel::ReadProperty(const QString &property, const DescriptionValue &value,
                          const ReadContext &context)
{
    if (property == QLatin1String("Caption"))
        SetCaption(value.AsText());
    else if (property == QLatin1String("AutoSize"))
        autoSize = value.AsBoolean();
    else if (property == QLatin1String("FocusControl"))
        context.Reference(value.AsName(), [this](TComponent *component) {
            // The cast also gives null for a component that has no window of its own, so such a
            // reference raises.
            auto *control = dynamic_cast<TWinControl *>(component);
            if (!control)
                throw Exception(PlatformTexts::InvalidPropertyValue());
            SetFocusControl(control);
        });
    else
        return TGraphicControl::ReadProperty(property, value, context);
    return true;
}

void TLabel::Loaded()
{
    loaded = true;
    AdjustSize();
}

void TLabel::Changed(bool metricsChanged)
{
    if (metricsChanged) {
        // Must come before AdjustSize, which would otherwise measure the old text.
        line.reset();
        pictures.Clear();
    }
    // Asks for the repaint even when automatic sizing is off or the new text has the same size.
    TGraphicControl::Changed(metricsChanged);
    if (metricsChanged && loaded)
        AdjustSize();
}

void TLabel::AdjustSize()
{
    if (!autoSize)
        return;
    const QSize size = Line().Size();
    SetBounds(Left(), Top(), size.width(), size.height());
}

void TLabel::Paint(QPainter &painter) const
{
    pictures.Draw(painter, Line(), BoundsRect(), ToQColor(Color()), ToQColor(Font().Color()));
}

AccessibleItem TLabel::Describe() const
{
    return {AccessibleItem::Role::Text, caption, BoundsRect(), Visible()};
}

const TextLine &TLabel::Line() const
{
    if (!line)
        line = std::make_unique<TextLine>(ToQFont(Font()), caption);
    return *line;
}
