#include "PasswordCheck.h"
#include "ProgramBody.h"
#include "application/RunTime.h"

#include <cstdio>

int main(int argc, char *argv[])
{
    TRunTime runTime(argc, argv);
    if (const std::optional<QString> notice = PasswordCheck().StartupNotice())
        std::fprintf(stderr, "%s\n", qPrintable(*notice));
    return RunProgramBody();
}
