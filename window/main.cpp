// «Световые явления»: a test of ten questions about light for school pupils.

#include "application.h"

int main(int argc, char* argv[]) { return lp::runProgram(argc, argv); }
