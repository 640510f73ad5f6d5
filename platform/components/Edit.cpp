/*
 * Puts a line-edit widget behind a component. The text lives in the widget, while the mask
 * character and the AutoSize flag are kept here. The font's design line gives the box its height,
 * and the same line limits the size of the face that ApplyLook hands to the widget.
 */
#include "Edit.h"

#include "DesignedLine.h"
#include "Exception.h"
#include "application/Application.h"
#include "qt/ColorMapping.h"
#include "qt/EditWidget.h"
#include "qt/MaskedEditWidget.h"
#include "reader/DescriptionValue.h"
#include "texts/PlatformTexts.h"

namespace {

// The timers whose phase the caret blinks on; none for a box made before the application.
const SystemTimers *Ticks()
{
    return Application ? &Application->Timers() : nullptr;
}

} // namespace

TEdit::TEdit(TComponent *AOwner) : TWinControl(AOwner), edit(new EditWidget(Ticks()))
{
    SetBounds(0, 0, 121, 21);
    SetColor(clWindow);
    SetWidget(edit);
}

QString TEdit::Text() const
{
    return edit->Text();
}

void TEdit::SetText(const QString &value)
{
    const qsizetype nul = value.indexOf(QChar(0));
    edit->SetText(nul < 0 ? value : value.left(nul));
}

// The masked box is a widget of its own, so the widget is replaced, the text kept.
void TEdit::SetPasswordChar(QChar value)
{
    if (passwordChar == value)
        return;
    passwordChar = value;
    // TEdit keeps no copy of the text, so it is read before edit points to the new widget.
    const QString text = edit->Text();
    if (value.isNull())
        edit = new EditWidget(Ticks());
    else
        edit = new MaskedEditWidget(value, Ticks());
    edit->SetText(text);
    SetWidget(edit);
    // During reading, Font and Color may still arrive, so the look waits.
    if (!Loading())
        ApplyLook();
}

bool TEdit::ReadProperty(const QString &property, const DescriptionValue &value,
                         const ReadContext &context)
{
    if (property == QLatin1String("Text")) {
        SetText(value.AsText());
    } else if (property == QLatin1String("PasswordChar")) {
        const QString mask = value.AsText();
        // The size counts UTF-16 units, so a character that needs a surrogate pair is refused too.
        // An empty text gives the null character, which means a plain box.
        if (mask.size() > 1)
            throw Exception(PlatformTexts::InvalidPropertyValue());
        SetPasswordChar(mask.isEmpty() ? QChar() : mask.at(0));
    } else if (property == QLatin1String("AutoSize")) {
        autoSize = value.AsBoolean();
    } else {
        return TWinControl::ReadProperty(property, value, context);
    }
    return true;
}

void TEdit::ApplyLook()
{
    edit->SetLook(FaceWithinLine(Font()), ToQColor(Color()), ToQColor(Font().Color()));
}

int TEdit::AutoHeight() const
{
    // Narkisim at height -19 has a known line of 19, so its box is 27 pixels high.
    return autoSize ? DesignedLineHeight(Font()) + 8 : 0;
}
