#pragma once

#include "SettingsProblem.h"

#include <QString>

// Why access-digest can't use a settings file, in its own words, as the end of "cannot write to
// FILE: ...".
QString ProblemText(const SettingsProblem &problem);
