/*
 * Maps a colour's textual name to its TColor by searching a fixed table, ignoring case, so "CLRED"
 * gives clRed and an unlisted name gives none.
 */
#include "Colors.h"

#include <array>
#include <utility>

std::optional<TColor> ColorFromName(const QString &name)
{
    // The size must equal the number of entries: a larger one would add null names, which an empty
    // name matches.
    static constexpr std::array<std::pair<const char *, TColor>, 13> names{{
        {"clBlack", clBlack},
        {"clWhite", clWhite},
        {"clBlue", clBlue},
        {"clRed", clRed},
        {"clLime", clLime},
        {"clGreen", clGreen},
        {"clYellow", clYellow},
        {"clInactiveCaption", clInactiveCaption},
        {"clWindow", clWindow},
        {"clWindowText", clWindowText},
        {"clHighlight", clHighlight},
        {"clBtnFace", clBtnFace},
        {"clBtnHighlight", clBtnHighlight},
    }};
    for (const auto &[colorName, value] : names)
        if (name.compare(QLatin1String(colorName), Qt::CaseInsensitive) == 0)
            return value;
    return std::nullopt;
}
