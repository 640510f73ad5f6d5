#pragma once

// Makes Qt describe forms to assistive technology as forms: each window as a window, named
// after its caption, and the client area with the controls that the form paints. Each call
// after the first changes nothing.
void InstallFormAccessibility();
