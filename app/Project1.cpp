#include "Argon2idVerifier.h"
#include "PasswordCheck.h"
#include "ProgramBody.h"
#include "application/RunTime.h"

#include <cstdio>

int main(int argc, char *argv[])
{
    const Argon2idVerifier verifier;
    // The desktop entry's name, packaging/com.example.project1.desktop.
    TRunTime runTime(argc, argv, QStringLiteral("com.example.project1"), verifier);
    if (const std::optional<QString> notice = PasswordCheck().StartupNotice())
        std::fprintf(stderr, "%s\n", qPrintable(*notice));
    return RunProgramBody();
}
