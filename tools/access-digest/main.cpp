// access-digest: makes the Argon2id digest of a password for Project1's setting
// AccessPasswordDigest, and stores it on request.

#include "Exception.h"
#include "PasswordDigest.h"
#include "PasswordInput.h"
#include "SettingsTarget.h"

#include <QString>

#include <cstdio>
#include <cstring>
#include <exception>
#include <new>
#include <unistd.h>

namespace {

// One flag for each option that ParseOptions takes; help and version end the program before a
// password is read.
struct Options
{
    bool help = false;
    bool version = false;
    bool write = false;
    bool system = false;
    // Why the command line is refused; empty when it is not.
    QString fault;
};

// An argument that is no option may be a password typed in the wrong place: it is not shown.
QString Unknown(const char *argument)
{
    // An empty argument lands here too, as its first character is the terminating zero.
    if (argument[0] != '-')
        return QStringLiteral("arguments other than options are not taken");
    return QStringLiteral("unknown option %1").arg(QString::fromLocal8Bit(argument));
}

// Takes options in either order and lets them repeat. The loop ends at the first fault, so the
// message tells of the first wrong argument, not the last.
Options ParseOptions(int argc, char **argv)
{
    Options options;
    for (int i = 1; i < argc && options.fault.isEmpty(); ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0)
            options.help = true;
        else if (std::strcmp(argv[i], "--version") == 0)
            options.version = true;
        else if (std::strcmp(argv[i], "--write") == 0)
            options.write = true;
        else if (std::strcmp(argv[i], "--system") == 0)
            options.system = true;
        else
            options.fault = Unknown(argv[i]);
    }
    // This waits for the end of the loop because --system may stand before --write. It holds
    // beside --help as well: "--help --system" is refused.
    if (options.fault.isEmpty() && options.system && !options.write)
        options.fault = QStringLiteral("--system goes only with --write");
    return options;
}

QString Usage()
{
    // The two paths are filled in by one arg() call, so a "%2" inside the first path is not taken
    // for a placeholder.
    return QStringLiteral(
               "Usage: access-digest [--write [--system]]\n"
               "       access-digest --help | --version\n"
               "\n"
               "Reads a password from standard input and prints its Argon2id digest, the value\n"
               "of Project1's setting AccessPasswordDigest. On a terminal the password is asked\n"
               "twice, without echo; otherwise the first line of the input is the password.\n"
               "\n"
               "  --write      store the digest in the user's settings file too:\n"
               "               %1\n"
               "  --system     with --write: store it in the system's settings file instead:\n"
               "               %2\n"
               "  -h, --help   show this help\n"
               "  --version    show the version\n")
        .arg(SettingsTarget::User().file, SettingsTarget::System().file);
}

// The bytes made by toLocal8Bit() live until the whole statement ends, which keeps the pointer
// good for fputs().
void Print(FILE *stream, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
}

// Storing comes before printing: when Write throws, standard output stays empty, so a script never
// picks up a digest that was not stored.
int Run(const Options &options)
{
    const QByteArray digest = PasswordDigest::Make(ReadPassword(STDIN_FILENO).Bytes());
    if (options.write) {
        const SettingsTarget target =
            options.system ? SettingsTarget::System() : SettingsTarget::User();
        target.Write(digest);
        // The notice goes to stderr, which leaves the digest alone on stdout for a pipe.
        Print(
            stderr,
            QStringLiteral("access-digest: AccessPasswordDigest written to %1\n").arg(target.file));
    }
    Print(stdout, QString::fromLatin1(digest + '\n'));
    return 0;
}

// Returns the exit status: 0 for success, 2 for a refused command line, 1 for a failure while
// running. A fault is looked at first, so it wins over --help and --version.
int Main(int argc, char **argv)
{
    const Options options = ParseOptions(argc, argv);
    if (!options.fault.isEmpty()) {
        Print(stderr, QStringLiteral("access-digest: %1\n").arg(options.fault) + Usage());
        return 2;
    }
    if (options.help) {
        Print(stdout, Usage());
        return 0;
    }
    if (options.version) {
        // The compiler joins the two literals, so PROJECT1_VERSION has to be defined as a quoted
        // string.
        std::puts("access-digest " PROJECT1_VERSION);
        return 0;
    }
    try {
        return Run(options);
    } catch (const Exception &failure) {
        Print(stderr, QStringLiteral("access-digest: %1\n").arg(failure.Message()));
    } catch (const Interrupted &) {
        Print(stderr, QStringLiteral("\naccess-digest: interrupted; nothing was done\n"));
    }
    return 1;
}

} // namespace

// Whatever fails, the tool ends with a message: an exception let out of main() would abort it.
int main(int argc, char **argv)
{
    try {
        // The handlers go from the special to the general: bad_alloc is itself a std::exception
        // and would be caught there if the order were turned round. They print with plain C calls,
        // which need no QString when memory has run out.
        return Main(argc, argv);
    } catch (const std::bad_alloc &) {
        std::fputs("access-digest: out of memory\n", stderr);
    } catch (const std::exception &failure) {
        std::fprintf(stderr, "access-digest: %s\n", failure.what());
    } catch (...) {
        std::fputs("access-digest: an unexpected failure\n", stderr);
    }
    return 1;
}
