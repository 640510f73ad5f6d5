/*
 * Runs the access-digest executable as a child process and checks its exit code, both output
 * streams and the files it leaves behind. A new temporary folder serves each test row as the
 * tool's home, configuration and current folder. Many tests go through Run, which pipes a password
 * in and returns an Outcome; those about terminals, endless input and signals call Start
 * themselves, as they have to act while the tool is running. Printed digests are judged by
 * PasswordDigest and written settings files by PasswordCheck, so the tool's output is held against
 * code that reads it.
 */
#include "FolderWatch.h"
#include "PasswordCheck.h"
#include "PasswordDigest.h"
#include "PseudoTerminal.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// In milliseconds, so 30 seconds. It bounds one wait, not a whole test: WaitForPrompt begins a new
// one for every read.
constexpr int Deadline = 30'000;

// In a table of settings files: a file in the place of the settings file's folder, as
// "cp Project1.conf ~/.config/Project1" leaves it when the folder is missing; a symbolic link to
// nothing there.
const QByteArray FileInFolderPlace = "(a file in the folder's place)";
// writeRefused compares both markers by content before it would store the bytes as a settings
// file, so no row can use these exact texts as real file content.
const QByteArray LinkToNothingInFolderPlace = "(a symbolic link to nothing in the folder's place)";

struct Outcome
{
    // Run puts -1 here, with both streams empty, when the tool didn't start, overran the deadline
    // or was ended by a signal. A normal exit gives 0 to 255, so -1 fails every comparison with an
    // expected code.
    int exitCode;
    QByteArray out;
    QByteArray err;
};

// The permission bits with setuid, setgid and sticky, of what a symbolic link leads to if path is
// one. On failure the result has bits set outside 07777, so a file that isn't there can't equal an
// expected mode.
mode_t Mode(const QString &path)
{
    struct stat status
    {};
    if (stat(QFile::encodeName(path).constData(), &status) != 0)
        return mode_t(-1);
    // Cuts off the file type: a regular file's 0100600 becomes 0600.
    return status.st_mode & 07777;
}

// The single line that access-digest prints, without its newline; empty when it printed
// anything else.
QByteArray DigestPrinted(const QByteArray &out)
{
    // Both conditions are needed: "x\ny\n" ends in a newline but holds two, and "x" holds none.
    // The empty result then fails the check that follows, as it is no digest.
    if (!out.endsWith('\n') || out.count('\n') != 1)
        return {};
    return out.chopped(1);
}

// Whether digest is Argon2id and costs no less than libsodium's interactive limits.
bool CostsEnough(const QByteArray &digest)
{
    // Anchored at the start only: the salt and the hash after the last $ are left to
    // PasswordDigest::Verify. Being static, the expression is compiled once for all rows.
    static const QRegularExpression parameters(
        QStringLiteral(R"(^\$argon2id\$v=19\$m=(\d+),t=(\d+),p=1\$)"));
    const QRegularExpressionMatch match = parameters.match(QString::fromLatin1(digest));
    // The m parameter counts KiB while libsodium's limit counts bytes, hence the factor: m=65536
    // gives 67108864 bytes, which just meets the interactive limit of 64 MiB.
    return match.hasMatch() &&
           match.captured(1).toULongLong() * 1024 >= crypto_pwhash_MEMLIMIT_INTERACTIVE &&
           match.captured(2).toULongLong() >= crypto_pwhash_OPSLIMIT_INTERACTIVE;
}

// Collects standard error in prompts until it holds prompt; false when nothing more comes in time.
// The caller keeps prompts between calls, because one read may bring half a prompt or more than
// one. Old text stays in it, so waiting a second time for the same words would return at once. The
// process's read channel must be standard error, as waitForReadyRead heeds only the current
// channel.
bool WaitForPrompt(QProcess &process, QByteArray &prompts, const QByteArray &prompt)
{
    while (!prompts.contains(prompt)) {
        if (!process.waitForReadyRead(Deadline))
            return false;
        prompts += process.readAllStandardError();
    }
    return true;
}

} // namespace

class tst_AccessDigest : public QObject
{
    Q_OBJECT

    std::optional<QTemporaryDir> dir;
    // The tool's XDG_CONFIG_DIRS.
    QString configDirs;

    // Nothing creates this folder in advance, so tests can take its absence after a run as proof
    // that the tool wrote no settings for the user.
    QString ConfigHome() const { return dir->filePath(QStringLiteral("config")); }
    QString UserFile() const { return ConfigHome() + QStringLiteral("/Project1/Project1.conf"); }
    // Opening for writing empties a file that is there already, which signalDuringTheWrite relies
    // on to put the old settings back before each trial. Empty bytes give an empty file and true,
    // since 0 bytes written equals a size of 0.
    static bool PlaceFile(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }
    bool PlaceUserFile(const QByteArray &bytes) const
    {
        return QDir().mkpath(QFileInfo(UserFile()).path()) && PlaceFile(UserFile(), bytes);
    }
    // A file that can't be opened gives a text of its own, not empty bytes, so that it can't pass
    // for an empty file in a comparison.
    static QByteArray FileBytes(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
    }
    QByteArray UserFileBytes() const { return FileBytes(UserFile()); }
    // The system path names a file that no test creates, so a match has to come from the user's
    // file. The check is built anew on each call, after the tool has changed the file.
    PasswordCheck CheckOfUserFile() const
    {
        return PasswordCheck({UserFile(), {dir->filePath(QStringLiteral("no-system-file"))}});
    }

