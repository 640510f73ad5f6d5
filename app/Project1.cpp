#include "PasswordCheck.h"
#include "Program.h"
#include "ProgramBody.h"

#include <cstdio>

int main(int argc, char *argv[])
{
    TProgram program(argc, argv);
    if (const std::optional<QString> notice = PasswordCheck().StartupNotice())
        std::fprintf(stderr, "%s\n", qPrintable(*notice));
    return RunProgramBody();
}
