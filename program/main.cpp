// «Световые явления»: a test of ten questions about light for school pupils.

#include "command_line.h"

#include "startup/start_up.h"

int main(int argc, char* argv[]) {
    const lp::CommandLine commandLine = lp::readCommandLine(argc, argv);
    if (commandLine.exitStatus >= 0)
        return commandLine.exitStatus;
    return lp::runProgram(argc, argv, commandLine.platform);
}
