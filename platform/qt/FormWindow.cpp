#include "FormWindow.h"
#include "texts/PlatformTexts.h"

#include "Bevel.h"
#include "DisplaySystem.h"
#include "FormAccessibility.h"
#include "FormSurface.h"
#include "TitleBar.h"
#include "WindowOwner.h"

#include <QBackingStore>
#include <QCloseEvent>
#include <QCursor>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QWindow>
#include <utility>

namespace {

constexpr int CornerGrip = 16;
constexpr int MinimumWidth = 120;
constexpr int KeyboardStep = 8;

Qt::CursorShape CursorFor(Qt::Edges edges)
{
    const bool horizontal = edges & (Qt::LeftEdge | Qt::RightEdge);
    const bool vertical = edges & (Qt::TopEdge | Qt::BottomEdge);
    if (horizontal && vertical) {
        const bool topLeftToBottomRight = (edges & Qt::LeftEdge) == bool(edges & Qt::TopEdge);
        return topLeftToBottomRight ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor;
    }
    if (horizontal)
        return Qt::SizeHorCursor;
    if (vertical)
        return Qt::SizeVerCursor;
    return Qt::ArrowCursor;
}

} // namespace

FormWindow::FormWindow(WindowOwner &owner)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), owner(owner),
      titleBar(new TitleBar(*this)), scroller(new QScrollArea(this)),
      surface(new FormSurface(owner))
{
    setAttribute(Qt::WA_QuitOnClose, false);
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    setWindowTitle(owner.TaskbarCaption());
    InstallFormAccessibility();

    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setFocusPolicy(Qt::NoFocus);
    scroller->setWidgetResizable(true);
    scroller->setWidget(surface);

    // Alt+F4 and Alt+Space where no window manager takes them first.
    auto *close = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_F4), this);
    connect(close, &QShortcut::activated, this, [this] { RequestClose(); });
    auto *menu = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Space), this);
    connect(menu, &QShortcut::activated, this,
            [this] { ShowSystemMenu(titleBar->mapToGlobal(titleBar->rect().bottomLeft())); });
}

FormWindow::~FormWindow() = default;

QWidget *FormWindow::ClientWidget() const
{
    return surface;
}

void FormWindow::SetCaption(const QString &value)
{
    caption = value;
    titleBar->update();
    // The title that the window bears is the program's, for its taskbar entry; a screen
    // reader names the window after the caption that its own title bar shows, without the
    // blanks that centre it there.
    setAccessibleName(caption.trimmed());
}

void FormWindow::SetClientColor(const QColor &color)
{
    surface->SetColor(color);
    QPalette colours = scroller->viewport()->palette();
    colours.setColor(QPalette::Window, color);
    scroller->viewport()->setPalette(colours);
}

void FormWindow::InvalidateClient(const QRect &area)
{
    surface->update(area);
}

void FormWindow::AccessibleItemsChanged()
{
    surface->AccessibleItemsChanged();
}

void FormWindow::SetExtent(const QSize &extent)
{
    surface->setMinimumSize(extent);
}

void FormWindow::SetShape(const QRegion *region)
{
    if (region)
        setMask(*region);
    else
        clearMask();
    CurrentDisplaySystem().SetCastsShadow(*this, !region);
}

void FormWindow::BringToFront()
{
    raise();
    activateWindow();
}

void FormWindow::ToggleMaximized()
{
    // Where a window manager runs, it keeps the one maximized state, which it and the
    // program both change and both show.
    if (CurrentDisplaySystem().WindowManagerRuns()) {
        if (Maximized())
            showNormal();
        else
            showMaximized();
        return;
    }
    if (maximized) {
        maximized = false;
        setGeometry(normalGeometry);
    } else {
        normalGeometry = geometry();
        maximized = true;
        const QScreen *current = screen();
        if (current)
            setGeometry(current->availableGeometry());
    }
    titleBar->update();
}

void FormWindow::Minimize()
{
    showMinimized();
}

void FormWindow::RequestClose()
{
    owner.CloseRequested();
}

void FormWindow::ShowSystemMenu(const QPoint &globalPos)
{
    BuildSystemMenu();
    systemMenu->popup(globalPos);
}

