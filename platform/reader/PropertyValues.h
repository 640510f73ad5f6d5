#pragma once

#include "values/Colors.h"

#include <QRect>

class DescriptionValue;
class QString;
class TFont;
enum class TPosition;

// Readers for the kinds of property that several components share. Each raises
// the property-value failure when the value doesn't fit.
TColor ReadColor(const DescriptionValue &value);
// Left, Top, Width or Height into `bounds`; false for any other property.
bool ReadBounds(const QString &property, const DescriptionValue &value, QRect &bounds);
// The font's part of a property name after "Font."; false for an unknown part.
bool ReadFont(TFont &font, const QString &part, const DescriptionValue &value);
TPosition ReadPosition(const DescriptionValue &value);