    // The tool's settings go to the temporary folder, which is its current folder too, and
    // with no umask only the modes that it asks for count. The signals keep their default
    // action, even when the test's were set to be ignored.
    void Start(QProcess &process, const QStringList &arguments, rlim_t addressSpace = 0) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), ConfigHome());
        environment.insert(QStringLiteral("XDG_CONFIG_DIRS"), configDirs);
        environment.insert(QStringLiteral("HOME"), dir->path());
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(dir->path());
        // This runs in the child between fork and exec, where only async-signal-safe calls are
        // allowed; umask, signal and setrlimit are. The limit is captured by value and affects the
        // tool alone, not the test.
        process.setChildProcessModifier([addressSpace] {
            // An inherited umask could hide a mode that is too wide: under 077, a file asked for
            // with 0666 would come out as 0600 and look private.
            umask(0);
            // An ignored signal stays ignored through exec, as SIGHUP does under nohup. The tool
            // might then outlive the signal that a test sends and expects it to die from.
            for (int number : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
                std::signal(number, SIG_DFL);
            }
            // AddressSanitizer reserves terabytes of address space at start: a limit would
            // only stop it.
#ifndef __SANITIZE_ADDRESS__
            if (addressSpace != 0) {
                // The soft and the hard limit are the same, so an unprivileged tool can't raise
                // its own limit again.
                const rlimit limit{addressSpace, addressSpace};
                setrlimit(RLIMIT_AS, &limit);
            }
#endif
        });
        // ACCESS_DIGEST has to be a string literal, the path of the tool, defined by the build.
        // The call doesn't wait for the tool to finish; that is up to the caller.
        process.start(QStringLiteral(ACCESS_DIGEST), arguments);
    }

    // One complete run with input on a pipe. Closing the write channel takes effect once the input
    // has been written, and gives the tool an end of file; without it, a tool that reads on after
    // a password without a newline would wait until the deadline. waitForFinished collects both
    // outputs meanwhile, so a long usage text can't block the tool on a full pipe.
    Outcome Run(const QByteArray &input, const QStringList &arguments = {}) const
    {
        QProcess process;
        Start(process, arguments);
        process.write(input);
        process.closeWriteChannel();
        if (!process.waitForFinished(Deadline) || process.exitStatus() != QProcess::NormalExit)
            return {-1, {}, {}};
        return {process.exitCode(), process.readAllStandardOutput(),
                process.readAllStandardError()};
    }

