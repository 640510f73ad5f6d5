#include "PasswordCheck.h"
#include "Program.h"
#include "ProgramBody.h"

#include <cstdio>

int main(int argc, char *argv[])
{
    TProgram program(argc, argv);
    if (PasswordCheck().DemonstrationDigestInForce())
        std::fprintf(stderr, "%s\n", qPrintable(PasswordCheck::DemonstrationNotice()));
    return RunProgramBody();
}
