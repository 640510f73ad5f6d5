#include "Exception.h"
#include "FakeServices.h"
#include "PasswordCheck.h"
#include "PasswordDigest.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <future>
#include <optional>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// The real cost matters only for the built-in digest; the others are made at the least.
QByteArray CheapDigest(const QByteArray &password)
{
    return PasswordDigest::Make(password, {crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN});
}

QByteArray Setting(const QByteArray &digest)
{
    return "[General]\nAccessPasswordDigest=\"" + digest + "\"\n";
}

QByteArray ArgonTwoIDigest(const QByteArray &password)
{
    char digest[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(digest, password.constData(), password.size(),
                              crypto_pwhash_argon2i_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN,
                              crypto_pwhash_ALG_ARGON2I13) != 0)
        return {};
    return digest;
}

// The digest with other parameters: the cost is checked before any hash is made.
QByteArray WithParameters(QByteArray digest, const QByteArray &parameters)
{
    return digest.replace("$m=8,t=1,p=1$", "$" + parameters + "$");
}

// Bytes as from /dev/urandom, the same at each run; the first is a control character.
QByteArray Garbage(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    quint32 state = 20091;
    for (char &byte : bytes) {
        state = state * 1103515245 + 12345;
        byte = char(state >> 24);
    }
    return bytes;
}

// text, made size bytes long by a comment line at its end.
QByteArray Padded(const QByteArray &text, qsizetype size)
{
    const QByteArray start = text + "; ";
    return start + QByteArray(size - start.size() - 1, 'x') + '\n';
}

// What work returns, on a thread of its own, so that work blocked on a fifo fails the test
// instead of hanging it: past the deadline the fifo is opened for writing, which lets the work
// go on.
QString Bounded(const std::function<QString()> &work, const QString &fifo)
{
    using namespace std::chrono_literals;
    auto task = std::make_shared<std::packaged_task<QString()>>(work);
    std::future<QString> result = task->get_future();
    std::thread([task] { (*task)(); }).detach();
    if (result.wait_for(5s) == std::future_status::ready)
        return result.get();
    for (int tries = 0; tries < 100 && result.wait_for(100ms) != std::future_status::ready;
         ++tries) {
        const int fd = open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0)
            close(fd);
    }
    return QStringLiteral("(blocked for 5 s)");
}

// How a check ends: the message of the failure it raises, or a text in parentheses.
QString Outcome(const PasswordCheck &check, const QString &typed, const QString &fifo)
{
    return Bounded(
        [check, typed] {
            try {
                return check.Matches(typed) ? QStringLiteral("(matches)")
                                            : QStringLiteral("(wrong)");
            } catch (const Exception &failure) {
                return failure.Message();
            }
        },
        fifo);
}

QString StartupNotice(const PasswordCheck &check, const QString &fifo)
{
    return Bounded([check] { return check.StartupNotice().value_or(QStringLiteral("(none)")); },
                   fifo);
}

const QString UserPassword = QStringLiteral("user-secret");
const QString SystemPassword = QStringLiteral("system-secret");
const QString DemonstrationPassword = QStringLiteral("0123456789");
const QString HerePassword = QStringLiteral("here-secret");
const QString FirstPassword = QStringLiteral("first-secret");
const QString SecondPassword = QStringLiteral("second-secret");
const QByteArray OtherSettingsOnly = "[General]\nOther=1\n";
const QString DemonstrationNotice =
    QStringLiteral("Project1: no AccessPasswordDigest is set; the demonstration password is in "
                   "force. Set your own with access-digest --write.");
// In a table of files: a symbolic link to nothing in the file's place.
const QByteArray LinkToNothing = "(a symbolic link to nothing)";
// A settings file in the place of the file's folder, as "cp Project1.conf /etc/xdg/Project1"
// leaves it when the folder is missing; a symbolic link to nothing there.
const QByteArray FileInFolderPlace = "(a file in the folder's place)";
const QByteArray LinkToNothingInFolderPlace = "(a symbolic link to nothing in the folder's place)";

} // namespace

class tst_PasswordCheck : public QObject
{
    Q_OBJECT

public:
    enum class UserForm
    {
        AsText,
        Folder,
        NoReadPermission,
        FolderNotSearchable,
        Fifo,
        LinkToDevZero,
        LinkToNothing
    };
    Q_ENUM(UserForm)

private:
    std::optional<QTemporaryDir> dir;

