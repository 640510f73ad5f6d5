/*
 * Checks which settings file supplies the access digest, which typed texts match it, and how a bad
 * setting is reported. Each row gets a new temporary folder with a user and a system file, written
 * before the PasswordCheck under test is asked. The tables cover three questions: the exactness of
 * the match, the order in which the sources are searched, and the failures that must stop the
 * search. Some rows take permissions away, and the clean-up after each row restores them before
 * the folder is removed.
 */
#include "PasswordCheck.h"
#include "PasswordDigest.h"
#include "components/Exception.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <optional>
#include <unistd.h>

namespace {

// The real cost matters only for the built-in digest; the others are made at the least.
QByteArray CheapDigest(const QByteArray &password)
{
    return PasswordDigest::Make(password, {crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN});
}

QByteArray Setting(const QByteArray &digest)
{
    // The quotes matter in an INI file read by QSettings: an Argon2 digest contains commas, and an
    // unquoted value with commas is read as a list.
    return "[General]\nAccessPasswordDigest=\"" + digest + "\"\n";
}

// Makes a well-formed digest of the sibling algorithm, to show that a valid Argon2 text of another
// variant is still refused.
QByteArray ArgonTwoIDigest(const QByteArray &password)
{
    // The size includes the closing NUL, and the conversion on return stops there, so the result
    // holds no padding.
    char digest[crypto_pwhash_STRBYTES];
    // Argon2i has a higher minimum of passes than Argon2id, hence its own constant for the cost.
    if (crypto_pwhash_str_alg(digest, password.constData(), password.size(),
                              crypto_pwhash_argon2i_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN,
                              crypto_pwhash_ALG_ARGON2I13) != 0)
        return {};
    return digest;
}

const QString UserPassword = QStringLiteral("user-secret");
const QString SystemPassword = QStringLiteral("system-secret");
const QString DemonstrationPassword = QStringLiteral("0123456789");
// A readable file without the key, for the rows in which the search has to go on to the next
// source.
const QByteArray OtherSettingsOnly = "[General]\nOther=1\n";

} // namespace

class tst_PasswordCheck : public QObject
{
    Q_OBJECT

public:
    // What stands at the user file's path: the text itself, a folder of that name, a file that
    // can't be read, or a file inside a folder that can't be entered.
    enum class UserForm
    {
        AsText,
        Folder,
        NoReadPermission,
        FolderNotSearchable
    };
    // Registers the enum with Qt's type system, so that it can be a column of a test table.
    Q_ENUM(UserForm)

private:
    // Optional so that each row can replace the folder: init makes it and cleanup destroys it,
    // which removes its contents from the disk.
    std::optional<QTemporaryDir> dir;

    QString UserFolder() const { return dir->filePath(QStringLiteral("user")); }
    QString UserFile() const { return UserFolder() + QStringLiteral("/Project1.conf"); }
    QString SystemFile() const { return dir->filePath(QStringLiteral("system/Project1.conf")); }
    // The order of the list is the order of precedence, the user's file first.
    PasswordCheck Check() const { return PasswordCheck({UserFile(), SystemFile()}); }

    // A null text leaves the file out.
    static bool Place(const QString &file, const QByteArray &text)
    {
        // Null and empty differ here: QByteArray() creates no file, while QByteArray("") creates
        // one of no length.
        if (text.isNull())
            return true;
        QFile out(file);
        // The folder must exist before the file can be opened. The file is closed when the
        // function returns, so a caller can change its permissions right after.
        return QDir().mkpath(QFileInfo(file).path()) && out.open(QIODevice::WriteOnly) &&
               out.write(text) == text.size();
    }

    bool PlaceUserFile(UserForm form, const QByteArray &text) const
    {
        switch (form) {
        case UserForm::AsText:
            return Place(UserFile(), text);
        case UserForm::Folder:
            // Creates a folder under the file's own name, so the path exists but can't be read as
            // a file.
            return QDir().mkpath(UserFile());
        case UserForm::NoReadPermission:
            // The text is written before the permission is taken away; in the other order the file
            // couldn't be filled as intended.
            return Place(UserFile(), text) &&
                   QFile::setPermissions(UserFile(), QFileDevice::WriteOwner);
        case UserForm::FolderNotSearchable:
            // With read permission alone the folder's names can be listed, but without the execute
            // permission no file in it can be reached.
            return Place(UserFile(), text) &&
                   QFile::setPermissions(UserFolder(), QFileDevice::ReadOwner);
        }
        return false;
    }

private slots:
    void init() { dir.emplace(); }

