#pragma once

#include <QString>

// "what: reason", the reason being the one errno holds now.
QString SystemError(const QString &what);
