/*
 * Takes a window from its description to the screen and keeps it in step with its components.
 * Create reads the description, Loaded scales the controls and finishes those that needn't wait,
 * and the first showing finishes the rest and places the window. Geometry and visibility are asked
 * of the FormWindow, while caption and colour are kept here and passed on to it. The window calls
 * back through WindowOwner to paint or close, and the extent and tab order are worked out afresh
 * from the component list.
 */
#include "Form.h"

#include "DesignedLine.h"
#include "GraphicControl.h"
#include "Image.h"
#include "PaintedControlItems.h"
#include "WinControl.h"
#include "application/Application.h"
#include "qt/ColorMapping.h"
#include "qt/FormWindow.h"
#include "reader/DescriptionReader.h"
#include "reader/DescriptionValue.h"
#include "reader/PropertyValues.h"
#include "reader/ReadContext.h"

#include <QRegion>
#include <algorithm>

TForm::TForm(TComponent *AOwner)
    : TComponent(AOwner), window(std::make_unique<FormWindow>(static_cast<WindowOwner &>(*this)))
{
    // SetColor ignores a value equal to the stored one, so the initial colour has to be passed on
    // here.
    window->SetClientColor(ToQColor(color));
}

// The base class would destroy the components only after the window, a member of this class, is
// gone. The loop relies on a destroyed component leaving its owner's list.
TForm::~TForm()
{
    window->hide();
    // The components' widgets live on the window: they go before it does.
    while (!Components().empty())
        delete Components().back();
}

void TForm::Create()
{
    // Reading fills OnCreate and visibleOnCreate, so it comes first. The handler then runs before
    // the form is shown here, and controls that wait for the first showing are still loading at
    // that point.
    ReadDescription(*this);
    if (OnCreate)
        Application->Guard([this] { OnCreate(this); });
    if (visibleOnCreate)
        Show();
}

int TForm::Left() const
{
    return window->geometry().x();
}
int TForm::Top() const
{
    return window->geometry().y();
}
int TForm::Width() const
{
    return window->geometry().width();
}
int TForm::Height() const
{
    return window->geometry().height();
}

void TForm::SetBounds(int left, int top, int width, int height)
{
    window->setGeometry(left, top, width, height);
}

void TForm::SetCaption(const QString &value)
{
    if (caption == value)
        return;
    caption = value;
    window->SetCaption(caption);
}

void TForm::SetColor(TColor value)
{
    if (color == value)
        return;
    color = value;
    window->SetClientColor(ToQColor(color));
}

bool TForm::Visible() const
{
    return window->isVisible();
}

void TForm::SetVisible(bool value)
{
    if (value == Visible())
        return;
    if (value) {
        // Controls are finished and the window placed before it appears, so neither is seen to
        // change.
        PlaceOnFirstShow();
        window->show();
    } else {
        window->hide();
        ForgetDecodedPictures();
    }
}

void TForm::ForgetDecodedPictures()
{
    for (TComponent *component : Components())
        if (auto *image = dynamic_cast<TImage *>(component))
            image->Picture().ForgetDecoded();
}

void TForm::Show()
{
    SetVisible(true);
    window->BringToFront();
}

void TForm::Hide()
{
    SetVisible(false);
}

void TForm::Close()
{
    if (Application->MainForm() == this) {
        Application->Terminate();
        return;
    }
    Hide();
    // With no window left on the screen, nothing could ever end the program but a signal:
    // the user who closed the last one wants it gone.
    if (!Application->AnyFormVisible())
        Application->Terminate();
}

// Position, PixelsPerInch, TextHeight and Visible are only recorded here; the first showing,
// Loaded and Create act on them later.
bool TForm::ReadProperty(const QString &property, const DescriptionValue &value,
                         const ReadContext &context)
{
    // The rectangle starts from the window's present geometry, so whatever a property leaves alone
    // keeps its value.
    if (QRect bounds(Left(), Top(), Width(), Height()); ReadBounds(property, value, bounds))
        SetBounds(bounds.x(), bounds.y(), bounds.width(), bounds.height());
    else if (property == QLatin1String("Caption"))
        SetCaption(value.AsText());
    else if (property == QLatin1String("Color"))
        SetColor(ReadColor(value));
    else if (property == QLatin1String("Position"))
        position = ReadPosition(value);
    else if (property == QLatin1String("PixelsPerInch"))
        pixelsPerInch = value.AsInteger();
    else if (property == QLatin1String("TextHeight"))
        textHeight = value.AsInteger();
    else if (property == QLatin1String("Visible"))
        visibleOnCreate = value.AsBoolean();
    else if (property == QLatin1String("OnCreate"))
        OnCreate = context.Handler(value.AsName());
    else if (property.startsWith(QLatin1String("Font.")))
        return ReadFont(font, property.mid(5), value);
    else
        return TComponent::ReadProperty(property, value, context);
    return true;
}

void TForm::Loaded()
{
    // Scaling comes while the components still count as loading, so their new sizes and fonts
    // reach the screen once, when they are finished.
    ScaleForScreen();
    // A window that opens hidden beside the main one brings its controls' fonts to the screen
    // when it is first shown: until then nothing of them is seen, and the start is quicker.
    const bool waitForShow =
        !visibleOnCreate && Application->MainForm() && Application->MainForm() != this;
    // Components that aren't controls are finished at once even when the controls wait.
    for (TComponent *component : Components())
        if (!waitForShow || !dynamic_cast<TControl *>(component))
            FinishLoading(*component);
    // Components created from here on take this state from their owner and don't wait for Loaded.
    SetLoading(false);
    ExtentChanged();
}

