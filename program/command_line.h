#pragma once

// The command line: the program has no options of its own that change what it does.
// It answers --help and --version (without a display), passes the toolkit's standard
// options (-platform, -style, ...) on to the toolkit, and rejects anything else.
#include <QByteArray>

namespace lp {

struct CommandLine {
    // -1 when the program is to go on and open its window; otherwise the exit status to
    // end with at once: 0 after printing the help or the version, 2 after a line on
    // standard error that names what was not understood.
    int exitStatus = -1;
    // The window system -platform NAME asks for (empty: none asked), which the start-up
    // names if the window cannot open. The toolkit reads the option itself.
    QByteArray platform;
};

// Reads the command line before the toolkit starts.
CommandLine readCommandLine(int argc, char* argv[]);

} // namespace lp
