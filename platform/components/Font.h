#pragma once

#include "values/Colors.h"

#include <QString>
#include <functional>

constexpr int DEFAULT_CHARSET = 1;
constexpr int HEBREW_CHARSET = 177;
constexpr int ARABIC_CHARSET = 178;

// A font as a window description gives it. A negative Height is the character
// height in pixels without internal leading; a positive one the whole cell.
class TFont
{
public:
    const QString &Name() const { return name; }
    int Height() const { return height; }
    bool Bold() const { return bold; }
    bool Italic() const { return italic; }
    TColor Color() const { return color; }

    void SetName(const QString &value);
    void SetHeight(int value);
    void SetCharset(int value);
    void SetStyle(bool boldValue, bool italicValue);
    void SetColor(TColor value);

    // Called after a write that changed something; the flag tells whether the
    // change can alter the size of text (all but a colour change can).
    std::function<void(bool metricsChanged)> OnChange;

private:
    template <class T> void Change(T &field, const T &value, bool metrics = true);

    QString name = QStringLiteral("MS Sans Serif");
    int height = -11;
    int charset = DEFAULT_CHARSET;
    bool bold = false;
    bool italic = false;
    TColor color = clWindowText;
};

// The charset constant of a name as window descriptions write it.
std::optional<int> CharsetFromName(const QString &name);
