#include "SettingsTarget.h"
#include "StoredDigest.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

mode_t Mode(const QString &path)
{
    struct stat status
    {};
    if (stat(QFile::encodeName(path).constData(), &status) != 0)
        return mode_t(-1);
    return status.st_mode & 07777;
}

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
        target.file = dir.filePath(QStringLiteral("xdg/Project1/Project1.conf"));

        const mode_t saved = umask(077);
        target.Write("a-digest");
        umask(saved);

        QCOMPARE(Mode(dir.filePath(QStringLiteral("xdg"))), mode_t(folderMode));
        QCOMPARE(Mode(dir.filePath(QStringLiteral("xdg/Project1"))), mode_t(folderMode));
        QCOMPARE(Mode(target.file), mode_t(fileMode));
        const std::optional<StoredDigest> stored = StoredDigest::Read({target.file, {}});
        QVERIFY(stored);
        QCOMPARE(stored->value, QStringLiteral("a-digest"));
    }
};

QTEST_GUILESS_MAIN(tst_SettingsTarget)
#include "tst_SettingsTarget.moc"
