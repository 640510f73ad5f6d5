#pragma once

class TWinControl;

// Whether the control's widget has the keyboard focus.
bool Focused(const TWinControl &control);
