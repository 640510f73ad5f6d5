#pragma once

// Everything a window's unit uses of the component layer.
#include "Application.h"
#include "Button.h"
#include "Colors.h"
#include "Edit.h"
#include "Exception.h"
#include "Form.h"
#include "Image.h"
#include "Label.h"
#include "ShowMessage.h"
#include "Timer.h"
#include "WindowRegion.h"
