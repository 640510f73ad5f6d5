#pragma once

#include <QString>

// The failures that handlers, the window-description reader, the regional conversions and
// the password check raise. Each remembers where in the program it was raised, for the
// fatal start-up report.
class Exception
{
public:
    explicit Exception(const QString &message);
    virtual ~Exception() = default;

    const QString &Message() const { return message; }
    virtual QString ClassName() const { return QStringLiteral("Exception"); }
    // Code address of the raising site, relative to the start of the program's image.
    quintptr RaiseOffset() const;

private:
    QString message;
    const void *raiseAddress;
};

#define PROJECT1_EXCEPTION(Name)                                                                   \
    class Name : public Exception                                                                  \
    {                                                                                              \
    public:                                                                                        \
        using Exception::Exception;                                                                \
        QString ClassName() const override { return QStringLiteral(#Name); }                       \
    };

PROJECT1_EXCEPTION(EConvertError)
PROJECT1_EXCEPTION(EOutOfResources)
PROJECT1_EXCEPTION(EReadError)

#undef PROJECT1_EXCEPTION
