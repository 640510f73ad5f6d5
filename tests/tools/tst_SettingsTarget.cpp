/*
 * Checks how a settings file is written, in three tests that each run once per row of their data
 * function. The first writes a digest through SettingsTarget and looks at the modes of the folders
 * and file on disk, then reads the digest back. The second raises SIGTERM between the making of a
 * FileReplacement and its Commit(), and looks at what is left in the folder. The third touches no
 * file: it hands old and new texts to ReadBackFault() and compares the message. The first two
 * change state of the whole process, the umask and the SIGTERM action, and put it back before
 * their later checks.
 */
#include "FileReplacement.h"
#include "Interrupted.h"
#include "ReadBack.h"
#include "SettingsTarget.h"
#include "StoredDigest.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/stat.h>

namespace {

mode_t Mode(const QString &path)
{
    struct stat status
    {};
    // A path that can't be looked up gives a value with bits above 07777 set, so it never equals
    // an expected mode.
    if (stat(QFile::encodeName(path).constData(), &status) != 0)
        return mode_t(-1);
    // Drops the file type and keeps the permission, set-ID and sticky bits, so that a folder and a
    // file compare with plain octal modes.
    return status.st_mode & 07777;
}

QByteArray Bytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// Does nothing, but is a handler other than SIG_IGN, which is all that EndingSignalPending() looks
// for; the test process itself survives the signal.
void Caught(int)
{}

} // namespace

class tst_SettingsTarget : public QObject
{
    Q_OBJECT

private slots:
    // A strict umask, such as root's often is, must not keep users from reading the
    // system's file.
    void modesUnderAStrictUmask_data()
    {
        QTest::addColumn<bool>("system");
        QTest::addColumn<int>("folderMode");
        QTest::addColumn<int>("fileMode");

        // The umask 077 would cut 0755 to 0700 and 0644 to 0600, so the system's row fails if the
        // umask has its way; the user's modes are the same with it or without.
        QTest::newRow("the user's file") << false << 0700 << 0600;
        QTest::newRow("the system's file") << true << 0755 << 0644;
    }
    void modesUnderAStrictUmask()
    {
        QFETCH(bool, system);
        QFETCH(int, folderMode);
        QFETCH(int, fileMode);
        QTemporaryDir dir;
        SettingsTarget target = system ? SettingsTarget::System() : SettingsTarget::User();
        // The path now leads into the temporary folder, so the real settings stay untouched.
        // Neither xdg nor Project1 exists yet, and Write() has to make both.
        target.file = dir.filePath(QStringLiteral("xdg/Project1/Project1.conf"));

        const mode_t saved = umask(077);
        target.Write("a-digest");
        // Put back before the first QCOMPARE, which returns from the test when it fails and would
        // leave the strict umask to later tests.
        umask(saved);

        QCOMPARE(Mode(dir.filePath(QStringLiteral("xdg"))), mode_t(folderMode));
        QCOMPARE(Mode(dir.filePath(QStringLiteral("xdg/Project1"))), mode_t(folderMode));
        QCOMPARE(Mode(target.file), mode_t(fileMode));
        const std::optional<StoredDigest> stored = StoredDigest::Read({target.file, {}});
        QVERIFY(stored);
        QCOMPARE(stored->value, QStringLiteral("a-digest"));
    }

    // A signal that comes while the temporary file is there waits until it is gone; one that
    // would end the program leaves the file as it was, one that is ignored lets it be written.
    void signalHeldBack_data()
    {
        QTest::addColumn<bool>("ignored");
        QTest::newRow("SIGTERM caught") << false;
        QTest::newRow("SIGTERM ignored") << true;
    }
    void signalHeldBack()
    {
        QFETCH(bool, ignored);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Project1.conf"));
        QFile old(file);
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old\n") == 4);
        old.close();
        struct sigaction action
        {};
        // The default action would end the test process as soon as the signal is unblocked.
        action.sa_handler = ignored ? SIG_IGN : Caught;
        struct sigaction saved
        {};
        QCOMPARE(sigaction(SIGTERM, &action, &saved), 0);

        bool interrupted = false;
        {
            // Its constructor blocks SIGTERM, and the end of this scope removes the temporary file
            // and then unblocks it.
            FileReplacement replacement(file, 0600);
            // Returns 0 with the signal merely pending: for the caught row Commit() then raises
            // Interrupted before the rename, for the ignored one it goes on.
            QCOMPARE(raise(SIGTERM), 0);
            try {
                replacement.Commit("new\n");
            } catch (const Interrupted &) {
                interrupted = true;
            }
        }
        // Only after the scope above: with the default action back while SIGTERM was still
        // pending, unblocking it would end the test.
        sigaction(SIGTERM, &saved, nullptr);

        QCOMPARE(interrupted, !ignored);
        QCOMPARE(Bytes(file), ignored ? QByteArray("new\n") : QByteArray("old\n"));
        // Hidden is needed, as a temporary file's name starts with a dot and would otherwise be
        // missed here.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("Project1.conf")});
    }

