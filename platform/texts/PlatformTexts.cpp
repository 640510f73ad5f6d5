/*
 * Builds each text from a French literal and, where the text has variable parts, fills them in by
 * placeholder or by joining. The functions keep no state and don't call one another, so their
 * order is free and a caller gets a new string each time. Those for the description reader's
 * complaints return only a fragment, which DescriptionSyntax can set behind a line number. In the
 * menu texts an ampersand stands before the letter that chooses the command.
 */
#include "PlatformTexts.h"

namespace PlatformTexts {

QString InvalidPropertyValue()
{
    return QStringLiteral("Valeur de propriété incorrecte");
}

QString UnknownProperty(const QString &property)
{
    return QStringLiteral("La propriété %1 n'existe pas").arg(property);
}

QString UnknownClass(const QString &className)
{
    return QStringLiteral("Classe %1 non trouvée").arg(className);
}

QString UnknownMethod(const QString &method)
{
    return QStringLiteral("La méthode %1 n'existe pas").arg(method);
}

QString UnknownComponent(const QString &name)
{
    return QStringLiteral("Le composant %1 n'existe pas").arg(name);
}

QString DuplicateName(const QString &name)
{
    return QStringLiteral("Un composant nommé %1 existe déjà").arg(name);
}

QString FieldTypeMismatch(const QString &field, const QString &className)
{
    // The two-argument arg fills both places in one pass, so a "%2" inside the field's name stays
    // as it is. With chained calls the second would replace it too.
    return QStringLiteral("Le champ %1 n'est pas de la classe %2").arg(field, className);
}

QString ComponentWithoutField(const QString &component)
{
    return QStringLiteral("Le composant %1 n'a pas de champ publié").arg(component);
}

QString FieldWithoutComponent(const QString &field)
{
    return QStringLiteral("Le champ publié %1 n'a pas de composant").arg(field);
}

QString PictureUnreadable(const QString &file)
{
    return QStringLiteral("Image %1 illisible").arg(file);
}

QString DescriptionMissing(const QString &resource)
{
    return QStringLiteral("Ressource %1 introuvable").arg(resource);
}

QString DescriptionSyntax(int line, const QString &what)
{
    // The number goes in first, so the complaint's own text is never searched for a place to fill:
    // 12 and "nombre incorrect" give "Ligne 12 : nombre incorrect".
    return QStringLiteral("Ligne %1 : %2").arg(line).arg(what);
}

QString NotEnoughTimers()
{
    return QStringLiteral("Pas assez de timers disponibles");
}

QString ErrorReading(const QString &component, const QString &property, const QString &cause)
{
    // Joined rather than filled in, so a percent sign followed by a digit in the property or the
    // cause can't be taken for a place.
    return QStringLiteral("Erreur lors de la lecture de ") + component + QLatin1Char('.') +
           property + QStringLiteral(": ") + cause;
}

QString ApplicationErrorCaption()
{
    return QStringLiteral("Erreur d'application");
}

QString FatalStartup(const QString &className, const QString &module, quintptr offset)
{
    // Keeps the low 32 bits of the offset, as eight hexadecimal digits padded with zeros and in
    // capitals: 0x1a2b3c becomes "001A2B3C".
    const QString address =
        QStringLiteral("%1").arg(quint32(offset), 8, 16, QLatin1Char('0')).toUpper();
    return QStringLiteral("Exception ") + className + QStringLiteral(" dans le module ") + module +
           QStringLiteral(" à ") + address + QLatin1Char('.');
}

QString NotAnInteger(const QString &text)
{
    // The quotes belong to the text and show what would otherwise be invisible: a blank gives "'
    // '", an empty text "''".
    return QStringLiteral("'%1' n'est pas une valeur entière correcte").arg(text);
}

QString TextAfterEnd()
{
    return QStringLiteral("texte après la fin de la description");
}

QString ObjectExpected()
{
    return QStringLiteral("« object » attendu");
}

QString NameOrClassMissing()
{
    return QStringLiteral("nom ou classe manquant");
}

QString EndMissing()
{
    return QStringLiteral("« end » manquant");
}

QString PropertyNameExpected()
{
    return QStringLiteral("nom de propriété attendu");
}

QString ValueExpected()
{
    return QStringLiteral("valeur attendue");
}

QString UnterminatedString()
{
    return QStringLiteral("chaîne non terminée");
}

QString MalformedSet()
{
    return QStringLiteral("ensemble mal formé");
}

QString BadNumber()
{
    return QStringLiteral("nombre incorrect");
}

QString CharacterExpected(QChar expected)
{
    return QStringLiteral("« %1 » attendu").arg(expected);
}

QString EndOfLineExpected()
{
    return QStringLiteral("fin de ligne attendue");
}

QString NestingTooDeep(int maximum)
{
    return QStringLiteral("plus de %1 niveaux d'objets imbriqués").arg(maximum);
}

QString MenuRestore()
{
    // The letters of these six commands must stay distinct for a key to choose just one: R, D, T,
    // é, A and F. That is why "Réduire" is marked on its second letter.
    return QStringLiteral("&Restaurer");
}

QString MenuMove()
{
    return QStringLiteral("&Déplacer");
}

QString MenuSize()
{
    return QStringLiteral("&Taille");
}

QString MenuMinimize()
{
    return QStringLiteral("R&éduire");
}

QString MenuMaximize()
{
    return QStringLiteral("&Agrandir");
}

QString MenuClose()
{
    return QStringLiteral("&Fermer");
}

QString MenuUndo()
{
    // The edit menu's letters are A, R, u, C, o, S and t. "Couper" and "Coller" give up their C to
    // "Copier".
    return QStringLiteral("&Annuler");
}

QString MenuRedo()
{
    return QStringLiteral("&Rétablir");
}

QString MenuCut()
{
    return QStringLiteral("Co&uper");
}

QString MenuCopy()
{
    return QStringLiteral("&Copier");
}

QString MenuPaste()
{
    return QStringLiteral("C&oller");
}

QString MenuDelete()
{
    return QStringLiteral("&Supprimer");
}

QString MenuSelectAll()
{
    return QStringLiteral("Sélectionner &tout");
}

} // namespace PlatformTexts
