// «Световые явления»: a test of ten questions about light for school pupils.

#include "window/application.h"

int main(int argc, char* argv[]) {
    return lp::runProgram(argc, argv);
}
