#pragma once

#include <QString>

#include "library/number_format.h"
#include "library/field_spec.h"

namespace zarvell {

// A numeric field of the window: how it holds its number (decimals, range) and how many
// decimals it shows while it is not being edited.
struct NumericFieldKind {
    FieldSpec Field;
    int DisplayDecimals = 2;
    // A resistance also takes engineers' shorthand ("4k7", "0R1", "2M2"), read into the
    // plain number when the edit ends.
    bool Resistance = false;
};

inline constexpr NumericFieldKind PlainEdit{PlainField, 2};
inline constexpr NumericFieldKind RatioEdit{RatioField, 6};
inline constexpr NumericFieldKind VoltageEdit{VoltageField, 4};
inline constexpr NumericFieldKind FixedTolEdit{FixedTolField, 2};
inline constexpr NumericFieldKind NonNegativeEdit{NonNegativeField, 2};
inline constexpr NumericFieldKind NonNegativeFineEdit{NonNegativeFineField, 4};
inline constexpr NumericFieldKind TemperatureEdit{TemperatureField, 2};

// The field kind that holds a number by the rule.
[[nodiscard]] const NumericFieldKind& EditKindOf(NumericRule rule);

// The kind, holding a resistance.
[[nodiscard]] constexpr NumericFieldKind ResistanceKind(NumericFieldKind kind)
{
    kind.Resistance = true;
    return kind;
}

// At most this many characters can be typed into a numeric field.
inline constexpr int FieldMaxLength = 8;

// How many decimals a field of the kind shows its value with where it would show
// `decimals`: a field that holds its number at full precision shows one below 1 with four
// significant digits, so that a limit set below its typing resolution never reads "0".
[[nodiscard]] int ShownDecimals(double value, const NumericFieldKind& kind, int decimals);

// The value as a field shows it while not focused: thousands separators, at most
// `decimals` decimals, no trailing zeros; zero shows as empty text.
[[nodiscard]] QString DisplayText(double value, int decimals, const NumberSeparators& separators);

// The value as the user edits it: the plain number with the locale's decimal separator
// and no grouping; zero shows as empty text.
[[nodiscard]] QString EditText(double value, int decimals, const NumberSeparators& separators);

// Why text may not stand in a field: the first of its rules the text breaks.
enum class TypingFault {
    None,
    TooLong,
    NegativeNumber,
    MinusNotFirst,
    DecimalSeparatorInWholeNumber,
    SecondDecimalSeparator,
    OtherSeparator,
    TooManyDecimals,
    Exponent,
    NotANumberCharacter,
    NotAMultiplier,
    SecondMultiplier,
    MinusWithMultiplier,
    NotAResistance,
};

// Whether text may stand in a field while being typed: an optional minus sign (refused
// where the field's range starts at 0), digits and at most one decimal separator followed
// by no more digits than the field's decimals. Incomplete numbers ("", "-", "3.") pass.
// The length is the field's own rule, never a fault found here.
[[nodiscard]] TypingFault TypingFaultOf(const QString& text, const FieldSpec& spec, const QString& decimalSeparator);
[[nodiscard]] bool IsTypableText(const QString& text, const FieldSpec& spec, const QString& decimalSeparator);

// The same for a resistance field, which also takes shorthand in the making: one
// multiplier letter (R, r, k, K, M) after digits, either as the decimal mark with only
// digits on both sides ("4k7", "0R1") or at the end of a number typable as above but
// unsigned ("4.7k", "470R"). Other letters, "m" among them, never pass.
[[nodiscard]] bool IsTypableResistanceText(const QString& text, const FieldSpec& spec,
                                           const QString& decimalSeparator);

// Why text may not stand in a resistance field; None exactly when it is typable there.
[[nodiscard]] TypingFault ResistanceTypingFaultOf(const QString& text, const FieldSpec& spec,
                                                  const QString& decimalSeparator);

}  // namespace zarvell
