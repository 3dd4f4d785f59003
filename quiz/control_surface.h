#pragma once

#include <cstdint>
#include <string_view>

// What the quiz handlers see of the window: controls reached by kind and number
// (Label(6), Image(35), Option(4), Command(2), Frame(1)) and the few properties the
// handlers change or read. The window implements it; the handlers know nothing of the
// toolkit, so each handler reads as the ordered list of changes it carries out.
namespace lp {

enum class Kind { Frame, Label, Image, Command, Option };

// A colour as 0x00BBGGRR (red in the low byte).
using Colour = std::uint32_t;

// The window's colours that the handlers set too.
inline constexpr Colour kGreen = 0x00008000;
inline constexpr Colour kDarkRed = 0x000000C0;
inline constexpr Colour kGreyBlue = 0x00DFD6D5;

// What a number label says of its question: not judged yet, answered right, answered
// wrong. The label shows it as its background colour (markColour).
enum class Mark { Unmarked, Right, Wrong };

constexpr Colour markColour(Mark mark) {
    switch (mark) {
    case Mark::Right:
        return kGreen;
    case Mark::Wrong:
        return kDarkRed;
    case Mark::Unmarked:
        break;
    }
    return kGreyBlue; // as the labels are designed
}

class ControlSurface {
public:
    virtual ~ControlSurface() = default;

    virtual void setVisible(Kind kind, int number, bool visible) = 0;
    virtual void setEnabled(Kind kind, int number, bool enabled) = 0;
    virtual void setCaption(Kind kind, int number, std::string_view utf8) = 0;
    // Sets a label's background colour; controls of other kinds have none to set.
    virtual void setBackColor(Kind kind, int number, Colour colour) = 0;
    // Whether an option button is the selected one of its group; works on a disabled
    // button too.
    virtual bool value(int option) const = 0;
};

// One named control, e.g. Label(6), with the properties in the program's own words.
class Control {
public:
    Control(ControlSurface& surface, Kind kind, int number)
        : surface_(surface), kind_(kind), number_(number) {}

    void Visible(bool visible) { surface_.setVisible(kind_, number_, visible); }
    void Enabled(bool enabled) { surface_.setEnabled(kind_, number_, enabled); }
    void Caption(std::string_view utf8) { surface_.setCaption(kind_, number_, utf8); }
    void BackColor(Colour colour) { surface_.setBackColor(kind_, number_, colour); }
    bool Value() const { return surface_.value(number_); }

private:
    ControlSurface& surface_;
    Kind kind_;
    int number_;
};

} // namespace lp
