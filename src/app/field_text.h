#pragma once

#include <QString>

#include "library/number_format.h"
#include "library/numeric_field.h"

namespace zarvell {

// A numeric field of the window: how it holds its number (decimals, range) and how many
// decimals it shows while it is not being edited.
struct CalcEditKind {
    FieldSpec Field;
    int DisplayDecimals = 2;
};

inline constexpr CalcEditKind PlainEdit{PlainField, 2};
inline constexpr CalcEditKind RatioEdit{RatioField, 6};
inline constexpr CalcEditKind VoltageEdit{VoltageField, 4};
inline constexpr CalcEditKind FixedTolEdit{FixedTolField, 2};

// The field kind that holds a number by the rule.
[[nodiscard]] const CalcEditKind& EditKindOf(NumericRule rule);

// At most this many characters can be typed into a numeric field.
inline constexpr int FieldMaxLength = 8;

// The value as a field shows it while not focused: thousands separators, at most
// `decimals` decimals, no trailing zeros; zero shows as empty text.
[[nodiscard]] QString DisplayText(double value, int decimals, const NumberSeparators& separators);

// The value as the user edits it: the plain number with the locale's decimal separator
// and no grouping; zero shows as empty text.
[[nodiscard]] QString EditText(double value, int decimals, const NumberSeparators& separators);

// Whether text may stand in a field while being typed: an optional minus sign (refused
// where the field's range starts at 0), digits and at most one decimal separator followed
// by no more digits than the field's decimals. Incomplete numbers ("", "-", "3.") pass.
[[nodiscard]] bool IsTypableText(const QString& text, const FieldSpec& spec, const QString& decimalSeparator);

}  // namespace zarvell
