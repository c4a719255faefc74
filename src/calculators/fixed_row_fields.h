#pragma once

#include <array>

#include "calculators/field_description.h"

namespace zarvell {

inline constexpr std::string_view FixedValuesTitle = "Fixed Values";

// The fields of the "Fixed Values" rows, R1 to R3: the box, the value and the tolerance,
// all set by zarvell-cli's --fix Rn=VALUE:TOL.
constexpr std::array<FieldDescription, 9> FixedRowFields(const StoredFixedRows& rows)
{
    constexpr std::array<std::string_view, 9> Names{"r1-fixed", "r1", "r1-tol", "r2-fixed", "r2",
                                                    "r2-tol",   "r3-fixed", "r3", "r3-tol"};
    constexpr std::array<std::string_view, 3> Captions{"R1", "R2", "R3"};
    std::array<FieldDescription, 9> fields{};
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const std::size_t at = row * 3;
        fields[at] = {&rows[row].Fixed, Names[at], "Fixed", "", FieldKind::Flag, FixedValuesTitle, "--fix",
                      CliPart::Special, "Rn=VALUE:TOL"};
        fields[at + 1] = {&rows[row].Value, Names[at + 1], Captions[row], "Ω", FieldKind::Resistance,
                          FixedValuesTitle, "--fix", CliPart::Special, "Rn=VALUE:TOL"};
        fields[at + 2] = {&rows[row].Tol, Names[at + 2], "", "%", FieldKind::Number, FixedValuesTitle, "--fix",
                          CliPart::Special, "Rn=VALUE:TOL"};
    }
    return fields;
}

}  // namespace zarvell
