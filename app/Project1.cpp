#include "PasswordCheck.h"
#include "ProgramBody.h"
#include "application/RunTime.h"

#include <cstdio>

int main(int argc, char *argv[])
{
    TRunTime runTime(argc, argv);
    if (PasswordCheck().DemonstrationDigestInForce())
        std::fprintf(stderr, "%s\n", qPrintable(PasswordCheck::DemonstrationNotice()));
    return RunProgramBody();
}
