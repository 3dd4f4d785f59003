#include "command_line.h"

#include "base/identity.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <iterator>

#include <cstdio>

namespace lp {

namespace {

// The options every program of the toolkit takes, which its start-up removes from the
// command line: accepted here and left for it.
constexpr const char* kToolkitOptionsWithValue[] = {"platform",        "platformpluginpath",
                                                    "platformtheme",   "plugin",
                                                    "qwindowgeometry", "qwindowtitle",
                                                    "qwindowicon",     "geometry",
                                                    "title",           "icon",
                                                    "display",         "name",
                                                    "visual",          "session",
                                                    "style",           "stylesheet",
                                                    "qmljsdebugger",   "dialogs",
                                                    "fontengine"};
constexpr const char* kToolkitFlags[] = {"reverse", "widgetcount", "nograb",
                                         "dograb",  "sync",        "testability"};

void addToolkitOption(QCommandLineParser& parser, const char* name, bool takesValue) {
    QCommandLineOption option(QString::fromLatin1(name));
    if (takesValue)
        option.setValueName(QStringLiteral("value"));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
}

// The toolkit takes an option's value only as the next argument, so "-platform=wayland"
// would pass the parser and then be ignored by the toolkit: the problem it is, or empty.
QString valueJoinedByEquals(const QStringList& arguments) {
    static const QRegularExpression joined(QStringLiteral("^--?([a-z]+)=(.*)$"));
    for (const QString& argument : arguments.mid(1)) {
        const QRegularExpressionMatch m = joined.match(argument);
        if (m.hasMatch() &&
            std::any_of(std::begin(kToolkitOptionsWithValue), std::end(kToolkitOptionsWithValue),
                        [&m](const char* name) { return m.captured(1) == QLatin1String(name); }))
            return QStringLiteral("Write '-%1 %2', not '%3'.")
                .arg(m.captured(1), m.captured(2), argument);
    }
    return {};
}

} // namespace

CommandLine readCommandLine(int argc, char* argv[]) {
    if (argc <= 1) // started from the menu: nothing to read, and nothing to spend on it
        return {};
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QCoreApplication::setApplicationName(QString::fromLatin1(kProgramName));
    QCoreApplication::setApplicationVersion(QStringLiteral(LP_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "«Световые явления»: a test of ten questions about light for school pupils, in one "
        "window.\n\nIt has no options of its own that change what it does. The toolkit's "
        "standard options\nare passed on to it, among them -platform NAME (xcb, wayland), "
        "-style NAME\nand -reverse."));
    // As the toolkit reads its options: -platform and --platform alike.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Displays this help."));
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();
    for (const char* name : kToolkitOptionsWithValue)
        addToolkitOption(parser, name, true);
    for (const char* name : kToolkitFlags)
        addToolkitOption(parser, name, false);

    QString problem;
    if (const QString joined = valueJoinedByEquals(arguments); !joined.isEmpty()) {
        problem = joined;
    } else if (!parser.parse(arguments)) {
        problem = parser.errorText();
    } else if (parser.isSet(help)) {
        // The help's usage line names the program as it was started, which the parser
        // reads from an application object; one without a window needs no display.
        QCoreApplication app(argc, argv);
        parser.showHelp(0); // exits with status 0
    } else if (parser.isSet(version)) {
        parser.showVersion(); // exits with status 0
    } else if (!parser.positionalArguments().isEmpty()) {
        problem = QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments()[0]);
    }
    if (problem.isEmpty())
        return {-1, parser.value(QStringLiteral("platform")).toLocal8Bit()};
    std::fprintf(stderr, "%s: %s (%s --help lists the options)\n", kProgramName,
                 problem.toLocal8Bit().constData(), kProgramName);
    return {2, {}};
}

} // namespace lp
