#pragma once

#include "window/linked_only.h"

#include "quiz/control_surface.h"

#include <span>
#include <string_view>

// The window as designed: one row per control, in the stacking order of its container
// from top to bottom. Lengths are twips (15 twips make one pixel at 96 dpi), colours
// 0x00BBGGRR, font sizes pixels.
namespace lp::design {

constexpr int kTwipsPerPixel = 15;
constexpr int pixels(int twips) {
    return twips / kTwipsPerPixel;
}

// The face every font of the window asks for; where it is missing the application's
// substitution (setUpApplication) stands a free face with Cyrillic in for it.
inline constexpr const char* kFace = "MS Sans Serif";

// The system colour "highlight" (selected items), the text colour of the credit line.
constexpr Colour kSystemHighlight = 0x8000000D;

struct Window {
    std::string_view Caption;
    int Width, Height; // client area, twips
    Colour BackColor;
};
constexpr Window kForm1{"Световые явления", 12000, 8085, 0x00400000};

struct Row {
    Kind kind;
    int number;    // Label6 → Kind::Label, 6
    int container; // 0: the window; otherwise the number of a Frame
    std::string_view caption;
    int left, top, width, height; // twips, relative to the container's outer corner
    Colour back;
    Colour fore;    // text colour; for frames the caption's
    int fontPixels; // 0: the window's default font
    int tabIndex;   // -1: takes no part in the tab order (pictures)
};

// The 68 controls: 3 frames, 3 command buttons, 7 option buttons, 16 labels, 39 pictures.
std::span<const Row> rows();

std::string_view kindName(Kind kind);

} // namespace lp::design
