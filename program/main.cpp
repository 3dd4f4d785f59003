// «Световые явления»: a test of ten questions about light for school pupils.

#include "command_line.h"

#include "window/application.h"

int main(int argc, char* argv[]) {
    if (const int status = lp::readCommandLine(argc, argv); status >= 0)
        return status;
    return lp::runProgram(argc, argv);
}
