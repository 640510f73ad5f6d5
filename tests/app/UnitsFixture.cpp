/*
 * Sets up the program's two windows for a test and takes them down again. The constructor first
 * prepares what the windows may read, namely the settings folder, the password digest and the
 * default locale, and only then creates the application and its forms. A tick loads the fake clock
 * and then fires the timer of one form. The free functions turn a form's components into texts
 * that a table can compare.
 */
#include "UnitsFixture.h"

UnitsFixture::UnitsFixture(const QLocale &locale, const QByteArray &password)
{
    // Both paths lead into the temporary folder, so that settings of the machine running the test
    // don't take part.
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    qputenv("XDG_CONFIG_DIRS", config.filePath(QStringLiteral("xdg")).toLocal8Bit());
    // The digest is made at the least cost the library allows, which keeps the set-up of each test
    // short.
    WriteSetting(
        "[General]\nAccessPasswordDigest=\"" +
        PasswordDigest::Make(password, {crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN}) +
        "\"\n");
    QLocale::setDefault(locale);
    test = std::make_unique<TestApplication>();
    test->verifier.verify = PasswordDigest::Verify;
    test->application.CreateForm(Form1);
    test->application.CreateForm(Form2);
}

UnitsFixture::~UnitsFixture()
{
    // The forms' global pointers are cleared only after the shutdown, and the locale is put back
    // so that the next fixture doesn't inherit it.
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
    // Changing the default locale sends no event by itself, so the application object is told
    // here, synchronously.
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
    // The readings must be in place before the timer fires, since its handler runs within Fire.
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

QString Layout(const QString &className, const QPoint &place, int fontColor, int tabOrder)
{
    return QStringLiteral("%1 %2,%3 font %4 tab %5")
        .arg(className)
        .arg(place.x())
        .arg(place.y())
        .arg(fontColor)
        .arg(tabOrder);
}

QString LayoutOf(const TForm &form, const QString &name)
{
    const TComponent *component = Find(form, name);
    if (!component)
        return QStringLiteral("no ") + name;
    const auto *control = dynamic_cast<const TControl *>(component);
    const auto *windowed = dynamic_cast<const TWinControl *>(component);
    // Only labels and windowed controls are asked for a font; other components report colour 0.
    // The colour is printed in decimal, so clGreen, 0x008000, reads 32768.
    const bool hasFont = dynamic_cast<const TLabel *>(component) || windowed;
    return Layout(component->ClassName(),
                  control ? QPoint(control->Left(), control->Top()) : QPoint(),
                  hasFont ? control->Font().Color() : 0, windowed ? windowed->TabOrder() : -1);
}

QDateTime At(int hour, int minute, int second, int msec)
{
    return QDateTime(QDate(2026, 12, 18), QTime(hour, minute, second, msec));
}
