#pragma once

#include <QString>

// The invisible marks that steer the Unicode bidirectional algorithm: the
// left-to-right, right-to-left and Arabic letter marks, the embeddings and
// overrides with their pop, and the isolates with theirs. CLDR's patterns carry
// them for right-to-left text; the clocks' boxes read left to right, where a
// right-to-left mark turns a date such as 18/12/2026 into 182026/12/.
bool IsBidiControl(QChar character);

QString WithoutBidiControls(const QString &text);