    // The new texts that the tool would write, read back; the ones it makes itself from before
    // are in tst_AccessDigest.
    void readBack_data()
    {
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<QString>("fault"); // null: none

        QTest::newRow("the digest replaced")
            << QByteArray("; mine\nOther=1\nAccessPasswordDigest=\"new\"\n[Window]\nWidth=2\n")
            << QString();
        // The digest may move, as it is left out when the other settings are compared in order.
        QTest::newRow("the digest on a line of its own elsewhere in the general section")
            << QByteArray("AccessPasswordDigest=\"new\"\n; mine\nOther=1\n[Window]\nWidth=2\n")
            << QString();
        QTest::newRow("a CR left within a line")
            << QByteArray("; mine\nOther=1\r\r\nAccessPasswordDigest=\"new\"\n[Window]\nWidth=2\n")
            << QStringLiteral("the new text would not read back: line 2 is not text");
        QTest::newRow("the digest twice")
            << QByteArray("; mine\nOther=1\nAccessPasswordDigest=\"new\"\n"
                          "AccessPasswordDigest=\"new\"\n[Window]\nWidth=2\n")
            << QStringLiteral("the new text would not read back: it sets AccessPasswordDigest "
                              "twice, on lines 3 and 4");
        QTest::newRow("the old digest left")
            << QByteArray("; mine\nOther=1\nAccessPasswordDigest=old\n[Window]\nWidth=2\n")
            << QStringLiteral("the new text would not read back with the new digest");
        // Under [Window] the key is an ordinary setting, so the general section has no digest;
        // this is found before the extra setting is.
        QTest::newRow("the digest under another section")
            << QByteArray("; mine\nOther=1\n[Window]\nWidth=2\nAccessPasswordDigest=\"new\"\n")
            << QStringLiteral("the new text would not read back with the new digest");
        QTest::newRow("another setting changed")
            << QByteArray("; mine\nOther=2\nAccessPasswordDigest=\"new\"\n[Window]\nWidth=2\n")
            << QStringLiteral("the new text would not read back with the other settings as they "
                              "were");
        // Width keeps its name and value but now stands before the header, in the general section,
        // so its entry differs.
        QTest::newRow("another setting in another section")
            << QByteArray("; mine\nOther=1\nAccessPasswordDigest=\"new\"\nWidth=2\n[Window]\n")
            << QStringLiteral("the new text would not read back with the other settings as they "
                              "were");
        // The text up to the semicolon is 60 bytes, and 60 + 65477 = 65537. The padding is a
        // comment, so the size is all that is wrong.
        QTest::newRow("larger than the program reads")
            << QByteArray("; mine\nOther=1\nAccessPasswordDigest=\"new\"\n[Window]\nWidth=2\n;")
                   .append(65477, 'x') // 65,537 bytes, one more than is read
            << QStringLiteral("the new text would be larger than the 65536 bytes that are read");
        QTest::newRow("another setting gone")
            << QByteArray("; mine\nOther=1\nAccessPasswordDigest=\"new\"\n[Window]\n")
            << QStringLiteral("the new text would not read back with the other settings as they "
                              "were");
    }
    void readBack()
    {
        QFETCH(QByteArray, written);
        QFETCH(QString, fault);
        // The old text that each row's new one is held against: the digest is old, with one other
        // setting in the general section and one under [Window].
        const SettingsText before =
            SettingsText::Parse("; mine\nOther=1\nAccessPasswordDigest=old\n[Window]\nWidth=2\n",
                                "AccessPasswordDigest");
        QVERIFY(!before.Problem());

        // A null QString in the row stands for no fault, so it becomes an empty optional rather
        // than an optional holding an empty text.
        QCOMPARE(ReadBackFault(before, written, "new"),
                 fault.isNull() ? std::nullopt : std::optional(fault));
    }
};

QTEST_GUILESS_MAIN(tst_SettingsTarget)
#include "tst_SettingsTarget.moc"