private slots:
    void init()
    {
        // QtTest calls init and cleanup around every row of a data table too, so no row sees files
        // of the one before: emplace creates a folder with a new name, and reset deletes it with
        // all it holds.
        dir.emplace();
        // A path inside the temporary folder keeps the machine's own system settings out of the
        // tests. writeSystem sets its own list instead.
        configDirs = dir->filePath(QStringLiteral("system"));
    }
    void cleanup()
    {
        dir.reset();
    }

    void digest_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("password");

        QTest::newRow("a line") << QByteArray("0123456789\n") << QByteArray("0123456789");
        QTest::newRow("blanks kept")
            << QByteArray("  two words\t \n") << QByteArray("  two words\t ");
        QTest::newRow("no newline at the end")
            << QByteArray("0123456789") << QByteArray("0123456789");
        QTest::newRow("only the first line")
            << QByteArray("first-line\nsecond-line\n") << QByteArray("first-line");
        QTest::newRow("Arabic, as UTF-8")
            << QStringLiteral("كلمة السر\n").toUtf8() << QStringLiteral("كلمة السر").toUtf8();
        // The longest password taken: the newline doesn't count towards the 4096 bytes.
        // refusal_data has the row with one byte more.
        QTest::newRow("a line of 4 KiB") << QByteArray(4096, 'x') + '\n' << QByteArray(4096, 'x');
        // The password box takes a pasted text up to its first CR or LF.
        QTest::newRow("a CR LF line end") << QByteArray("Secret-42\r\n") << QByteArray("Secret-42");
        QTest::newRow("a lone CR line end")
            << QByteArray("Secret-42\rsecond\n") << QByteArray("Secret-42");
        QTest::newRow("a CR at the end of the input")
            << QByteArray("Secret-42\r") << QByteArray("Secret-42");
    }
    void digest()
    {
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, password);

        const Outcome outcome = Run(input);
        QCOMPARE(outcome.exitCode, 0);
        const QByteArray digest = DigestPrinted(outcome.out);
        // The digest carries its own salt, so it is verified against the password and not compared
        // with a fixed text. If the tool printed anything but one line, digest is empty here and
        // the message shows what came instead.
        QVERIFY2(PasswordDigest::Verify(digest, password), outcome.out.constData());
        QVERIFY2(CostsEnough(digest), digest.constData());
        // Trimmed, so that a message quoting the password without its outer blanks is caught too:
        // for the row with blanks it looks for "two words".
        QVERIFY(!outcome.err.contains(password.trimmed()));
        QVERIFY(!QFileInfo::exists(ConfigHome()));
    }

    void writeCreatesAPrivateFile()
    {
        const Outcome outcome = Run("written-secret\n", {QStringLiteral("--write")});
        QCOMPARE(outcome.exitCode, 0);

        QCOMPARE(Mode(ConfigHome()), mode_t(0700));
        QCOMPARE(Mode(ConfigHome() + QStringLiteral("/Project1")), mode_t(0700));
        QCOMPARE(Mode(UserFile()), mode_t(0600));
        const QSettings settings(UserFile(), QSettings::IniFormat);
        // QSettings reads an unquoted value with commas as a list, and a digest has commas in
        // "m=65536,t=2,p=1". Getting the whole digest back as one string thus shows that it was
        // stored in quotes.
        QCOMPARE(settings.value(QStringLiteral("AccessPasswordDigest")).toString().toLatin1(),
                 DigestPrinted(outcome.out));
        QVERIFY(CheckOfUserFile().Matches(QStringLiteral("written-secret")));
    }

    void writeKeepsOtherSettingsAndClosesTheFile()
    {
        QVERIFY(QDir().mkpath(ConfigHome() + QStringLiteral("/Project1")));
        QFile existing(UserFile());
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.write("[General]\nOther=kept\nAccessPasswordDigest=old\n");
        existing.close();
        // The file starts as 0644, so the 0600 checked below shows that the tool also narrows the
        // mode of a file that was there before, not only of one it creates.
        QVERIFY(QFile::setPermissions(UserFile(), QFile::ReadOwner | QFile::WriteOwner |
                                                      QFile::ReadGroup | QFile::ReadOther));

        const Outcome outcome = Run("new-secret\n", {QStringLiteral("--write")});
        QCOMPARE(outcome.exitCode, 0);

        QCOMPARE(Mode(UserFile()), mode_t(0600));
        const QSettings settings(UserFile(), QSettings::IniFormat);
        QCOMPARE(settings.value(QStringLiteral("Other")).toString(), QStringLiteral("kept"));
        QVERIFY(CheckOfUserFile().Matches(QStringLiteral("new-secret")));
    }

    // The first folder of XDG_CONFIG_DIRS, "@" standing for the temporary folder; a relative
    // "second" would be the second one too, and an empty entry the temporary folder itself.
    void writeSystem_data()
    {
        QTest::addColumn<QString>("dirs");
        QTest::addColumn<QString>("folder");

        QTest::newRow("the first of two")
            << QStringLiteral("@/first:@/second") << QStringLiteral("first");
        QTest::newRow("empty and relative entries skipped")
            << QStringLiteral(":second:@/first:@/second") << QStringLiteral("first");
    }
    void writeSystem()
    {
        QFETCH(QString, dirs);
        QFETCH(QString, folder);
        // With /tmp/x as the temporary folder, the second row becomes
        // ":second:/tmp/x/first:/tmp/x/second".
        configDirs = dirs.replace(QLatin1Char('@'), dir->path());
        const QString file = dir->filePath(folder + QStringLiteral("/Project1/Project1.conf"));

        // Run with the same environment as the write below, so the help must name the very file
        // that --system goes on to write.
        const Outcome help = Run({}, {QStringLiteral("--help")});
        QVERIFY2(help.out.contains(QFile::encodeName(file)), help.out.constData());
        const Outcome outcome =
            Run("system-secret\n", {QStringLiteral("--write"), QStringLiteral("--system")});
        QCOMPARE(outcome.exitCode, 0);

        QCOMPARE(QString::fromLocal8Bit(outcome.err),
                 QStringLiteral("access-digest: AccessPasswordDigest written to %1\n").arg(file));
        QCOMPARE(Mode(QFileInfo(file).path()), mode_t(0755));
        QCOMPARE(Mode(file), mode_t(0644));
        QVERIFY(PasswordCheck({UserFile(), {file}}).Matches(QStringLiteral("system-secret")));
        // Compares the whole temporary folder, not just the expected file: it would also show a
        // "config" folder for the user, a "second" one, or a "Project1" made because an empty
        // entry was taken for the current folder.
        QCOMPARE(QDir(dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{folder});
    }

    void writeKeepsEveryOtherByte_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after"); // @ stands for the new digest

        // Settings above the first header and those under [General] form one general section, so
        // the digest is replaced there, while the key of the same name under [Window] stays. The
        // CR LF of the replaced line stays as well.
        QTest::newRow("the general digest replaced; comments, CR LF, other sections kept")
            << QByteArray("; Project1's settings\r\n"
                          "Other=kept\r\n"
                          "\r\n"
                          "[General]\r\n"
                          "# the old one:\r\n"
                          "AccessPasswordDigest=\"$argon2id$v=19$m=65536,t=2,p=1$b2xk$b2xk\"\r\n"
                          "After = kept too\r\n"
                          "[Window]\r\n"
                          "AccessPasswordDigest=not this one\r\n"
                          "Width=10\r\n")
            << QByteArray("; Project1's settings\r\n"
                          "Other=kept\r\n"
                          "\r\n"
                          "[General]\r\n"
                          "# the old one:\r\n"
                          "AccessPasswordDigest=\"@\"\r\n"
                          "After = kept too\r\n"
                          "[Window]\r\n"
                          "AccessPasswordDigest=not this one\r\n"
                          "Width=10\r\n");
        QTest::newRow("an unquoted one by hand, without a last line end")
            << QByteArray("AccessPasswordDigest=$argon2id$v=19$m=65536,t=2,p=1$b2xk$b2xk")
            << QByteArray("AccessPasswordDigest=\"@\"");
        // The new line goes right below Other=1, not at the end of the section: the blank line and
        // the comment after it stay next to the [Window] header they belong to.
        QTest::newRow("added after the general section's last setting")
            << QByteArray("; top\nOther=1\n\n; the window's\n[Window]\nWidth=10\n")
            << QByteArray("; top\nOther=1\nAccessPasswordDigest=\"@\"\n\n; the window's\n"
                          "[Window]\nWidth=10\n");
        QTest::newRow("added after [General] when it holds no setting")
            << QByteArray("[Window]\nWidth=10\n[General]\n; nothing yet\n")
            << QByteArray("[Window]\nWidth=10\n[General]\nAccessPasswordDigest=\"@\"\n"
                          "; nothing yet\n");
        // The added line takes CR LF, like the lines around it, and the last line still has no
        // line end, since nothing is added after it.
        QTest::newRow("added before the first section when there is no general one")
            << QByteArray("; mine\r\n[Window]\r\nWidth=10")
            << QByteArray("; mine\r\nAccessPasswordDigest=\"@\"\r\n[Window]\r\nWidth=10");
        QTest::newRow("added after a last line without its line end")
            << QByteArray("Other=1") << QByteArray("Other=1\nAccessPasswordDigest=\"@\"\n");
        QTest::newRow("an empty file")
            << QByteArray("") << QByteArray("AccessPasswordDigest=\"@\"\n");
        // The reading takes a lone CR at the end for the last line's end.
        QTest::newRow("CR LF lines, the last one's LF missing")
            << QByteArray("\r\n\n\n\r\n\r")
            << QByteArray("\r\n\n\n\r\n\r\nAccessPasswordDigest=\"@\"\r\n");
        QTest::newRow("CR LF lines of blanks, the last one's LF missing")
            << QByteArray("\r\n\n  \r\n  \r")
            << QByteArray("\r\n\n  \r\n  \r\nAccessPasswordDigest=\"@\"\r\n");
        // The lone CR is completed to CR LF, yet the added line ends in a plain LF: unlike the two
        // rows above, this file had no CR LF anywhere before.
        QTest::newRow("a setting on a line that ends in a lone CR")
            << QByteArray("Other=1\r") << QByteArray("Other=1\r\nAccessPasswordDigest=\"@\"\n");
    }
    void writeKeepsEveryOtherByte()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        QVERIFY(PlaceUserFile(before));

        const Outcome outcome = Run("new-secret\n", {QStringLiteral("--write")});
        QCOMPARE(outcome.exitCode, 0);

        // Each expected text holds @ once, where the digest belongs, so this compares the file
        // byte for byte with the digest printed by the same run.
        QCOMPARE(UserFileBytes(), after.replace('@', DigestPrinted(outcome.out)));
        // Hidden entries are listed as well, because the tool's temporary files begin with a dot
        // and a forgotten one would not show up otherwise.
        QCOMPARE(QDir(QFileInfo(UserFile()).path())
                     .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("Project1.conf")});
        QVERIFY(CheckOfUserFile().Matches(QStringLiteral("new-secret")));

        // A second run on the tool's own result shows that the line it has just written is
        // accepted as input and its digest replaced by a newer one.
        const Outcome again = Run("newer-secret\n", {QStringLiteral("--write")});
        QCOMPARE(again.exitCode, 0);
        QVERIFY(CheckOfUserFile().Matches(QStringLiteral("newer-secret")));
    }

    // What the program can't read, the tool doesn't write into either.
    void writeRefused_data()
    {
        QTest::addColumn<QByteArray>("before"); // null: a fifo
        QTest::addColumn<QString>("reason");    // @ stands for the file's folder

        QTest::newRow("a section header without its ]")
            << QByteArray("[General\nAccessPasswordDigest=old\n")
            << QStringLiteral("line 1 is neither a setting, a section header nor a comment");
        QTest::newRow("the digest twice")
            << QByteArray("; mine\nAccessPasswordDigest=old\n[General]\nAccessPasswordDigest=old\n")
            << QStringLiteral("it sets AccessPasswordDigest twice, on lines 2 and 4");
        // The byte E9 opens a three-byte sequence in UTF-8, but a newline follows it, so the line
        // can't be decoded.
        QTest::newRow("not UTF-8")
            << QByteArray("Other=caf\xe9\n") << QStringLiteral("line 1 is not text");
        QTest::newRow("a fifo") << QByteArray() << QStringLiteral("it is not a regular file");
        QTest::newRow("a key in lower case that seems to mean it")
            << QByteArray("accesspassworddigest=old\n")
            << QStringLiteral("the key \"accesspassworddigest\" on line 1 seems to mean "
                              "AccessPasswordDigest: correct or remove that line first");
        // The message writes the invisible character as its code point, which is the only way for
        // a reader to see how this key differs from the right one.
        QTest::newRow("a key with a zero-width space, after the key itself")
            << QByteArray("AccessPasswordDigest=old\nAccess\u200BPasswordDigest=old\n")
            << QStringLiteral("the key \"Access<U+200B>PasswordDigest\" on line 2 seems to mean "
                              "AccessPasswordDigest: correct or remove that line first");
        QTest::newRow("the key under a header that seems to mean [General]")
            << QByteArray("[general]\nAccessPasswordDigest=old\n")
            << QStringLiteral("line 2 sets AccessPasswordDigest under the header \"[general]\" of "
                              "line 1, which seems to mean [General]: correct that header first");
        QTest::newRow("a file in the folder's place")
            << FileInFolderPlace << QString::fromLocal8Bit(std::strerror(ENOTDIR));
        QTest::newRow("a symbolic link to nothing in the folder's place")
            << LinkToNothingInFolderPlace
            << QStringLiteral("its folder @ is a symbolic link to nothing");
    }
    void writeRefused()
    {
        QFETCH(QByteArray, before);
        QFETCH(QString, reason);
        const QString folder = QFileInfo(UserFile()).path();
        // isNull and not isEmpty: an empty but non-null array would mean an empty settings file.
        // Opening a fifo to read normally blocks until a writer comes, so a tool that didn't look
        // at the file type first could hang until the deadline.
        if (before.isNull()) {
            QVERIFY(QDir().mkpath(folder));
            QCOMPARE(mkfifo(QFile::encodeName(UserFile()).constData(), 0600), 0);
        } else if (before == FileInFolderPlace) {
            QVERIFY(QDir().mkpath(ConfigHome()));
            QVERIFY(PlaceFile(folder, "Other=1\n"));
        } else if (before == LinkToNothingInFolderPlace) {
            QVERIFY(QDir().mkpath(ConfigHome()));
            QVERIFY(QFile::link(dir->filePath(QStringLiteral("gone")), folder));
        } else {
            QVERIFY(PlaceUserFile(before));
        }

        const Outcome outcome = Run("new-secret\n", {QStringLiteral("--write")});
        QCOMPARE(outcome.exitCode, 1);
        QCOMPARE(outcome.out, QByteArray());
        // Both values go into a single arg call, which fills the places in one pass; with two
        // calls, a "%1" within the path would be taken for a place to fill.
        QCOMPARE(QString::fromLocal8Bit(outcome.err),
                 QStringLiteral("access-digest: cannot write to %1: %2; it was left as it was\n")
                     .arg(UserFile(), reason.replace('@', folder)));
        // Checks that what stood in the way is still there. For the link, exists follows it and
        // must fail, which shows that the tool didn't create the target either. The fifo is left
        // out, as reading it back could block.
        if (before == FileInFolderPlace)
            QCOMPARE(FileBytes(folder), QByteArray("Other=1\n"));
        else if (before == LinkToNothingInFolderPlace)
            QVERIFY(QFileInfo(folder).isSymLink() && !QFileInfo::exists(folder));
        else if (!before.isNull())
            QCOMPARE(UserFileBytes(), before);
    }

    void refusal_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("message");

        const QStringList write{QStringLiteral("--write")};
        const QByteArray empty = "access-digest: the password is empty; nothing was done\n";
        QTest::newRow("no input") << QByteArray() << QStringList() << empty;
        QTest::newRow("an empty line, to be written") << QByteArray("\n") << write << empty;
        QTest::newRow("not UTF-8, to be written")
            << QByteArray("caf\xe9\n") << write
            << QByteArray("access-digest: the password is not UTF-8 text; nothing was done\n");
        const QByteArray control = "access-digest: the password holds a control character (a "
                                   "NUL, an escape or the like), which no key types at the login "
                                   "window; nothing was done\n";
        // The length is given because the constructor would otherwise stop at the NUL: six
        // letters, the NUL, "-42" and the newline make 11 bytes.
        QTest::newRow("a NUL, to be written")
            << QByteArray("Secret\0-42\n", 11) << write << control;
        QTest::newRow("an escape") << QByteArray("Secret\x1b[A\n") << QStringList() << control;
        QTest::newRow("a DEL") << QByteArray("Secret\x7f\n") << QStringList() << control;
        // C2 85 is U+0085. Neither byte is a control character in ASCII, so it is found only once
        // the text is decoded.
        QTest::newRow("a C1 control, as UTF-8")
            << QByteArray("Secret\xc2\x85\n") << write << control;
        // The CR already ends the first line, so the password is empty and "Secret" on the next
        // line isn't taken in its place.
        QTest::newRow("an empty line before a CR LF")
            << QByteArray("\r\nSecret\n") << write << empty;
        QTest::newRow("a line of 4 KiB and a byte, to be written")
            << QByteArray(4097, 'x') + '\n'
            << write
            << QByteArray("access-digest: the password is longer than 4096 bytes; nothing was "
                          "done\n");
    }
    void refusal()
    {
        QFETCH(QByteArray, input);
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, message);

        const Outcome outcome = Run(input, arguments);
        QCOMPARE(outcome.exitCode, 1);
        QCOMPARE(outcome.out, QByteArray());
        QCOMPARE(outcome.err, message);
        QVERIFY(!QFileInfo::exists(ConfigHome()));
    }

    // Under a memory limit, as the endless line would otherwise take all there is.
    void endlessInput()
    {
        QProcess process;
        // /dev/zero never ends and never sends a newline. Its NUL bytes are control characters
        // too, yet the message expected below is the one about length.
        process.setStandardInputFile(QStringLiteral("/dev/zero"));
        Start(process, {QStringLiteral("--write")}, 1024L * 1024 * 1024);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(process.waitForFinished(Deadline));

        // Far below the deadline: the tool has to give up soon after the 4096 bytes it allows, not
        // when memory runs out.
        QVERIFY2(clock.elapsed() < 5'000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 1);
        QCOMPARE(process.readAllStandardError(),
                 QByteArray("access-digest: the password is longer than 4096 bytes; nothing was "
                            "done\n"));
        QVERIFY(!QFileInfo::exists(ConfigHome()));
    }

    void options_data()
    {
        QTest::addColumn<QStringList>("arguments");
        // 0 when the request was met, 2 for a wrong command line. The 1 of the refusal tests, for
        // a password or file not accepted, doesn't occur here.
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("said"); // what comes before the usage, or all of it
        QTest::addColumn<bool>("usage");      // whether the usage follows

        QTest::newRow("--help: usage on standard output")
            << QStringList{"--help"} << 0 << QByteArray() << true;
        QTest::newRow("-h, the same") << QStringList{"-h"} << 0 << QByteArray() << true;
        QTest::newRow("--version")
            << QStringList{"--version"} << 0 << QByteArray("access-digest 1.0.0\n") << false;
        QTest::newRow("--version with --write: nothing read or written")
            << QStringList{"--write", "--version"} << 0 << QByteArray("access-digest 1.0.0\n")
            << false;
        QTest::newRow("an unknown option, named")
            << QStringList{"--write", "--frobnicate"} << 2
            << QByteArray("access-digest: unknown option --frobnicate\n") << true;
        QTest::newRow("-v is no short --version")
            << QStringList{"-v"} << 2 << QByteArray("access-digest: unknown option -v\n") << true;
        QTest::newRow("--system without --write")
            << QStringList{"--system"} << 2
            << QByteArray("access-digest: --system goes only with --write\n") << true;
        QTest::newRow("an argument, maybe a password, not shown")
            << QStringList{"pw-typed"} << 2
            << QByteArray("access-digest: arguments other than options are not taken\n") << true;
    }
    // What was asked for goes to standard output, a refusal to standard error; nothing to the
    // other stream.
    void options()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, said);
        QFETCH(bool, usage);

        // A usable password is supplied in every row, so that a tool which overlooked the option
        // would go on to print a digest, and the check for "$argon2id$" below would catch it.
        const Outcome outcome = Run("0123456789\n", arguments);
        QCOMPARE(outcome.exitCode, exitCode);
        const QByteArray &shown = exitCode == 0 ? outcome.out : outcome.err;
        QCOMPARE(exitCode == 0 ? outcome.err : outcome.out, QByteArray());
        if (usage)
            QVERIFY2(shown.startsWith(said + "Usage: access-digest"), shown.constData());
        else
            QCOMPARE(shown, said);
        QVERIFY(!outcome.out.contains("$argon2id$"));
        QVERIFY(!QFileInfo::exists(ConfigHome()));
    }

    void terminal_data()
    {
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<QByteArray>("second"); // null: not asked for
        QTest::addColumn<int>("exitCode");

        QTest::newRow("the same twice")
            << QByteArray("pw-typed\n") << QByteArray("pw-typed\n") << 0;
        QTest::newRow("different the second time")
            << QByteArray("pw-typed\n") << QByteArray("pw-other\n") << 1;
        QTest::newRow("empty, asked once") << QByteArray("\n") << QByteArray() << 1;
    }
    void terminal()
    {
        QFETCH(QByteArray, first);
        QFETCH(QByteArray, second);
        QFETCH(int, exitCode);
        PseudoTerminal terminal;
        QVERIFY(terminal.IsOpen());
        QVERIFY(terminal.Echoes());

        QProcess process;
        process.setStandardInputFile(terminal.DeviceName());
        // WaitForPrompt depends on this channel. Only standard input is the terminal; the prompts
        // and the digest still arrive through pipes.
        process.setReadChannel(QProcess::StandardError);
        Start(process, {});
        QByteArray prompts;
        // Typing has to wait for the prompt, because keys sent while the terminal still echoes
        // would be shown and fail the check at the end.
        QVERIFY(WaitForPrompt(process, prompts, "Password: "));
        terminal.Type(first);
        if (!second.isNull()) {
            QVERIFY(WaitForPrompt(process, prompts, "again: "));
            terminal.Type(second);
        }
        QVERIFY(process.waitForFinished(Deadline));

        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), exitCode);
        const QByteArray digest = DigestPrinted(process.readAllStandardOutput());
        // Covers both outcomes: a refused run prints no digest, and the empty one then must not
        // verify, just as the exit code isn't 0.
        QCOMPARE(PasswordDigest::Verify(digest, "pw-typed"), exitCode == 0);
        // "pw-" begins both passwords typed in these rows, so one search finds either of them.
        QVERIFY(!terminal.Shown().contains("pw-"));
        QVERIFY(terminal.Echoes());
    }

    // The tool is stopped the moment its temporary file is made, and sent the signal while it is
    // there; the trials where the file was already gone by the stop are tried again. The signal
    // ends the tool once the temporary file is gone, with the settings file whole, old or new.
    void signalDuringTheWrite_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGINT") << SIGINT;
        QTest::newRow("SIGHUP") << SIGHUP;
    }
    void signalDuringTheWrite()
    {
        QFETCH(int, signal);
        const QByteArray old = "Other=1\n";
        const QString folder = QFileInfo(UserFile()).path();
        int caught = 0;
        // Whether the stop comes in time is a matter of chance, so up to 40 trials are made until
        // three have caught the temporary file in place.
        for (int trial = 0; trial < 40 && caught < 3; ++trial) {
            QVERIFY(PlaceUserFile(old));
            // Opened after the old settings are placed and before the tool starts, so the tool
            // can't make its temporary file unseen.
            FolderWatch watch(folder);
            QVERIFY(watch.IsOpen());
            QProcess process;
            Start(process, {QStringLiteral("--write")});
            process.write("new-secret\n");
            QVERIFY(process.waitForBytesWritten(Deadline));
            process.closeWriteChannel();
            const std::optional<QByteArray> temporary =
                watch.WaitForCreation(".Project1.conf.", std::chrono::milliseconds(Deadline));
            QVERIFY(temporary);
            // SIGSTOP can't be caught or ignored. A signal sent to the stopped tool stays pending
            // and is acted on after SIGCONT, so the tool meets it at the point where its temporary
            // file still exists.
            QCOMPARE(kill(process.processId(), SIGSTOP), 0);
            const bool midWrite = QFileInfo::exists(folder + '/' + QFile::decodeName(*temporary));
            if (midWrite)
                QCOMPARE(kill(process.processId(), signal), 0);
            QCOMPARE(kill(process.processId(), SIGCONT), 0);
            QVERIFY(process.waitForFinished(Deadline));

            QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                     QStringList{QStringLiteral("Project1.conf")});
            const QByteArray now = UserFileBytes();
            QVERIFY2(now == old || CheckOfUserFile().Matches(QStringLiteral("new-secret")),
                     now.constData());
            if (midWrite) {
                ++caught;
                // CrashExit is how QProcess reports an end by a signal: the tool must not turn it
                // into an ordinary exit code. Nor may it have printed the digest by then.
                QCOMPARE(process.exitStatus(), QProcess::CrashExit);
                QCOMPARE(process.readAllStandardOutput(), QByteArray());
            }
        }
        // Without this, a machine on which every stop came too late would pass the test with no
        // signal ever sent.
        QVERIFY2(caught > 0, "the tool was never stopped while its temporary file was there");
    }

    // Left by runs that were killed: only the tool's own names of regular files that it owns,
    // not written for ten minutes, go.
    void staleTemporariesRemoved()
    {
        const QString folder = QFileInfo(UserFile()).path();
        QVERIFY(PlaceUserFile("Other=1\n"));
        // One minute to either side of the ten-minute limit, which leaves room for a slow run
        // without a file crossing it.
        const QDateTime old = QDateTime::currentDateTime().addSecs(-11 * 60);
        const QDateTime recent = QDateTime::currentDateTime().addSecs(-9 * 60);
        // The flush comes before the time is set: bytes still buffered would be written on closing
        // and make the file look new again.
        const auto place = [&](const QString &name, const QDateTime &written) {
            QFile file(folder + '/' + name);
            return file.open(QIODevice::WriteOnly) && file.write("x") == 1 && file.flush() &&
                   file.setFileTime(written, QFileDevice::FileModificationTime);
        };
        QVERIFY(place(QStringLiteral(".Project1.conf.AbC123"), old));
        QVERIFY(place(QStringLiteral(".Project1.conf.xyz789"), old));
        QVERIFY(place(QStringLiteral(".Project1.conf.Young1"), recent));
        // From here on each old file misses the tool's pattern in one way: five characters at the
        // end, seven, a dash among six, another file's name, no leading dot. The last is an
        // ordinary file for the link below to lead to.
        QVERIFY(place(QStringLiteral(".Project1.conf.AbC12"), old));
        QVERIFY(place(QStringLiteral(".Project1.conf.AbC1234"), old));
        QVERIFY(place(QStringLiteral(".Project1.conf.Ab-123"), old));
        QVERIFY(place(QStringLiteral(".Other.conf.AbC123"), old));
        QVERIFY(place(QStringLiteral("Project1.conf.AbC123"), old));
        QVERIFY(place(QStringLiteral("target"), old));
        // The link and the folder themselves old too, not only what they lead to.
        const auto age = [&](const QString &name) {
            // Access and modification time, in that order, in whole seconds. AT_SYMLINK_NOFOLLOW
            // sets the link's own times, where setFileTime would go through to the target.
            const timespec times[2] = {{old.toSecsSinceEpoch(), 0}, {old.toSecsSinceEpoch(), 0}};
            return utimensat(AT_FDCWD, QFile::encodeName(folder + '/' + name).constData(), times,
                             AT_SYMLINK_NOFOLLOW) == 0;
        };
        QVERIFY(QFile::link(folder + QStringLiteral("/target"),
                            folder + QStringLiteral("/.Project1.conf.LnK123")));
        QVERIFY(age(QStringLiteral(".Project1.conf.LnK123")));
        QVERIFY(QDir(folder).mkdir(QStringLiteral(".Project1.conf.DiR123")));
        QVERIFY(age(QStringLiteral(".Project1.conf.DiR123")));
        // Taken before the run, so everything present is expected to stay but the two names
        // removed next. QDir::System adds entries that are not plain files, folders or links to
        // them.
        QStringList kept = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden |
                                                  QDir::NoDotAndDotDot | QDir::System);
        kept.removeAll(QStringLiteral(".Project1.conf.AbC123"));
        kept.removeAll(QStringLiteral(".Project1.conf.xyz789"));
        // Only root can give a file away, so the case of another owner is tried only then. The
        // file is made after kept was read, hence its name is added by hand and both lists are
        // sorted before they are compared.
        if (geteuid() == 0) {
            QVERIFY(place(QStringLiteral(".Project1.conf.NoB123"), old));
            QCOMPARE(chown(QFile::encodeName(folder + QStringLiteral("/.Project1.conf.NoB123")),
                           65534, 65534),
                     0);
            kept << QStringLiteral(".Project1.conf.NoB123");
        }

        const Outcome outcome = Run("new-secret\n", {QStringLiteral("--write")});
        QCOMPARE(outcome.exitCode, 0);

        QStringList left = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden |
                                                  QDir::NoDotAndDotDot | QDir::System);
        kept.sort();
        left.sort();
        QCOMPARE(left, kept);
        QVERIFY(CheckOfUserFile().Matches(QStringLiteral("new-secret")));
    }

    void interruptedAtThePrompt_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGINT") << SIGINT;
        QTest::newRow("SIGTERM") << SIGTERM;
    }
    void interruptedAtThePrompt()
    {
        QFETCH(int, signal);
        PseudoTerminal terminal;
        QVERIFY(terminal.IsOpen());

        QProcess process;
        process.setStandardInputFile(terminal.DeviceName());
        process.setReadChannel(QProcess::StandardError);
        Start(process, {});
        QByteArray prompts;
        QVERIFY(WaitForPrompt(process, prompts, "Password: "));
        // Shows that echo really is off at the prompt; otherwise the last check, that it is on
        // again, would prove nothing.
        QVERIFY(!terminal.Echoes());
        QCOMPARE(kill(process.processId(), signal), 0);
        QVERIFY(process.waitForFinished(Deadline));

        // The tool has to put the terminal back and still end by the signal itself, so that
        // whoever started it can tell an interruption from a refusal.
        QCOMPARE(process.exitStatus(), QProcess::CrashExit);
        QVERIFY(terminal.Echoes());
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The moc output is included
// below because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_AccessDigest)
#include "tst_AccessDigest.moc"
