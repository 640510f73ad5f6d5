#include "Command.h"
#include "LoginSession.h"
#include "PasswordEntry.h"
#include "Timeouts.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

namespace {

// The value of the desktop entry's StartupWMClass key; empty when it has none.
QString StartupWindowClass()
{
    QFile entry(QStringLiteral(DESKTOP_ENTRY_PATH));
    if (!entry.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    const QRegularExpression key(QStringLiteral("^StartupWMClass=(.*)$"),
                                 QRegularExpression::MultilineOption);
    return key.match(QString::fromUtf8(entry.readAll())).captured(1);
}

} // namespace

// A desktop ties the program's windows to its launcher by the class in their WM_CLASS, which
// the desktop entry names.
class tst_WindowClass : public QObject
{
    Q_OBJECT

private slots:
    void windowsCarryTheEntrysClass();

private:
    // The res_class of `window`'s WM_CLASS, the second of its two strings.
    static QString WindowClass(const LoginSession &session, const QString &window);
};

QString tst_WindowClass::WindowClass(const LoginSession &session, const QString &window)
{
    const CommandResult property =
        RunCommand(session.server.ClientEnvironment(), QStringLiteral("xprop"),
                   {QStringLiteral("-id"), window, QStringLiteral("WM_CLASS")}, Timeouts::Wait());
    if (!property.Succeeded())
        return property.Failure();
    const QRegularExpression value(QStringLiteral("= \"[^\"]*\", \"([^\"]*)\""));
    return value.match(QString::fromUtf8(property.output)).captured(1);
}

void tst_WindowClass::windowsCarryTheEntrysClass()
{
    const QString entryClass = StartupWindowClass();
    QVERIFY2(!entryClass.isEmpty(), "the desktop entry has no StartupWMClass");
    LoginSession session(WindowManager::None);
    QVERIFY2(session.Start(), qPrintable(session.Error()));
    QCOMPARE(WindowClass(session, session.program.WindowId()), entryClass);

    PasswordEntry entry(session);
    QVERIFY2(entry.Submit(PasswordEntry::DemonstrationPassword()), qPrintable(entry.Error()));
    const std::optional<QString> contentWindow = entry.WaitForContentWindow();
    QVERIFY2(contentWindow, qPrintable(entry.Error()));
    QCOMPARE(WindowClass(session, *contentWindow), entryClass);
}

QTEST_GUILESS_MAIN(tst_WindowClass)
#include "tst_WindowClass.moc"
