#pragma once

#include <QString>

// The platform's own texts, all of them: its failure messages, the reader's complaints,
// the system menu. They are in French, as the class library that it stands for speaks.
namespace PlatformTexts {

QString InvalidPropertyValue();
QString UnknownProperty(const QString &property);
QString UnknownClass(const QString &className);
QString UnknownMethod(const QString &method);
QString UnknownComponent(const QString &name);
QString DuplicateName(const QString &name);
QString FieldTypeMismatch(const QString &field, const QString &className);
QString ComponentWithoutField(const QString &component);
QString FieldWithoutComponent(const QString &field);
QString PictureUnreadable(const QString &file);
QString DescriptionMissing(const QString &resource);
QString DescriptionSyntax(int line, const QString &what);
QString NotEnoughTimers();
QString ErrorReading(const QString &component, const QString &property, const QString &cause);
QString ApplicationErrorCaption();
QString FatalStartup(const QString &className, const QString &module, quintptr offset);
QString NotAnInteger(const QString &text);

// What the description reader found wrong at a place in the text.
QString TextAfterEnd();
QString ObjectExpected();
QString NameOrClassMissing();
QString EndMissing();
QString PropertyNameExpected();
QString ValueExpected();
QString UnterminatedString();
QString MalformedSet();
QString BadNumber();
QString CharacterExpected(QChar expected);
QString EndOfLineExpected();
QString NestingTooDeep(int maximum);

// The system menu of a window, with the letters that choose its commands.
QString MenuRestore();
QString MenuMove();
QString MenuSize();
QString MenuMinimize();
QString MenuMaximize();
QString MenuClose();

// The context menu of an edit box.
QString MenuUndo();
QString MenuRedo();
QString MenuCut();
QString MenuCopy();
QString MenuPaste();
QString MenuDelete();
QString MenuSelectAll();

} // namespace PlatformTexts
