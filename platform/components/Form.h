#pragma once

#include "Component.h"
#include "Font.h"
#include "qt/WindowOwner.h"
#include "values/Colors.h"

#include <QRect>
#include <QString>
#include <functional>
#include <map>
#include <memory>

class FormWindow;
class QPainter;
class QWidget;

enum class TPosition
{
    poDesigned,
    poDesktopCenter
};

// The system window behind a form, as FormCreate's region calls take it.
using TWindowHandle = FormWindow *;

// A window with its own title bar and sizing border, laid out by its window
// description, the resource named after its class in capitals. Its position and
// size are those of the outer window; its components' are on its client area.
class TForm : public TComponent, private WindowOwner
{
public:
    explicit TForm(TComponent *AOwner);
    ~TForm() override;

    // Reads the description, then calls OnCreate under the application's guard.
    void Create();

    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void SetBounds(int left, int top, int width, int height);
    const QString &Caption() const { return caption; }
    void SetCaption(const QString &value);
    TColor Color() const { return color; }
    void SetColor(TColor value);
    TFont &Font() { return font; }
    TPosition Position() const { return position; }
    int PixelsPerInch() const { return pixelsPerInch; }
    TNotifyEvent OnCreate;

    bool Visible() const;
    void SetVisible(bool value);
    void Show();
    void Hide();
    // Closing the main window ends the program; closing another hides it, and
    // ends the program too when no window of it is left on the screen.
    void Close();
    TWindowHandle Handle() const { return window.get(); }

    bool ReadProperty(const QString &property, const DescriptionValue &value,
                      const ReadContext &context) override;
    void Loaded() override;

protected:
    // A field published under a name takes the description's component of that name. The
    // description must fill every published field, and each of its components needs one.
    // The field must start as a null pointer: reading tells an empty one by it.
    template <class T> void Publish(const QString &name, T *&field)
    {
        fields[name] = {[&field](TComponent *component) {
                            field = dynamic_cast<T *>(component);
                            return field != nullptr;
                        },
                        [&field] {
                            return field != nullptr;
                        }};
    }
    template <class F> void Publish(const QString &name, void (F::*handler)(TObject *))
    {
        handlers[name] = [this, handler](TObject *sender) {
            (static_cast<F *>(this)->*handler)(sender);
        };
    }

private:
    friend class FormInternals;

    struct PublishedField
    {
        // Fills the field; false when the component is of another class.
        std::function<bool(TComponent *)> bind;
        std::function<bool()> filled;
    };

    TNotifyEvent PublishedHandler(const QString &name) const;
    bool PublishesField(const QString &name) const;
    bool BindField(const QString &name, TComponent *component) const;
    QString UnfilledField() const;
    QWidget *ClientWidget() const;
    void InvalidateClientArea(const QRect &area) const;
    void ExtentChanged() const;
    void TabOrderChanged() const;
    void AccessibleItemsChanged() const;

    // What the form's window needs of it.
    void PaintClientArea(QPainter &painter, const QRegion &area) const override;
    void CloseRequested() override;
    QString TaskbarCaption() const override;
    const QIcon &WindowIcon() const override;
    std::vector<AccessibleItem> AccessibleItems() const override;

    void ScaleForScreen();
    static void FinishLoading(TComponent &component);
    // Loads the controls that wait for the window's first showing.
    void LoadWaitingControls();
    void PlaceOnFirstShow();
    // A hidden form draws nothing: its pictures are decoded again when it is next drawn.
    void ForgetDecodedPictures();

    std::unique_ptr<FormWindow> window;
    std::map<QString, PublishedField> fields;
    std::map<QString, TNotifyEvent> handlers;
    QString caption;
    TColor color = clBtnFace;
    TFont font;
    TPosition position = TPosition::poDesigned;
    int pixelsPerInch = 96;
    int textHeight = 13;
    bool visibleOnCreate = false;
    bool shown = false;
};
