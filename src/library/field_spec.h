#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace zarvell {

// How a numeric field of the window holds its number: at most Decimals digits after the
// point and, where MinValue and MaxValue differ, brought into that range when read. A
// field of FullPrecision takes Decimals digits when typed and shows as many, but holds a
// number set otherwise (from the settings file, the browser page, zarvell-cli) with all
// its digits, so that a small limit is never rounded to 0, which would turn it off.
struct FieldSpec {
    int Decimals = 2;
    double MinValue = 0.0;
    double MaxValue = 0.0;
    bool FullPrecision = false;

    [[nodiscard]] bool HasRange() const { return MinValue != MaxValue; }
    [[nodiscard]] bool operator==(const FieldSpec&) const = default;
};

inline constexpr FieldSpec PlainField{};
inline constexpr FieldSpec RatioField{6};
inline constexpr FieldSpec VoltageField{4};
inline constexpr FieldSpec FixedTolField{3, 0.0, 100.0};
// The top of a range that has none in the domain: the design checks' figures.
inline constexpr double OpenTop = 1e15;
inline constexpr double AbsoluteZero = -273.15;
// No resistor is specified beyond it, and a drift over a larger span means nothing.
inline constexpr double HighestTemperature = 1000.0;

// The design checks' voltages, powers, TCR and currents, which have no meaning below 0,
// and their temperatures.
inline constexpr FieldSpec NonNegativeField{2, 0.0, OpenTop, true};
inline constexpr FieldSpec NonNegativeFineField{4, 0.0, OpenTop, true};
inline constexpr FieldSpec TemperatureField{2, AbsoluteZero, HighestTemperature, true};

// Which of the field specs above a stored field follows.
enum class NumericRule { Plain, Ratio, Voltage, FixedTol, NonNegative, NonNegativeFine, Temperature };

// The one table from rule to spec, indexed by the rule.
inline constexpr std::array<FieldSpec, 7> RuleSpecs{PlainField,       RatioField,           VoltageField,
                                                    FixedTolField,    NonNegativeField,     NonNegativeFineField,
                                                    TemperatureField};
static_assert(RuleSpecs.size() == static_cast<std::size_t>(NumericRule::Temperature) + 1);

[[nodiscard]] const FieldSpec& FieldSpecOf(NumericRule rule);

// The number a field holds when x is put into it: rounded to the field's decimals (unless
// it holds full precision) and brought into its range.
[[nodiscard]] double HeldValue(double x, const FieldSpec& spec);

// The number a field's edit text stands for: empty text, or text that is not a number
// (a lone sign or separator while typing), reads as 0; anything else is held as above.
[[nodiscard]] double ReadFieldText(std::string_view text, const FieldSpec& spec, std::string_view decimalSeparator);

// The same for a field that holds a resistance, which also reads shorthand ("4k7", "0R1").
[[nodiscard]] double ReadResistanceFieldText(std::string_view text, const FieldSpec& spec,
                                             std::string_view decimalSeparator);

}  // namespace zarvell
