#pragma once

// The program's names, said once. Set in CMakeLists.txt.
namespace lp {

// The program's file name: the command, the prefix of its messages on standard error,
// and its name to the toolkit.
inline constexpr const char* kProgramName = LP_PROGRAM_NAME;

// The application's id on the desktop: it names the desktop entry, the AppStream
// metadata and the icon that `cmake --install` puts in place (packaging/), and the
// window tells it to the desktop.
inline constexpr const char* kApplicationId = LP_APP_ID;

} // namespace lp
