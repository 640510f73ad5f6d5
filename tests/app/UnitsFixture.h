#pragma once

#include "FakeServices.h"
#include "PasswordDigest.h"
#include "ShownPixel.h"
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
// regional layout and with the login password the test gives; the password is
// verified as the program does, and the verifications counted.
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
// What a layout table checks of a component: its class, its place, its font
// colour and its tab order, as one text ("TEdit 664,80 font 32768 tab 1"), so
// that a mismatch shows all of it. Fields that don't apply are 0 or -1.
QString Layout(const QString &className, const QPoint &place, int fontColor, int tabOrder);
QString LayoutOf(const TForm &form, const QString &name);
QDateTime At(int hour, int minute, int second, int msec = 0);
