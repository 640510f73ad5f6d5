#pragma once

class QWidget;

// Tells compositors whether a window casts their drop shadow. A window cut to a shape casts
// none: the shadow would be the rectangle's, darkening the corners that the shape cuts off.
// Compositors read _COMPTON_SHADOW on X11 (picom and its forks); elsewhere this does nothing.
void SetCastsShadow(QWidget *window, bool casts);
// A window manager puts the window in a frame of its own, which compositors take for the
// window: once the window is on the screen, the frame is told the same.
void TellFrameOfShadow(QWidget *window);
