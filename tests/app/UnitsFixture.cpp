#include "UnitsFixture.h"

#include "qt/FormWindow.h"

#include <QTest>

UnitsFixture::UnitsFixture(const QLocale &locale, const QByteArray &password)
{
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    WriteSetting(
        "[General]\nAccessPasswordDigest=\"" +
        PasswordDigest::Make(password, {crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN}) +
        "\"\n");
    QLocale::setDefault(locale);
    test = std::make_unique<TestApplication>();
    test->application.CreateForm(Form1);
    test->application.CreateForm(Form2);
}

UnitsFixture::~UnitsFixture()
{
    test->application.Shutdown();
    Form1 = nullptr;
    Form2 = nullptr;
    QLocale::setDefault(QLocale::c());
}

void UnitsFixture::WriteSetting(const QByteArray &text) const
{
    QDir(config.path()).mkpath(QStringLiteral("Project1"));
    QFile file(config.filePath(QStringLiteral("Project1/Project1.conf")));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(text);
}

void UnitsFixture::UseLocale(const QLocale &locale)
{
    QLocale::setDefault(locale);
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
}

// The timers are started in creation order: the login window's first.
int UnitsFixture::TimerOf(const TForm &form) const
{
    const auto &timers = test->timers.All();
    auto it = timers.begin();
    if (&form == Form2)
        ++it;
    return it->first;
}

void UnitsFixture::TickForm1(const QList<QDateTime> &readings)
{
    test->clock.Set(readings);
    test->timers.Fire(TimerOf(*Form1));
}

void UnitsFixture::TickForm2(const QList<QDateTime> &readings)
{
    test->clock.Set(readings);
    test->timers.Fire(TimerOf(*Form2));
}

TComponent *Find(const TForm &form, const QString &name)
{
    for (TComponent *component : form.Components())
        if (component->Name() == name)
            return component;
    return nullptr;
}

QDateTime At(int hour, int minute, int second, int msec)
{
    return QDateTime(QDate(2026, 12, 18), QTime(hour, minute, second, msec));
}

QColor Rendered(TForm &form, const QPoint &clientPoint)
{
    if (!form.Visible()) {
        form.Show();
        if (!QTest::qWaitForWindowExposed(form.Handle()))
            return {};
    }
    return form.ClientWidget()->grab().toImage().pixelColor(clientPoint);
}
