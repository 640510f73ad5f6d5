#pragma once

#include <QPointer>
#include <QWidget>

class FormSurface;
class QAction;
class QMenu;
class QScrollArea;
class TitleBar;
class WindowOwner;

// The system window behind a form: a frameless top-level window that draws its
// own title bar and sizing border, so that a window region cuts them as it cuts
// the client area. Sizing goes to the window manager where there is one and is
// done here where there is none; moving is done here in either case.
class FormWindow : public QWidget
{
public:
    static constexpr int Border = 4;
    static constexpr int CaptionHeight = 20;

    explicit FormWindow(WindowOwner &owner);
    ~FormWindow() override;

    const WindowOwner &Owner() const { return owner; }
    QWidget *ClientWidget() const;
    void SetCaption(const QString &caption);
    const QString &Caption() const { return caption; }
    void SetClientColor(const QColor &color);
    void InvalidateClient(const QRect &area);
    void AccessibleItemsChanged();
    void SetExtent(const QSize &extent);
    void SetFirstControl(QWidget *control) { firstControl = control; }
    // Cuts the window, border and title bar included, to the region; none makes it
    // rectangular again.
    void SetShape(const QRegion *region);
    void BringToFront();

    // Maximized by the program itself, where no window manager runs, or by the window
    // manager, whichever asked for it: the user, its menu, a shortcut, a drag to an edge.
    bool Maximized() const { return maximized || isMaximized(); }
    void ToggleMaximized();
    void Minimize();
    void RequestClose();
    void ShowSystemMenu(const QPoint &globalPos);
    // A drag of the title bar, pressed at one global position and now at another.
    void BeginMove(const QPoint &pressedAt, const QPoint &pointer);
    void DragTo(const QPoint &globalPos);
    void EndDrag();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    enum class Drag
    {
        None,
        Move,
        Size
    };

    Qt::Edges EdgesAt(const QPoint &pos) const;
    void BeginResize(Qt::Edges edges, const QPoint &globalPos);
    void BeginKeyboardTracking(Drag kind);
    void EndKeyboardTracking(bool keep);
    // Creates the system menu once; enables its entries for the window's state each time.
    void BuildSystemMenu();
    void CreateSystemMenu();

    WindowOwner &owner;
    TitleBar *titleBar;
    QScrollArea *scroller;
    FormSurface *surface;
    QMenu *systemMenu = nullptr;
    // The system menu's entries that the window's state enables or disables; Minimize and
    // Close are always enabled.
    struct SystemMenuEntries
    {
        QAction *restore = nullptr;
        QAction *move = nullptr;
        QAction *size = nullptr;
        QAction *maximize = nullptr;
    } menuEntries;
    QPointer<QWidget> firstControl;
    QString caption;
    bool maximized = false;
    bool firstShow = true;
    bool frameToTell = true;
    QRect normalGeometry;

    Drag drag = Drag::None;
    bool keyboardTracking = false;
    Qt::Edges dragEdges;
    QPoint dragStart;
    QRect dragGeometry;
};
