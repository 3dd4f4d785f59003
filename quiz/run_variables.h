#pragma once

#include <cstdint>
#include <optional>

// The numbers a run keeps between clicks.
namespace lp {

// Stops the program with a one-line message on stderr: the fate of an impossible
// property call or an arithmetic overflow. The handlers never catch it.
[[noreturn]] void runtimeError(const char* what);

// 16-bit signed addition that detects overflow (the largest value is 32767).
constexpr std::int16_t checkedAdd(std::int16_t a, std::int16_t b) {
    const int sum = int{a} + int{b};
    if (sum > INT16_MAX || sum < INT16_MIN)
        runtimeError("Overflow");
    return static_cast<std::int16_t>(sum);
}

// A step counter or score that is empty until first set. Empty counts as 0 in every
// addition and comparison; every assignment stores a 16-bit integer.
class VariantNumber {
public:
    constexpr VariantNumber() = default;
    constexpr VariantNumber(std::int16_t value) : value_(value) {}

    constexpr bool isEmpty() const { return !value_.has_value(); }
    // The value it holds, 0 while empty.
    constexpr std::int16_t value() const { return value_.value_or(0); }

    constexpr VariantNumber operator+(std::int16_t addend) const {
        return checkedAdd(value(), addend);
    }
    friend constexpr auto operator<=>(const VariantNumber& v, int n) { return v.value() <=> n; }
    friend constexpr bool operator==(const VariantNumber& v, int n) { return v.value() == n; }

private:
    std::optional<std::int16_t> value_;
};

} // namespace lp
