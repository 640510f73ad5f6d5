/*
 * Tests PasswordDigest in three ways: a freshly made digest is verified, handwritten digests are
 * checked for form and cost, and verification is run short of memory. The handwritten digests
 * share one salt and hash, so a table row usually differs from a good digest in its parameters
 * alone. The memory test runs each verification in a forked child, which reports its result to the
 * parent through its exit code.
 */
#include "Exception.h"
#include "PasswordDigest.h"

#include <QTest>

#include <cstdio>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// One digest of "pw" at libsodium's least cost, and the same salt and hash with other
// parameters: the parameters are checked before any hash is made.
const QByteArray Salt = "c29tZXNhbHRzb21lc2FsdA";
const QByteArray Hash = "qDOsLMR0GydhSWuYnQbTLsVJoX4aCArY7B0GXj8qvDk";

QByteArray WithParameters(const QByteArray &parameters)
{
    return "$argon2id$v=19$" + parameters + "$" + Salt + "$" + Hash;
}

// The address space that this process uses now, from /proc/self/statm, in bytes.
rlim_t AddressSpaceInUse()
{
    // The first field of statm is the total program size in pages, hence the multiplication by the
    // page size below. It stays 0 if the file can't be opened or parsed.
    unsigned long pages = 0;
    if (FILE *statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%lu", &pages) != 1)
            pages = 0;
        std::fclose(statm);
    }
    return rlim_t(pages) * rlim_t(sysconf(_SC_PAGESIZE));
}

// Exit codes of the child, kept apart from 0 and 1 so that an ordinary exit isn't taken for a
// result.
enum ChildOutcome
{
    Matched = 10,
    Mismatched = 11,
    Raised = 12
};

// Verifies in a child process whose address space may grow by only `headroom` bytes.
int VerifyWithHeadroom(const QByteArray &digest, const QByteArray &password, rlim_t headroom)
{
    const pid_t child = fork();
    if (child == 0) {
        // RLIMIT_AS caps the whole address space, not its growth, so what is already mapped has to
        // be added. The limit is set after the fork and leaves the parent's later tests
        // unaffected.
        const rlim_t limit = AddressSpaceInUse() + headroom;
        const rlimit space{limit, limit};
        setrlimit(RLIMIT_AS, &space);
        try {
            // _exit skips the exit handlers and the flushing of stdio buffers that the child
            // inherited, so test output isn't written twice.
            _exit(PasswordDigest::Verify(digest, password) ? Matched : Mismatched);
        } catch (const Exception &) {
            _exit(Raised);
        }
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal gives -1, which equals none of the outcomes and fails the
    // comparison.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

class tst_PasswordDigest : public QObject
{
    Q_OBJECT

private slots:
    void madeDigestVerifies()
    {
        const QByteArray digest = PasswordDigest::Make("pw", PasswordDigest::InteractiveCost);
        QVERIFY(PasswordDigest::IsArgon2id(digest));
        QVERIFY(PasswordDigest::IsWithinMaximumCost(digest));
        QVERIFY(PasswordDigest::Verify(digest, "pw"));
        // The trailing space must count: passwords are compared untrimmed.
        QVERIFY(!PasswordDigest::Verify(digest, "pw "));
        QVERIFY(!PasswordDigest::Verify(digest, ""));
    }

    void form_data()
    {
        QTest::addColumn<QByteArray>("digest");
        QTest::addColumn<bool>("argon2id");
        QTest::addColumn<bool>("withinCost");

        QTest::newRow("libsodium's interactive cost")
            << WithParameters("m=65536,t=2,p=1") << true << true;
        QTest::newRow("the moderate cost, the dearest taken")
            << WithParameters("m=262144,t=3,p=1") << true << true;
        // Work is memory times passes: 65536 × 12 = 786432, the same as 262144 × 3 in the row
        // above.
        QTest::newRow("less memory, more passes, same work")
            << WithParameters("m=65536,t=12,p=1") << true << true;
        QTest::newRow("600 passes") << WithParameters("m=65536,t=600,p=1") << true << false;
        // 524288 × 1 is less work than the 786432 accepted above, so memory must be bounded on its
        // own too.
        QTest::newRow("one pass over 512 MiB")
            << WithParameters("m=524288,t=1,p=1") << true << false;
        QTest::newRow("a memory figure past 32 bits")
            << WithParameters("m=9999999999,t=1,p=1") << true << false;
        QTest::newRow("four lanes") << WithParameters("m=65536,t=2,p=4") << false << false;
        QTest::newRow("no passes") << WithParameters("m=65536,t=0,p=1") << false << false;
        QTest::newRow("version 1.0")
            << QByteArray("$argon2id$v=16$m=65536,t=2,p=1$" + Salt + "$" + Hash) << false << false;
        QTest::newRow("Argon2i") << QByteArray("$argon2i$v=19$m=65536,t=2,p=1$" + Salt + "$" + Hash)
                                 << false << false;
        QTest::newRow("cut short")
            << WithParameters("m=65536,t=2,p=1").chopped(30) << false << false;
        QTest::newRow("a salt of 8 bytes")
            << QByteArray("$argon2id$v=19$m=65536,t=2,p=1$c29tZXNhbHQ$" + Hash) << false << false;
        // QByteArray keeps its length past the NUL, so a check that stopped there as C strings do
        // would wrongly accept this row.
        QTest::newRow("a NUL inside")
            << WithParameters("m=65536,t=2,p=1") + '\0' + "x" << false << false;
        QTest::newRow("a line break after it") << WithParameters("m=65536,t=2,p=1") + '\n'
                                               << false << false;
        QTest::newRow("empty") << QByteArray() << false << false;
    }
    void form()
    {
        QFETCH(QByteArray, digest);
        QFETCH(bool, argon2id);
        QFETCH(bool, withinCost);
        QCOMPARE(PasswordDigest::IsArgon2id(digest), argon2id);
        QCOMPARE(PasswordDigest::IsWithinMaximumCost(digest), withinCost);
        // A digest that is refused is never verified against, so it costs nothing.
        if (!withinCost)
            QVERIFY(!PasswordDigest::Verify(digest, "pw"));
    }

    // The memory for the hash can't be had: a failure, not a wrong password.
    void memoryThatCantBeHadIsNoMismatch()
    {
        const QByteArray digest = PasswordDigest::Make("pw", PasswordDigest::InteractiveCost);
        // 16 MiB is too little for the 64 MiB that the interactive cost needs, so even the right
        // password must raise.
        QCOMPARE(VerifyWithHeadroom(digest, "pw", rlim_t(16) << 20), int(Raised));
        QCOMPARE(VerifyWithHeadroom(digest, "other", rlim_t(16) << 20), int(Raised));
        // With 512 MiB the same calls finish, which shows that the limit caused the failures
        // above.
        QCOMPARE(VerifyWithHeadroom(digest, "pw", rlim_t(512) << 20), int(Matched));
        QCOMPARE(VerifyWithHeadroom(digest, "other", rlim_t(512) << 20), int(Mismatched));
    }
};

QTEST_GUILESS_MAIN(tst_PasswordDigest)
#include "tst_PasswordDigest.moc"