    QString UserFolder() const { return dir->filePath(QStringLiteral("user")); }
    QString UserFile() const { return UserFolder() + QStringLiteral("/Project1.conf"); }
    QString SystemFile() const { return dir->filePath(QStringLiteral("system/Project1.conf")); }
    PasswordCheck Check() const { return PasswordCheck({UserFile(), {SystemFile()}}); }

    // A null text leaves the file out.
    bool Place(const QString &file, const QByteArray &text) const
    {
        if (text.isNull())
            return true;
        if (text == LinkToNothing)
            return QDir().mkpath(QFileInfo(file).path()) &&
                   QFile::link(dir->filePath(QStringLiteral("gone.conf")), file);
        const QString folder = QFileInfo(file).path();
        if (text == FileInFolderPlace)
            return Place(folder, OtherSettingsOnly);
        if (text == LinkToNothingInFolderPlace)
            return QDir().mkpath(QFileInfo(folder).path()) &&
                   QFile::link(dir->filePath(QStringLiteral("gone")), folder);
        QFile out(file);
        return QDir().mkpath(QFileInfo(file).path()) && out.open(QIODevice::WriteOnly) &&
               out.write(text) == text.size();
    }

    bool PlaceUserFile(UserForm form, const QByteArray &text) const
    {
        switch (form) {
        case UserForm::AsText:
            return Place(UserFile(), text);
        case UserForm::Folder:
            return QDir().mkpath(UserFile());
        case UserForm::NoReadPermission:
            return Place(UserFile(), text) &&
                   QFile::setPermissions(UserFile(), QFileDevice::WriteOwner);
        case UserForm::FolderNotSearchable:
            return Place(UserFile(), text) &&
                   QFile::setPermissions(UserFolder(), QFileDevice::ReadOwner);
        case UserForm::Fifo:
            return QDir().mkpath(UserFolder()) &&
                   mkfifo(QFile::encodeName(UserFile()).constData(), 0600) == 0;
        case UserForm::LinkToDevZero:
            return QDir().mkpath(UserFolder()) &&
                   QFile::link(QStringLiteral("/dev/zero"), UserFile());
        case UserForm::LinkToNothing:
            return QDir().mkpath(UserFolder()) &&
                   QFile::link(dir->filePath(QStringLiteral("gone.conf")), UserFile());
        }
        return false;
    }

    // The user's settings under "home", the system's along configDirs, where "@" stands for the
    // temporary folder, which becomes the current one.
    void UseConfigDirs(QByteArray configDirs) const
    {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir->filePath(QStringLiteral("home"))));
        qputenv("XDG_CONFIG_DIRS", configDirs.replace('@', QFile::encodeName(dir->path())));
        QDir::setCurrent(dir->path());
    }

