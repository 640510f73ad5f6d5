#pragma once

#include <QString>

// The platform's own messages. They are in French, as the rest of its texts.
namespace Messages {

QString InvalidPropertyValue();
QString UnknownProperty(const QString &property);
QString UnknownClass(const QString &className);
QString UnknownMethod(const QString &method);
QString DuplicateName(const QString &name);
QString FieldTypeMismatch(const QString &field, const QString &className);
QString PictureUnreadable(const QString &file);
QString DescriptionMissing(const QString &resource);
QString DescriptionSyntax(int line, const QString &what);
QString NotEnoughTimers();
QString ErrorReading(const QString &component, const QString &property, const QString &cause);
QString ApplicationErrorCaption();
QString FatalStartup(const QString &className, const QString &module, quintptr offset);

} // namespace Messages