void TForm::FinishLoading(TComponent &component)
{
    // The flag is cleared first, since a component puts off screen work while it is set.
    component.SetLoading(false);
    component.Loaded();
}

void TForm::LoadWaitingControls()
{
    bool waited = false;
    for (TComponent *component : Components()) {
        // The flag marks those that Loaded passed over; the others must not be finished twice.
        if (component->Loading()) {
            FinishLoading(*component);
            waited = true;
        }
    }
    if (waited)
        ExtentChanged();
}

// On a screen of another resolution the window's font is scaled first; when its
// line height then differs from the design's, every control follows in proportion.
// The window's outer size stays as designed.
void TForm::ScaleForScreen()
{
    const int screen = Application->ScreenPixelsPerInch();
    // A design resolution of zero or less turns scaling off, which also keeps it from being a
    // divisor below.
    if (screen == pixelsPerInch || pixelsPerInch <= 0)
        return;
    // From 96 to 120 pixels per inch, a height of -11 becomes -14. If the line is then 16 pixels
    // where the design had 13, a control 75 wide becomes 92.
    font.SetHeight(MulDiv(font.Height(), screen, pixelsPerInch));
    const int lineHeight = DesignedLineHeight(font);
    if (lineHeight == textHeight || textHeight <= 0)
        return;
    for (TComponent *component : Components())
        if (auto *control = dynamic_cast<TControl *>(component))
            control->ScaleBy(lineHeight, textHeight);
}

void TForm::PlaceOnFirstShow()
{
    if (shown)
        return;
    shown = true;
    // This comes before the position test because controls may be waiting whatever the position
    // is.
    LoadWaitingControls();
    if (position != TPosition::poDesktopCenter)
        return;
    const QRect desktop = Application->DesktopRect();
    // A window larger than the desktop would get a negative corner: 800 high on a desktop 768 high
    // from 0 gives -16, which becomes 0.
    const int left = std::max(0, desktop.left() + (desktop.width() - Width()) / 2);
    const int top = std::max(0, desktop.top() + (desktop.height() - Height()) / 2);
    SetBounds(left, top, Width(), Height());
}

TNotifyEvent TForm::PublishedHandler(const QString &name) const
{
    // An unknown name gives an empty function, which must be tested before it is called.
    const auto found = handlers.find(name);
    return found == handlers.end() ? TNotifyEvent() : found->second;
}

bool TForm::PublishesField(const QString &name) const
{
    return fields.count(name) != 0;
}

bool TForm::BindField(const QString &name, TComponent *component) const
{
    const auto found = fields.find(name);
    // A component of another class leaves the field null, as bind stores the result of the failed
    // cast.
    return found != fields.end() && found->second.bind(component);
}

QString TForm::UnfilledField() const
{
    for (const auto &[name, field] : fields)
        if (!field.filled())
            return name;
    return {};
}

QWidget *TForm::ClientWidget() const
{
    return window->ClientWidget();
}

void TForm::InvalidateClientArea(const QRect &area) const
{
    window->InvalidateClient(area);
}

void TForm::CloseRequested()
{
    Application->Guard([this] { Close(); });
}

QString TForm::TaskbarCaption() const
{
    return Application->Title();
}

const QIcon &TForm::WindowIcon() const
{
    return Application->Icon();
}

std::vector<AccessibleItem> TForm::AccessibleItems() const
{
    return PaintedControlItems(Components());
}

void TForm::AccessibleItemsChanged() const
{
    window->AccessibleItemsChanged();
}

void TForm::PaintClientArea(QPainter &painter, const QRegion &area) const
{
    // Painting follows the list, so a later control covers an earlier one where they overlap.
    for (TComponent *component : Components()) {
        const auto *control = dynamic_cast<const TGraphicControl *>(component);
        if (control && control->Visible() && area.intersects(control->BoundsRect()))
            control->Paint(painter);
    }
}

// The area that the visible controls take, from the client area's top-left corner:
// what lies at negative coordinates can't be scrolled into view.
void TForm::ExtentChanged() const
{
    QSize extent(0, 0);
    for (TComponent *component : Components()) {
        const auto *control = dynamic_cast<const TControl *>(component);
        if (!control || !control->Visible())
            continue;
        // QRect's right() is the last pixel inside: a control at 10 and 75 wide has 84 there, so
        // the extent is 85.
        extent = extent.expandedTo(QSize(std::max(0, control->BoundsRect().right() + 1),
                                         std::max(0, control->BoundsRect().bottom() + 1)));
    }
    window->SetExtent(extent);
}

void TForm::TabOrderChanged() const
{
    std::vector<TWinControl *> controls;
    // A negative tab order keeps a control out of the chain.
    for (TComponent *component : Components())
        if (auto *control = dynamic_cast<TWinControl *>(component))
            if (control->TabOrder() >= 0)
                controls.push_back(control);
    // Controls with equal tab orders keep their order in the list.
    std::stable_sort(controls.begin(), controls.end(),
                     [](auto *a, auto *b) { return a->TabOrder() < b->TabOrder(); });
    // The pairs are linked from front to back, as Qt needs: each call puts the second widget after
    // the first.
    for (size_t i = 1; i < controls.size(); ++i)
        QWidget::setTabOrder(controls[i - 1]->Widget(), controls[i]->Widget());
    window->SetFirstControl(controls.empty() ? nullptr : controls.front()->Widget());
}
