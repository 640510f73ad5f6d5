/*
 * Turns a colour's name into its value by searching a fixed table from the start, ignoring letter
 * case.
 */
#include "Colors.h"

#include <array>
#include <utility>

std::optional<TColor> ColorFromName(const QString &name)
{
    // The count is part of the type, so a new colour needs its row here and the count raised with
    // it.
    static constexpr std::array<std::pair<const char *, TColor>, 20> names{{
        {"clBlack", clBlack},
        {"clWhite", clWhite},
        {"clBlue", clBlue},
        {"clRed", clRed},
        {"clLime", clLime},
        {"clGreen", clGreen},
        {"clYellow", clYellow},
        {"clActiveCaption", clActiveCaption},
        {"clInactiveCaption", clInactiveCaption},
        {"clWindow", clWindow},
        {"clWindowText", clWindowText},
        {"clCaptionText", clCaptionText},
        {"clHighlight", clHighlight},
        {"clBtnFace", clBtnFace},
        {"clBtnShadow", clBtnShadow},
        {"clInactiveCaptionText", clInactiveCaptionText},
        {"clBtnHighlight", clBtnHighlight},
        {"cl3DDkShadow", cl3DDkShadow},
        {"clGradientActiveCaption", clGradientActiveCaption},
        {"clGradientInactiveCaption", clGradientInactiveCaption},
    }};
    // "CLBLUE" and "clBlue" both give 0xFF0000. An unknown or empty name matches no row and ends
    // in nullopt, which stays distinct from clBlack, whose value is 0.
    for (const auto &[colorName, value] : names)
        if (name.compare(QLatin1String(colorName), Qt::CaseInsensitive) == 0)
            return value;
    return std::nullopt;
}