private slots:
    void init() { dir.emplace(); }

    void cleanup()
    {
        // Gives the temporary folder back its modes, so that it can be removed.
        QFile::setPermissions(UserFolder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                QFileDevice::ExeOwner);
        QFile::setPermissions(UserFile(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QDir::setCurrent(QDir::rootPath());
        qunsetenv("XDG_CONFIG_HOME");
        qunsetenv("XDG_CONFIG_DIRS");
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
        QTest::newRow("without the leading 0") << digits << QStringLiteral("123456789") << false;
        QTest::newRow("shorter") << digits << QStringLiteral("012345678") << false;
        QTest::newRow("longer") << digits << QStringLiteral("01234567890") << false;
        QTest::newRow("one digit changed") << digits << QStringLiteral("0123456780") << false;
        QTest::newRow("followed by a NUL")
            << digits << QStringLiteral("0123456789") + QChar(u'\0') << false;
        QTest::newRow("Arabic-Indic digits") << digits << QStringLiteral("٠١٢٣٤٥٦٧٨٩") << false;
        QTest::newRow("full-width digits")
            << digits << QStringLiteral("０１２３４５６７８９") << false;
        QTest::newRow("1 MB pasted, the password first")
            << digits << QStringLiteral("0123456789").repeated(100'000) << false;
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

    // Only the last answer is kept: another text is verified again.
    void answerKeptForTheSameTextOnly()
    {
        CountingVerifier verifier;
        verifier.verify = PasswordDigest::Verify;
        QVERIFY(Place(UserFile(), Setting(CheapDigest(UserPassword.toUtf8()))));
        const PasswordCheck check({UserFile(), {SystemFile()}}, verifier);
        QVERIFY(check.Matches(UserPassword));
        QVERIFY(check.Matches(UserPassword));
        QCOMPARE(verifier.Verifications(), 1);
        QVERIFY(!check.Matches(SystemPassword));
        QVERIFY(!check.Matches(SystemPassword));
        QCOMPARE(verifier.Verifications(), 2);
        QVERIFY(check.Matches(UserPassword));
        QCOMPARE(verifier.Verifications(), 3);
    }

    // The file is replaced while the check verifies, as access-digest --write or a synced home
    // folder may do during a click, or after the first question when that one verified nothing.
    // The check keeps the digest it read first, or its failure, for every later question, about
    // any text; a new check reads the new file.
    void oneReadingPerCheck_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("otherAnswer"); // to SystemPassword
        QTest::addColumn<QString>("newCheckAnswer");

        const QByteArray user = Setting(CheapDigest(UserPassword.toUtf8()));
        const QByteArray system = Setting(CheapDigest(SystemPassword.toUtf8()));
        const QByteArray damaged = "[General\n" + user;
        const QString matches = QStringLiteral("(matches)");
        const QString wrong = QStringLiteral("(wrong)");
        const QString failure =
            QStringLiteral("Le réglage AccessPasswordDigest de %1 est illisible "
                           ": la ligne 1 n'est ni un réglage, ni un titre de "
                           "section, ni un commentaire");
        QTest::newRow("the right digest, then another")
            << user << system << UserPassword << matches << wrong << wrong;
        QTest::newRow("another digest, then the right one")
            << system << user << UserPassword << wrong << matches << matches;
        QTest::newRow("the right digest, then a damaged file")
            << user << damaged << UserPassword << matches << wrong << failure;
        QTest::newRow("a damaged file, then the right digest")
            << damaged << user << UserPassword << failure << failure << matches;
        QTest::newRow("no digest, then the user's own")
            << OtherSettingsOnly << user << DemonstrationPassword << matches << wrong << wrong;
    }
    void oneReadingPerCheck()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        QFETCH(QString, typed);
        QFETCH(QString, answer);
        QFETCH(QString, otherAnswer);
        QFETCH(QString, newCheckAnswer);
        answer = answer.arg(UserFile());
        otherAnswer = otherAnswer.arg(UserFile());
        newCheckAnswer = newCheckAnswer.arg(UserFile());
        QVERIFY(Place(UserFile(), before));
        bool replaced = false;
        const auto replace = [&] {
            replaced = replaced || Place(UserFile(), after);
        };
        CountingVerifier verifier;
        verifier.verify = [&](const QByteArray &digest, QByteArrayView password) {
            replace();
            return PasswordDigest::Verify(digest, password);
        };
        const auto answerOf = [](const PasswordCheck &check, const QString &text) {
            try {
                return check.Matches(text) ? QStringLiteral("(matches)")
                                           : QStringLiteral("(wrong)");
            } catch (const Exception &failure) {
                return failure.Message();
            }
        };

        const PasswordCheck check({UserFile(), {SystemFile()}}, verifier);
        QCOMPARE(answerOf(check, typed), answer);
        replace();
        QVERIFY(replaced);
        QCOMPARE(answerOf(check, typed), answer);
        QCOMPARE(answerOf(check, SystemPassword), otherAnswer);
        QCOMPARE(answerOf(check, typed), answer);
        QCOMPARE(answerOf(PasswordCheck({UserFile(), {SystemFile()}}, verifier), typed),
                 newCheckAnswer);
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
        QTest::newRow("the key in another section does not count")
            << "[Window]\nAccessPasswordDigest=\"" + CheapDigest(UserPassword.toUtf8()) + "\"\n"
            << system << SystemPassword;
        QTest::newRow("written by hand, unquoted")
            << "AccessPasswordDigest=" + CheapDigest(UserPassword.toUtf8()) + "\n"
            << system << UserPassword;
        QTest::newRow("written by hand: a byte-order mark, comments, CR LF, sections")
            << "\xEF\xBB\xBF; mine\r\n# also mine\r\n[Window]\r\nWidth=10\r\n\r\n[General]\r\n"
               "  AccessPasswordDigest = \"" +
                   CheapDigest(UserPassword.toUtf8()) + "\"\r\n"
            << system << UserPassword;
        QTest::newRow("a file of 64 KiB") << Padded(user, 64 * 1024) << system << UserPassword;
        QTest::newRow("keys unlike it, and a near miss in another section, give way")
            << QByteArray("AccessPasswordDigestOld=1\nPasswordDigest=2\nAccessPassword=3\n"
                          "[Window]\naccesspassworddigest=4\n[Generic]\nWidth=5\n")
            << system << SystemPassword;
        QTest::newRow("the demonstration digest when no file is there")
            << QByteArray() << QByteArray() << DemonstrationPassword;
        QTest::newRow("the demonstration digest when no file holds the key")
            << OtherSettingsOnly << OtherSettingsOnly << DemonstrationPassword;
    }
    void source()
    {
        QFETCH(QByteArray, user);
        QFETCH(QByteArray, system);
        QFETCH(QString, password);
        QVERIFY(Place(UserFile(), user));
        QVERIFY(Place(SystemFile(), system));

        const PasswordCheck check = Check();
        for (const QString &candidate : {UserPassword, SystemPassword, DemonstrationPassword})
            QVERIFY2(check.Matches(candidate) == (candidate == password), qPrintable(candidate));
        QCOMPARE(check.StartupNotice(), password == DemonstrationPassword
                                            ? std::optional(DemonstrationNotice)
                                            : std::nullopt);
    }

    void failure_data()
    {
        QTest::addColumn<UserForm>("userForm");
        QTest::addColumn<QByteArray>("user");
        QTest::addColumn<QByteArray>("system");
        QTest::addColumn<bool>("namesSystemFile");
        QTest::addColumn<QString>("fault");

        const QByteArray userDigest = CheapDigest(UserPassword.toUtf8());
        const QByteArray system = Setting(CheapDigest(SystemPassword.toUtf8()));
        const QByteArray user = Setting(userDigest);
        const QString invalid = QStringLiteral("n'est pas une empreinte Argon2id valide");
        const QString denied =
            QStringLiteral("est illisible : ") + QString::fromLocal8Bit(std::strerror(EACCES));
        const QString notRegular =
            QStringLiteral("est illisible : ce n'est pas un fichier ordinaire");
        const QString notText = QStringLiteral("est illisible : la ligne 1 n'est pas du texte");
        const QString empty = QStringLiteral("est illisible : le fichier est vide");
        const QString tooDear = QStringLiteral("demande plus de 256 Mio de mémoire ou plus de 3 "
                                               "passes pour être vérifié");
        QTest::newRow("not a digest, though the system's file has one")
            << UserForm::AsText << Setting("0123456789") << system << false << invalid;
        QTest::newRow("empty") << UserForm::AsText << QByteArray("AccessPasswordDigest=\n")
                               << system << false << invalid;
        QTest::newRow("an Argon2i digest, not Argon2id")
            << UserForm::AsText << Setting(ArgonTwoIDigest("0123456789")) << QByteArray() << false
            << invalid;
        QTest::newRow("in the system's file, a digest cut short")
            << UserForm::AsText << OtherSettingsOnly
            << Setting(CheapDigest("system-secret").chopped(50)) << true << invalid;
        QTest::newRow("a write cut short in the digest")
            << UserForm::AsText << "[General]\nAccessPasswordDigest=\"" + userDigest.first(40)
            << system << false << invalid;
        QTest::newRow("a memory cost over 256 MiB")
            << UserForm::AsText << Setting(WithParameters(userDigest, "m=262145,t=1,p=1")) << system
            << false << tooDear;
        QTest::newRow("600 passes over 64 MiB")
            << UserForm::AsText << Setting(WithParameters(userDigest, "m=65536,t=600,p=1"))
            << system << false << tooDear;
        QTest::newRow("8 KiB of binary garbage")
            << UserForm::AsText << Garbage(8 * 1024) << system << false << notText;
        QTest::newRow("a section header without its ]")
            << UserForm::AsText << "; Project1\n[Section\n" + user << system << false
            << QStringLiteral("est illisible : la ligne 2 n'est ni un réglage, ni un titre de "
                              "section, ni un commentaire");
        QTest::newRow("a comment not in UTF-8")
            << UserForm::AsText << "; caf\xe9\n" + user << system << false << notText;
        QTest::newRow("a NUL") << UserForm::AsText << QByteArray("; a\0b\n", 6) + user << system
                               << false << notText;
        QTest::newRow("the digest twice")
            << UserForm::AsText << user + "AccessPasswordDigest=" + userDigest + "\n"
            << system << false
            << QStringLiteral("est illisible : il y figure deux fois, aux lignes 2 et 3");
        const auto nearMiss = [&](const QByteArray &key) -> QByteArray {
            return key + "=\"" + userDigest + "\"\n";
        };
        const QString keyNearMiss =
            QStringLiteral("est illisible : la clé « %1 » de la ligne %2 semble vouloir dire "
                           "AccessPasswordDigest");
        const QString headerNearMiss =
            QStringLiteral("est illisible : la ligne 2 le met sous le titre « %1 » de la ligne 1, "
                           "qui semble vouloir dire [General]");
        QTest::newRow("a second byte-order mark")
            << UserForm::AsText
            << "\xEF\xBB\xBF" + nearMiss("\xEF\xBB\xBF"
                                         "AccessPasswordDigest")
            << system << false << keyNearMiss.arg("<U+FEFF>AccessPasswordDigest").arg(1);
        QTest::newRow("a zero-width space in the key")
            << UserForm::AsText << "[General]\n" + nearMiss("Access\u200BPasswordDigest") << system
            << false << keyNearMiss.arg("Access<U+200B>PasswordDigest").arg(2);
        QTest::newRow("a soft hyphen in the key")
            << UserForm::AsText << nearMiss("Access\u00ADPasswordDigest") << system << false
            << keyNearMiss.arg("Access<U+00AD>PasswordDigest").arg(1);
        QTest::newRow("a no-break space before =")
            << UserForm::AsText << nearMiss("AccessPasswordDigest\u00A0") << system << false
            << keyNearMiss.arg("AccessPasswordDigest<U+00A0>").arg(1);
        QTest::newRow("spaces between the words")
            << UserForm::AsText << nearMiss("Access Password Digest") << system << false
            << keyNearMiss.arg("Access Password Digest").arg(1);
        QTest::newRow("in lower case")
            << UserForm::AsText << nearMiss("accesspassworddigest") << system << false
            << keyNearMiss.arg("accesspassworddigest").arg(1);
        QTest::newRow("a letter left out")
            << UserForm::AsText << nearMiss("AccessPasswordDigst") << system << false
            << keyNearMiss.arg("AccessPasswordDigst").arg(1);
        QTest::newRow("two letters swapped")
            << UserForm::AsText << nearMiss("AccessPasswrodDigest") << system << false
            << keyNearMiss.arg("AccessPasswrodDigest").arg(1);
        QTest::newRow("a Cyrillic A")
            << UserForm::AsText << nearMiss("\u0410ccessPasswordDigest") << system << false
            << keyNearMiss.arg(QStringLiteral("\u0410ccessPasswordDigest")).arg(1);
        QTest::newRow("a near miss after the key itself")
            << UserForm::AsText << user + nearMiss("AccessPasswordDigest\u200B") << system << false
            << keyNearMiss.arg("AccessPasswordDigest<U+200B>").arg(3);
        QTest::newRow("the key under [general]")
            << UserForm::AsText << "[general]\n" + nearMiss("AccessPasswordDigest") << system
            << false << headerNearMiss.arg("[general]");
        QTest::newRow("a misspelt key under a misspelt header")
            << UserForm::AsText << "[Genral]\n" + nearMiss("AccessPasswordDigst") << system << false
            << headerNearMiss.arg("[Genral]");
        QTest::newRow("the key under a header with a zero-width space")
            << UserForm::AsText << "[Gen\u200Beral]\n" + nearMiss("AccessPasswordDigest") << system
            << false << headerNearMiss.arg("[Gen<U+200B>eral]");
        QTest::newRow("an empty file, though the system's has a digest")
            << UserForm::AsText << QByteArray("") << system << false << empty;
        QTest::newRow("blank lines only")
            << UserForm::AsText << QByteArray("\n \t\r\n\n") << system << false << empty;
        QTest::newRow("a file of 64 KiB and a byte")
            << UserForm::AsText << Padded(user, 64 * 1024 + 1) << system << false
            << QStringLiteral("est illisible : le fichier dépasse 64 Kio");
        QTest::newRow("a folder where the user's file should be")
            << UserForm::Folder << QByteArray() << system << false << notRegular;
        QTest::newRow("a fifo where the user's file should be")
            << UserForm::Fifo << QByteArray() << system << false << notRegular;
        QTest::newRow("a symbolic link to /dev/zero")
            << UserForm::LinkToDevZero << QByteArray() << system << false << notRegular;
        QTest::newRow("a symbolic link to nothing")
            << UserForm::LinkToNothing << QByteArray() << system << false
            << QStringLiteral("est illisible : c'est un lien symbolique vers un fichier absent");
        QTest::newRow("a file where the user's folder should be")
            << UserForm::AsText << FileInFolderPlace << system << false
            << QStringLiteral("est illisible : ") + QString::fromLocal8Bit(std::strerror(ENOTDIR));
        QTest::newRow("a symbolic link to nothing where the user's folder should be")
            << UserForm::AsText << LinkToNothingInFolderPlace << system << false
            << QStringLiteral("est illisible : son dossier @ est un lien symbolique vers un "
                              "dossier absent");
        QTest::newRow("the user's file without read permission")
            << UserForm::NoReadPermission << user << system << false << denied;
        QTest::newRow("the user's folder can't be searched")
            << UserForm::FolderNotSearchable << user << system << false << denied;
    }
    // Start-up reads the files first, as the program does; every check after it, the same one
    // twice on the unchanged file too, must fail alike.
    void failure()
    {
        QFETCH(UserForm, userForm);
        QFETCH(QByteArray, user);
        QFETCH(QByteArray, system);
        QFETCH(bool, namesSystemFile);
        QFETCH(QString, fault);
        const bool byMode =
            userForm == UserForm::NoReadPermission || userForm == UserForm::FolderNotSearchable;
        if (byMode && geteuid() == 0)
            QSKIP("root reads files whatever their mode");
        QVERIFY(PlaceUserFile(userForm, user));
        QVERIFY(Place(SystemFile(), system));

        const QString message =
            QStringLiteral("Le réglage AccessPasswordDigest de %1 %2")
                .arg(namesSystemFile ? SystemFile() : UserFile(), fault.replace('@', UserFolder()));
        const PasswordCheck check = Check();
        QCOMPARE(StartupNotice(check, UserFile()),
                 QStringLiteral("Project1: %1. Aucun mot de passe n'est accepté.").arg(message));
        for (const QString &candidate :
             {UserPassword, UserPassword, SystemPassword, DemonstrationPassword})
            QCOMPARE(Outcome(check, candidate, UserFile()), message);
    }

    // The current folder is the temporary one, and its own Project1/Project1.conf holds the
    // "here" password: "." or an empty entry taken as a folder would find it, and a relative
    // "first" the first folder's file.
    void configDirs_data()
    {
        QTest::addColumn<QByteArray>("configDirs");
        QTest::addColumn<QByteArray>("user"); // a null text: no file
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<QByteArray>("second");
        QTest::addColumn<QString>("password");    // null: none matches
        QTest::addColumn<QString>("failingFile"); // under the temporary folder
        QTest::addColumn<QString>("fault");

        const QByteArray none;
        const QByteArray user = Setting(CheapDigest(UserPassword.toUtf8()));
        const QByteArray first = Setting(CheapDigest(FirstPassword.toUtf8()));
        const QByteArray second = Setting(CheapDigest(SecondPassword.toUtf8()));
        const QByteArray both = "@/first:@/second";
        const QString firstFile = QStringLiteral("first/Project1/Project1.conf");
        QTest::newRow("the first folder's file before the second's")
            << both << none << first << second << FirstPassword << QString() << QString();
        QTest::newRow("a folder without the file gives way")
            << both << none << none << second << SecondPassword << QString() << QString();
        QTest::newRow("a file without the key gives way")
            << both << none << OtherSettingsOnly << second << SecondPassword << QString()
            << QString();
        QTest::newRow("the user's file before them all")
            << both << user << first << second << UserPassword << QString() << QString();
        QTest::newRow("empty entries skipped")
            << QByteArray("::@/second:") << none << first << second << SecondPassword << QString()
            << QString();
        QTest::newRow("relative entries skipped")
            << QByteArray("first:.:@/second") << none << first << second << SecondPassword
            << QString() << QString();
        QTest::newRow("the demonstration password when no folder has the file")
            << both << none << none << none << DemonstrationPassword << QString() << QString();
        QTest::newRow("a damaged file in the first folder, though the second has a digest")
            << both << none << QByteArray("; caf\xe9\n") + first << second << QString() << firstFile
            << QStringLiteral("est illisible : la ligne 1 n'est pas du texte");
        QTest::newRow("a symbolic link to nothing in the first folder")
            << both << none << LinkToNothing << second << QString() << firstFile
            << QStringLiteral("est illisible : c'est un lien symbolique vers un fichier absent");
        QTest::newRow("a file named Project1 in the first folder, though the second has a digest")
            << both << none << FileInFolderPlace << second << QString() << firstFile
            << QStringLiteral("est illisible : ") + QString::fromLocal8Bit(std::strerror(ENOTDIR));
        QTest::newRow("a symbolic link to nothing as the first folder's Project1")
            << both << none << LinkToNothingInFolderPlace << second << QString() << firstFile
            << QStringLiteral("est illisible : son dossier @/first/Project1 est un lien "
                              "symbolique vers un dossier absent");
        QTest::newRow("a near-miss key in the first folder, though the second has a digest")
            << both << none << QByteArray("AccessPasswordDigst=\"\"\n") << second << QString()
            << firstFile
            << QStringLiteral("est illisible : la clé « AccessPasswordDigst » de la ligne 1 "
                              "semble vouloir dire AccessPasswordDigest");
        QTest::newRow("an unusable digest in the first folder")
            << both << none << Setting("0123456789") << second << QString() << firstFile
            << QStringLiteral("n'est pas une empreinte Argon2id valide");
    }
    void configDirs()
    {
        QFETCH(QByteArray, configDirs);
        QFETCH(QByteArray, user);
        QFETCH(QByteArray, first);
        QFETCH(QByteArray, second);
        QFETCH(QString, password);
        QFETCH(QString, failingFile);
        QFETCH(QString, fault);
        UseConfigDirs(configDirs);
        QVERIFY(Place(dir->filePath(QStringLiteral("home/Project1/Project1.conf")), user));
        QVERIFY(Place(dir->filePath(QStringLiteral("Project1/Project1.conf")),
                      Setting(CheapDigest(HerePassword.toUtf8()))));
        QVERIFY(Place(dir->filePath(QStringLiteral("first/Project1/Project1.conf")), first));
        QVERIFY(Place(dir->filePath(QStringLiteral("second/Project1/Project1.conf")), second));

        const PasswordCheck check;
        const QString failure =
            QStringLiteral("Le réglage AccessPasswordDigest de %1 %2")
                .arg(dir->filePath(failingFile), fault.replace('@', dir->path()));
        for (const QString &candidate :
             {UserPassword, HerePassword, FirstPassword, SecondPassword, DemonstrationPassword}) {
            const QString outcome = Outcome(check, candidate, QString());
            if (!failingFile.isEmpty())
                QCOMPARE(outcome, failure);
            else
                QCOMPARE(outcome, candidate == password ? QStringLiteral("(matches)")
                                                        : QStringLiteral("(wrong)"));
        }
    }

    // Which folder holds the system's file is found by each check, as the file is read then.
    void configDirsLookedUpAtEachCheck()
    {
        UseConfigDirs("@/first:@/second");
        QVERIFY(Place(dir->filePath(QStringLiteral("second/Project1/Project1.conf")),
                      Setting(CheapDigest(SecondPassword.toUtf8()))));
        QVERIFY(PasswordCheck().Matches(SecondPassword));

        QVERIFY(Place(dir->filePath(QStringLiteral("first/Project1/Project1.conf")),
                      Setting(CheapDigest(FirstPassword.toUtf8()))));
        QVERIFY(PasswordCheck().Matches(FirstPassword));
        QVERIFY(!PasswordCheck().Matches(SecondPassword));
    }
};

QTEST_GUILESS_MAIN(tst_PasswordCheck)
#include "tst_PasswordCheck.moc"
