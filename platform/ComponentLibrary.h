#pragma once

// Everything a window's unit uses of the component layer.
#include "Exception.h"
#include "application/Application.h"
#include "application/ShowMessage.h"
#include "components/Button.h"
#include "components/Edit.h"
#include "components/Form.h"
#include "components/Image.h"
#include "components/Label.h"
#include "components/Timer.h"
#include "components/WindowRegion.h"
#include "values/Colors.h"
