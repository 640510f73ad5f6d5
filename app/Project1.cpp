#include "Program.h"
#include "ProgramBody.h"

int main(int argc, char *argv[])
{
    TProgram program(argc, argv);
    return RunProgramBody();
}
