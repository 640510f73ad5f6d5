#include "Argon2idVerifier.h"
#include "PasswordCheck.h"
#include "ProgramBody.h"
#include "application/RunTime.h"
#include "qt/TerminationSignals.h"

#include <cstdio>

namespace {

// The program's first code: the dynamic loader calls the functions of .preinit_array once it
// has loaded the libraries and before any of them initializes itself, Qt's among them, so a
// signal ends the program with exit code 0 from then on.
[[gnu::used, gnu::section(".preinit_array")]] void (*const HandleSignalsFirst)() =
    &TerminationSignals::HandleFromStart;

} // namespace

int main(int argc, char *argv[])
{
    const Argon2idVerifier verifier;
    // The desktop entry's name, packaging/com.example.project1.desktop.
    TRunTime runTime(argc, argv, QStringLiteral("com.example.project1"), verifier);
    if (const std::optional<QString> notice = PasswordCheck().StartupNotice())
        std::fprintf(stderr, "%s\n", qPrintable(*notice));
    return RunProgramBody();
}
