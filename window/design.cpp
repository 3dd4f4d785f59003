/*
 * Holds the designed window as one constant table of 68 control rows and hands it out through
 * rows(), with kindName giving each kind's name for object names such as "Label6". Within each
 * container the rows run from the top of its stacking order to the bottom, and the window's own
 * controls come before those inside frames. Pictures share one rectangle, so only the topmost
 * visible one shows. Number labels take their caption and left edge from the question number that
 * numbering::questionOfNumberLabel gives for the label.
 */
#include "design.h"

#include "base/numbering.h"
#include "pictures/picture_set.h"

#include <array>

namespace lp::design {
namespace {

using enum Kind;

// Besides the green, dark red and grey-blue the handlers set too (quiz/control_surface.h).
constexpr Colour kDarkBlue = 0x00400000;
constexpr Colour kNavy = 0x00800000;
constexpr Colour kWhite = 0x00FFFFFF;
constexpr Colour kNone = 0;

// The picture area all 39 pictures share; the pictures are decoded at its size.
constexpr int kPictureLeft = 240, kPictureTop = 1320, kPictureSize = 4455;
// 4455 twips are 297 pixels at 15 twips a pixel, so the build stops if the picture area and the
// size the pictures are decoded at ever disagree.
static_assert(pixels(kPictureSize) == PictureSet::kShownSize);

// Every picture gets the same rectangle, no caption, colours or font, and tab index -1, so
// setTabOrder passes over it.
constexpr Row picture(int number) {
    return {Image, number, 0, "", kPictureLeft, kPictureTop, kPictureSize, kPictureSize,
            kNone, kNone,  0, -1};
}

// The number labels carry the question numbers 1 to 10.
constexpr std::array<std::string_view, 10> kQuestionNumbers{"1", "2", "3", "4", "5",
                                                            "6", "7", "8", "9", "10"};

// Spaces labels 1080 twips apart from 600 along one row at top 7200, by question rather than label
// number: question 3 gives 600 + 2 × 1080 = 2760 twips, 184 pixels.
constexpr Row numberLabelRow(int number, int tab) {
    constexpr int first = 600, pitch = 1080;
    const int question = numbering::questionOfNumberLabel(number);
    // The question must lie from 1 to 10, the range of the caption table; question 3 reads entry
    // 2, "3".
    const std::string_view caption = kQuestionNumbers[static_cast<std::size_t>(question - 1)];
    return {Label,     number, 0,  caption, first + (question - 1) * pitch, 7200, 1095, 375,
            kGreyBlue, kWhite, 16, tab};
}

// clang-format off
constexpr std::array kRows = {
    // On the window, top to bottom.
    Row{Command, 3, 0, "Ok",     1440, 6120, 2055, 615, kGreyBlue, kNone, 20, 17},
    Row{Command, 2, 0, "начать", 2520, 6120, 2055, 615, kGreen,    kNone, 20, 16},
    Row{Command, 1, 0, "оценка",  360, 6120, 2055, 615, kDarkRed,  kNone, 20, 15},
    Row{Frame, 3, 0, "варианты ответов",       4920, 1920, 6855, 5055, kDarkBlue, kDarkRed, 16, 6},
    Row{Frame, 2, 0, "вопрос",                 4920,    0, 6855, 1815, kDarkBlue, kDarkRed, 16, 4},
    Row{Frame, 1, 0, "выбор уровня сложности",  240,    0, 4455,  975, kDarkBlue, kDarkRed, 16, 0},
    Row{Label, 16, 0, "© 2026 Команда проекта «Световые явления»",
               3240, 7800, 4935, 375, kDarkBlue, kSystemHighlight, 0, 28},
    numberLabelRow(6, 27),
    picture(39), picture(38), picture(37), picture(36), picture(35), picture(34), picture(33),
    picture(32), picture(31), picture(30), picture(29), picture(28), picture(27), picture(26),
    picture(25), picture(24), picture(23), picture(22), picture(21), picture(20), picture(19),
    picture(18), picture(17), picture(16), picture(15), picture(14), picture(13), picture(12),
    picture(11), picture(10), picture(9),  picture(8),  picture(7),  picture(6),  picture(5),
    numberLabelRow(15, 26), numberLabelRow(14, 25), numberLabelRow(13, 24),
    numberLabelRow(12, 23), numberLabelRow(11, 22), numberLabelRow(10, 21),
    numberLabelRow(9, 20),  numberLabelRow(8, 19),  numberLabelRow(7, 18),
    picture(4), picture(3), picture(2), picture(1),

    // In Frame3, top to bottom.
    Row{Option, 7, 3, "D", 120, 3960, 855, 615, kGreyBlue, kNavy, 24, 14},
    Row{Option, 6, 3, "C", 120, 3000, 855, 615, kGreyBlue, kNavy, 24, 13},
    Row{Option, 5, 3, "B", 120, 1800, 855, 615, kGreyBlue, kNavy, 24, 12},
    Row{Option, 4, 3, "A", 120,  600, 855, 615, kGreyBlue, kNavy, 24, 11},
    Row{Label, 5, 3, "", 1080, 3840, 5655,  975, kGreyBlue, kNavy, 20, 10},
    Row{Label, 4, 3, "", 1080, 2760, 5655,  975, kGreyBlue, kNavy, 20, 9},
    Row{Label, 3, 3, "", 1080, 1560, 5655, 1095, kGreyBlue, kNavy, 20, 8},
    Row{Label, 2, 3, "", 1080,  360, 5655, 1095, kGreyBlue, kNavy, 20, 7},

    // In Frame2.
    Row{Label, 1, 2, "", 120, 360, 6615, 1335, kGreyBlue, kNavy, 24, 5},

    // In Frame1, top to bottom.
    Row{Option, 3, 1, "сложный", 3000, 480, 1335, 375, kGreyBlue, kNavy, 13, 3},
    Row{Option, 2, 1, "средний", 1560, 480, 1335, 375, kGreyBlue, kNavy, 13, 2},
    Row{Option, 1, 1, "простой",  120, 480, 1335, 375, kGreyBlue, kNavy, 13, 1},
};
// clang-format on

static_assert(kRows.size() == 68, "the window holds 68 controls");

} // namespace

// The span views a namespace-level constant array, so it stays valid for the whole run and callers
// may keep it.
std::span<const Row> rows() {
    return kRows;
}

std::string_view kindName(Kind kind) {
    switch (kind) {
    case Frame:
        return "Frame";
    case Label:
        return "Label";
    case Image:
        return "Image";
    case Command:
        return "Command";
    case Option:
        return "Option";
    }
    // Reached only by a Kind value outside the five listed, which then gets an empty name.
    return "";
}

} // namespace lp::design
