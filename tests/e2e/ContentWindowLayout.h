#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>

// Where the content window's parts are on a 1280 x 1024 screen, where it opens centred. Like
// the login window, it draws its own border and title bar on a frameless window.
namespace ContentWindow {

constexpr QRect Outer(178, 206, 923, 612);
constexpr int Border = 4;
constexpr int CaptionHeight = 20;
constexpr QPoint ClientOrigin(Outer.left() + Border, Outer.top() + Border + CaptionHeight);

// The client area's colour, which shows wherever no component draws.
inline QColor WindowColour()
{
    return QColor(0x80, 0x80, 0x80);
}

// In client coordinates: the square in which the large picture is seen.
constexpr QRect PictureArea(0, 0, 577, 577);
// Where the large picture's pixel 0,0 would be, and the credits picture's.
constexpr QPoint LargePictureOrigin(-48, 0);
constexpr QPoint CreditsPictureOrigin(0, -3);
// The part of the picture area that the credits picture covers; the rest of it shows the
// window colour while the credits picture is seen.
constexpr QRect CreditsSeen(0, 0, 575, 574);

// The credit labels' rectangles, with room to the right for a wider substitute font; they
// don't overlap.
constexpr QRect MadeByLabel(704, 320, 200, 57);
constexpr QRect MakerLabel(664, 384, 240, 57);
constexpr QRect YearsLabel(640, 448, 260, 57);

// The close button at the right end of the title bar.
constexpr QPoint CloseButton(Outer.right() - 12, Outer.top() + 14);

constexpr QPoint OnScreen(QPoint client)
{
    return ClientOrigin + client;
}
constexpr QRect OnScreen(const QRect &client)
{
    return client.translated(ClientOrigin);
}

} // namespace ContentWindow