    void cleanup()
    {
        // Gives the temporary folder back its modes, so that it can be removed.
        QFile::setPermissions(UserFolder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                QFileDevice::ExeOwner);
        // Comes after the folder, since the file can't be reached until its folder can be searched
        // again. Where a row made no such file, the call merely fails and its result is ignored.
        QFile::setPermissions(UserFile(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        dir.reset();
    }

    void typedText_data()
    {
        QTest::addColumn<QByteArray>("password"); // as UTF-8, the way access-digest digests it
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("matches");

        const QByteArray digits = "0123456789";
        QTest::newRow("the password") << digits << QStringLiteral("0123456789") << true;
        QTest::newRow("empty") << digits << QString() << false;
        QTest::newRow("blank before") << digits << QStringLiteral(" 0123456789") << false;
        QTest::newRow("blank after") << digits << QStringLiteral("0123456789 ") << false;
        // As numbers this and the password would be equal; the check must compare texts.
        QTest::newRow("without the leading 0") << digits << QStringLiteral("123456789") << false;
        QTest::newRow("shorter") << digits << QStringLiteral("012345678") << false;
        QTest::newRow("longer") << digits << QStringLiteral("01234567890") << false;
        QTest::newRow("one digit changed") << digits << QStringLiteral("0123456780") << false;
        // A comparison that stopped at the first NUL, as C strings do, would accept this text.
        QTest::newRow("followed by a NUL")
            << digits << QStringLiteral("0123456789") + QChar(u'\0') << false;
        // Digits of other scripts have the same numeric values but other UTF-8 bytes, so neither
        // this row nor the next may match.
        QTest::newRow("Arabic-Indic digits") << digits << QStringLiteral("٠١٢٣٤٥٦٧٨٩") << false;
        QTest::newRow("full-width digits")
            << digits << QStringLiteral("０１２３４５６７８９") << false;
        // Ten characters repeated 100,000 times make a million. The beginning is right, so a check
        // that cut long input short would accept it.
        QTest::newRow("1 MB pasted, the password first")
            << digits << QStringLiteral("0123456789").repeated(100'000) << false;
        // Shows that the typed text is digested as UTF-8, as the stored one was.
        QTest::newRow("Arabic password")
            << QStringLiteral("كلمة السر").toUtf8() << QStringLiteral("كلمة السر") << true;
        QTest::newRow("letter case differs")
            << QByteArray("Secret") << QStringLiteral("secret") << false;
    }
    void typedText()
    {
        QFETCH(QByteArray, password);
        QFETCH(QString, typed);
        QFETCH(bool, matches);
        QVERIFY(Place(UserFile(), Setting(CheapDigest(password))));

        QCOMPARE(Check().Matches(typed), matches);
    }

    void source_data()
    {
        QTest::addColumn<QByteArray>("user"); // a null text: no file
        QTest::addColumn<QByteArray>("system");
        QTest::addColumn<QString>("password");

        const QByteArray user = Setting(CheapDigest(UserPassword.toUtf8()));
        const QByteArray system = Setting(CheapDigest(SystemPassword.toUtf8()));
        QTest::newRow("the user's file before the system's") << user << system << UserPassword;
        QTest::newRow("the system's file when the user has none")
            << QByteArray() << system << SystemPassword;
        QTest::newRow("the system's file when the user's lacks the key")
            << OtherSettingsOnly << system << SystemPassword;
        // The user's file holds a valid digest, but under a section other than General, so the
        // search passes on to the system's file.
        QTest::newRow("the key in another section does not count")
            << "[Window]\nAccessPasswordDigest=\"" + CheapDigest(UserPassword.toUtf8()) + "\"\n"
            << system << SystemPassword;
        // Without a section header the key counts as one of General. The missing quotes let the
        // digest's commas split the value, and it must match all the same.
        QTest::newRow("written by hand, unquoted")
            << "AccessPasswordDigest=" + CheapDigest(UserPassword.toUtf8()) + "\n"
            << system << UserPassword;
        QTest::newRow("the demonstration digest when no file is there")
            << QByteArray() << QByteArray() << DemonstrationPassword;
        // The system's file exists here but is empty, which counts as lacking the key and not as a
        // fault.
        QTest::newRow("the demonstration digest when no file holds the key")
            << OtherSettingsOnly << QByteArray("") << DemonstrationPassword;
    }
    void source()
    {
        QFETCH(QByteArray, user);
        QFETCH(QByteArray, system);
        QFETCH(QString, password);
        QVERIFY(Place(UserFile(), user));
        QVERIFY(Place(SystemFile(), system));

        const PasswordCheck check = Check();
        // Tries all three passwords, so a row fails when the expected one is refused and also when
        // one from another source is accepted.
        for (const QString &candidate : {UserPassword, SystemPassword, DemonstrationPassword})
            QVERIFY2(check.Matches(candidate) == (candidate == password), qPrintable(candidate));
        QCOMPARE(check.DemonstrationDigestInForce(), password == DemonstrationPassword);
    }

    void failure_data()
    {
        QTest::addColumn<UserForm>("userForm");
        QTest::addColumn<QByteArray>("user");
        QTest::addColumn<QByteArray>("system");
        QTest::addColumn<bool>("namesSystemFile");
        QTest::addColumn<QString>("fault");

        const QByteArray system = Setting(CheapDigest(SystemPassword.toUtf8()));
        const QByteArray user = Setting(CheapDigest(UserPassword.toUtf8()));
        const QString invalid = QStringLiteral("n'est pas une empreinte Argon2id valide");
        const QString unreadable = QStringLiteral("est illisible");
        // A key that is present but invalid ends the search. The valid digest in the system's file
        // must not take over, or a damaged setting would go unnoticed.
        QTest::newRow("not a digest, though the system's file has one")
            << UserForm::AsText << Setting("0123456789") << system << false << invalid;
        // An empty value still means that the key is there, so it is reported as invalid and not
        // passed over like a missing key.
        QTest::newRow("empty") << UserForm::AsText << QByteArray("AccessPasswordDigest=\n")
                               << system << false << invalid;
        QTest::newRow("an Argon2i digest, not Argon2id")
            << UserForm::AsText << Setting(ArgonTwoIDigest("0123456789")) << QByteArray() << false
            << invalid;
        // The user's file lacks the key, so the search reaches the system's file, and the message
        // must name that one. Dropping the last 50 characters leaves the start of the digest
        // intact but its end missing.
        QTest::newRow("in the system's file, a digest cut short")
            << UserForm::AsText << OtherSettingsOnly
            << Setting(CheapDigest("system-secret").chopped(50)) << true << invalid;
        // A path that exists but can't be read is a failure, unlike a file that isn't there, which
        // is passed over.
        QTest::newRow("a folder where the user's file should be")
            << UserForm::Folder << QByteArray() << system << false << unreadable;
        QTest::newRow("the user's file without read permission")
            << UserForm::NoReadPermission << user << system << false << unreadable;
        QTest::newRow("the user's folder can't be searched")
            << UserForm::FolderNotSearchable << user << system << false << unreadable;
    }
    void failure()
    {
        QFETCH(UserForm, userForm);
        QFETCH(QByteArray, user);
        QFETCH(QByteArray, system);
        QFETCH(bool, namesSystemFile);
        QFETCH(QString, fault);
        const bool byMode =
            userForm == UserForm::NoReadPermission || userForm == UserForm::FolderNotSearchable;
        // Permissions don't hold root back, so these rows would find a readable file and raise no
        // failure.
        if (byMode && geteuid() == 0)
            QSKIP("root reads files whatever their mode");
        QVERIFY(PlaceUserFile(userForm, user));
        QVERIFY(Place(SystemFile(), system));

        const QString message = QStringLiteral("Le réglage AccessPasswordDigest de %1 %2")
                                    .arg(namesSystemFile ? SystemFile() : UserFile(), fault);
        // Made outside the try block: the constructor must not throw, and the failure has to come
        // from Matches.
        const PasswordCheck check = Check();
        // The same object is asked three times, so the failure must be raised again on each call,
        // whichever password is tried, and with the same message.
        for (const QString &candidate : {UserPassword, SystemPassword, DemonstrationPassword}) {
            try {
                check.Matches(candidate);
                QFAIL(qPrintable(candidate + QStringLiteral(": no failure raised")));
            } catch (const Exception &failure) {
                QCOMPARE(failure.Message(), message);
            }
        }
        // A faulty setting doesn't count as a missing one, so the demonstration digest must not be
        // reported as in force.
        QVERIFY(!check.DemonstrationDigestInForce());
    }
};

QTEST_GUILESS_MAIN(tst_PasswordCheck)
#include "tst_PasswordCheck.moc"
