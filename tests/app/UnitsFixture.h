#pragma once

#include "FakeServices.h"
#include "PasswordDigest.h"
#include "Unit1.h"
#include "Unit2.h"

#include <QColor>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <memory>

// Both windows created from their real descriptions on fake services, in the
// regional layout and with the login password the test gives.
class UnitsFixture
{
public:
    explicit UnitsFixture(const QLocale &locale = QLocale(QLocale::German, QLocale::Germany),
                          const QByteArray &password = "0123456789");
    ~UnitsFixture();

    // A tick of one window's timer with the clock readings given, in order.
    void TickForm1(const QList<QDateTime> &readings);
    void TickForm2(const QList<QDateTime> &readings);
    void UseLocale(const QLocale &locale);
    void WriteSetting(const QByteArray &text) const;

    QTemporaryDir config;
    std::unique_ptr<TestApplication> test;

private:
    int TimerOf(const TForm &form) const;
};

// The form's component of that name, or null.
TComponent *Find(const TForm &form, const QString &name);
QDateTime At(int hour, int minute, int second, int msec = 0);
QColor Rendered(TForm &form, const QPoint &clientPoint);
