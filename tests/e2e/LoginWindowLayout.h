#pragma once

#include <QPoint>
#include <QRect>

// Where the login window's parts are on the screen, as it is designed: the window draws its
// own border and title bar on a frameless window, so these hold with a window manager or
// without one.
namespace LoginWindow {

// The outer rectangle, border and title bar included; the window is cut to its inscribed ellipse.
constexpr QRect Outer(85, 114, 803, 605);
constexpr int Border = 4;
constexpr int CaptionHeight = 20;
constexpr QRect Client(Outer.left() + Border, Outer.top() + Border + CaptionHeight,
                       Outer.width() - 2 * Border, Outer.height() - 2 * Border - CaptionHeight);

// Components, in client coordinates.
constexpr QRect ExitButton(160, 400, 81, 33);
constexpr QRect EnterButton(264, 400, 81, 33);
constexpr QRect PasswordBox(192, 360, 121, 27);
constexpr QRect TimeBox(168, 144, 121, 40);
// The title's rows, across the whole client area.
constexpr QRect TitleBand(0, 80, Client.width(), 41);
// The prompt "type the paswoord here", with room for a wider substitute font.
constexpr QRect Prompt(136, 320, 190, 24);
// A point of the client area that no other window of the program covers.
constexpr QPoint OnlyLoginWindow(20, 300);

// Where the close button would be on an uncut window: in the outer top-right corner.
constexpr QPoint CloseButton(Outer.right() - 20, Outer.top() + 14);
// Just inside the ellipse's left and right ends, on the client area.
constexpr QPoint CentreLeft(Outer.left() + 10, Outer.top() + Outer.height() / 2);
constexpr QPoint CentreRight(Outer.right() - 10, Outer.top() + Outer.height() / 2);

constexpr QPoint OnScreen(QPoint client)
{
    return Client.topLeft() + client;
}
constexpr QRect OnScreen(const QRect &client)
{
    return client.translated(Client.topLeft());
}

// The point at `degrees` (counter-clockwise from the right) on the ellipse inscribed in the
// outer rectangle, moved from the ellipse's centre by `scale`: below 1 inside, above 1 outside.
QPoint OnEllipse(double degrees, double scale);

} // namespace LoginWindow