void FormWindow::BuildSystemMenu()
{
    if (!systemMenu)
        CreateSystemMenu();
    menuEntries.restore->setEnabled(Maximized() || isMinimized());
    menuEntries.move->setEnabled(!Maximized());
    menuEntries.size->setEnabled(!Maximized());
    menuEntries.maximize->setEnabled(!Maximized());
}

void FormWindow::CreateSystemMenu()
{
    systemMenu = new QMenu(this);
    menuEntries.restore = systemMenu->addAction(PlatformTexts::MenuRestore(), this, [this] {
        if (isMinimized())
            showNormal();
        else if (Maximized())
            ToggleMaximized();
    });
    menuEntries.move = systemMenu->addAction(PlatformTexts::MenuMove(), this,
                                             [this] { BeginKeyboardTracking(Drag::Move); });
    menuEntries.size = systemMenu->addAction(PlatformTexts::MenuSize(), this,
                                             [this] { BeginKeyboardTracking(Drag::Size); });
    systemMenu->addAction(PlatformTexts::MenuMinimize(), this, [this] { Minimize(); });
    menuEntries.maximize = systemMenu->addAction(PlatformTexts::MenuMaximize(), this, [this] {
        if (!Maximized())
            ToggleMaximized();
    });
    systemMenu->addSeparator();
    QAction *close =
        systemMenu->addAction(PlatformTexts::MenuClose(), this, [this] { RequestClose(); });
    close->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    close->setShortcutContext(Qt::WidgetShortcut);
}

void FormWindow::BeginMove(const QPoint &pressedAt, const QPoint &pointer)
{
    if (Maximized())
        return;
    // Moved here, not by the window manager, even where one runs: its move would follow the
    // pointer only from where it is once the drag is told from a click, and fall behind the
    // pointer by that distance.
    drag = Drag::Move;
    dragStart = pressedAt;
    dragGeometry = geometry();
    DragTo(pointer);
}

void FormWindow::BeginResize(Qt::Edges edges, const QPoint &globalPos)
{
    if (windowHandle() && windowHandle()->startSystemResize(edges))
        return;
    drag = Drag::Size;
    dragEdges = edges;
    dragStart = globalPos;
    dragGeometry = geometry();
}

void FormWindow::DragTo(const QPoint &globalPos)
{
    const QPoint delta = globalPos - dragStart;
    if (drag == Drag::Move) {
        move(dragGeometry.topLeft() + delta);
        return;
    }
    if (drag != Drag::Size)
        return;
    QRect next = dragGeometry;
    const int minimumHeight = 2 * Border + CaptionHeight;
    if (dragEdges & Qt::LeftEdge)
        next.setLeft(qMin(next.left() + delta.x(), next.right() - MinimumWidth));
    if (dragEdges & Qt::RightEdge)
        next.setRight(qMax(next.right() + delta.x(), next.left() + MinimumWidth));
    if (dragEdges & Qt::TopEdge)
        next.setTop(qMin(next.top() + delta.y(), next.bottom() - minimumHeight));
    if (dragEdges & Qt::BottomEdge)
        next.setBottom(qMax(next.bottom() + delta.y(), next.top() + minimumHeight));
    setGeometry(next);
}

void FormWindow::EndDrag()
{
    drag = Drag::None;
    if (keyboardTracking)
        EndKeyboardTracking(true);
}

// Move and Size from the system menu: the mouse or the arrow keys move the window
// or its bottom-right corner, Enter or a click keeps the result, Escape undoes it.
void FormWindow::BeginKeyboardTracking(Drag kind)
{
    drag = kind;
    dragEdges = Qt::RightEdge | Qt::BottomEdge;
    dragGeometry = geometry();
    dragStart = QCursor::pos();
    keyboardTracking = true;
    grabMouse(kind == Drag::Move ? Qt::SizeAllCursor : Qt::SizeFDiagCursor);
    grabKeyboard();
}

void FormWindow::EndKeyboardTracking(bool keep)
{
    if (!keep)
        setGeometry(dragGeometry);
    keyboardTracking = false;
    drag = Drag::None;
    releaseKeyboard();
    releaseMouse();
}

