#pragma once

// Raised when a signal that ends the program comes while access-digest holds it back: at the
// password prompt, or before a settings file is replaced. The signal is left pending, and ends
// the program once what was held back is undone.
struct Interrupted
{};