void FormWindow::keyPressEvent(QKeyEvent *event)
{
    if (!keyboardTracking) {
        QWidget::keyPressEvent(event);
        return;
    }
    QPoint step;
    switch (event->key()) {
    case Qt::Key_Left:
        step = {-KeyboardStep, 0};
        break;
    case Qt::Key_Right:
        step = {KeyboardStep, 0};
        break;
    case Qt::Key_Up:
        step = {0, -KeyboardStep};
        break;
    case Qt::Key_Down:
        step = {0, KeyboardStep};
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        EndKeyboardTracking(true);
        return;
    case Qt::Key_Escape:
        EndKeyboardTracking(false);
        return;
    default:
        return;
    }
    dragStart -= step;
    DragTo(QCursor::pos());
}

Qt::Edges FormWindow::EdgesAt(const QPoint &pos) const
{
    if (Maximized())
        return {};
    Qt::Edges edges;
    const QRect r = rect();
    const bool nearLeft = pos.x() < Border, nearRight = pos.x() >= r.width() - Border;
    const bool nearTop = pos.y() < Border, nearBottom = pos.y() >= r.height() - Border;
    if (!(nearLeft || nearRight || nearTop || nearBottom))
        return {};
    if (nearLeft || (pos.x() < CornerGrip && (nearTop || nearBottom)))
        edges |= Qt::LeftEdge;
    if (nearRight || (pos.x() >= r.width() - CornerGrip && (nearTop || nearBottom)))
        edges |= Qt::RightEdge;
    if (nearTop || (pos.y() < CornerGrip && (nearLeft || nearRight)))
        edges |= Qt::TopEdge;
    if (nearBottom || (pos.y() >= r.height() - CornerGrip && (nearLeft || nearRight)))
        edges |= Qt::BottomEdge;
    return edges;
}

void FormWindow::mousePressEvent(QMouseEvent *event)
{
    if (keyboardTracking) {
        EndKeyboardTracking(true);
        return;
    }
    const Qt::Edges edges = EdgesAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && edges)
        BeginResize(edges, event->globalPosition().toPoint());
}

void FormWindow::mouseMoveEvent(QMouseEvent *event)
{
    if (drag != Drag::None) {
        DragTo(event->globalPosition().toPoint());
        return;
    }
    setCursor(CursorFor(EdgesAt(event->position().toPoint())));
}

void FormWindow::mouseReleaseEvent(QMouseEvent *)
{
    EndDrag();
}

void FormWindow::paintEvent(QPaintEvent *)
{
    // Painted only once it is on the screen, and so in its window manager's frame.
    if (std::exchange(frameToTell, false))
        CurrentDisplaySystem().TellFrameOfShadow(*this);
    QPainter painter(this);
    PaintBevel(painter, rect(), Bevel::WindowFrame);
}

void FormWindow::resizeEvent(QResizeEvent *)
{
    const int inner = width() - 2 * Border;
    titleBar->setGeometry(Border, Border, inner, CaptionHeight);
    scroller->setGeometry(Border, Border + CaptionHeight, inner,
                          height() - 2 * Border - CaptionHeight);
}

void FormWindow::showEvent(QShowEvent *)
{
    // When the window first becomes active, the first control in tab order takes the focus.
    if (firstShow && firstControl && !focusWidget())
        firstControl->setFocus(Qt::ActiveWindowFocusReason);
    firstShow = false;
    // A window manager gives the window a new frame each time it is shown.
    frameToTell = true;
}

// Hidden by the program, not minimized, the window's pixels have no use until it shows again,
// and then a store of another size than the window's is drawn afresh whole: the store keeps
// a single pixel meanwhile. A minimized window is shown again from its store as it was.
void FormWindow::hideEvent(QHideEvent *event)
{
    if (event->spontaneous())
        return;
    if (QBackingStore *store = backingStore())
        store->resize(QSize(1, 1));
}

void FormWindow::closeEvent(QCloseEvent *event)
{
    // The form decides what closing means: ending the program or hiding the window.
    event->ignore();
    RequestClose();
}

void FormWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ActivationChange || event->type() == QEvent::WindowStateChange)
        titleBar->update();
    QWidget::changeEvent(event);
}
