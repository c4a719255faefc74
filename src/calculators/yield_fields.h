#pragma once

#include <array>
#include <string_view>

#include "calculators/field_description.h"
#include "calculators/stored_control_makers.h"

// The Yield group every calculator offers alike. Its controls are named after the
// calculator's prefix and written to the settings file only once set, after every older key.
namespace zarvell {

struct StoredYieldControls {
    StoredProperty Estimate;
    StoredProperty Uniform;
    StoredProperty MinPercent;
    StoredProperty Loosest;
};

inline constexpr std::string_view YieldTitle = "Yield";
// The field of the parts' spread, which has a say only while a yield is worked out.
inline constexpr std::string_view YieldUniformName = "yield-uniform";

namespace stored {

template <auto Tab>
constexpr StoredYieldControls YieldControls(std::string_view prefix)
{
    StoredYieldControls controls{
        CheckBoxOnceSet(prefix, [](StoredInputs& in) -> bool& { return (in.*Tab).Yield.Estimate; }),
        CheckBoxOnceSet(prefix, [](StoredInputs& in) -> bool& { return (in.*Tab).Yield.Uniform; }),
        CheckField(prefix, NumericRule::FixedTol, [](StoredInputs& in) -> double& { return (in.*Tab).Yield.MinPercent; },
                   0.0),
        CheckBoxOnceSet(prefix, [](StoredInputs& in) -> bool& { return (in.*Tab).Yield.Loosest; }),
    };
    controls.Estimate.ComponentTail = "Yield";
    controls.Uniform.ComponentTail = "YieldUniform";
    controls.MinPercent.ComponentTail = "MinYield";
    controls.Loosest.ComponentTail = "Loosest";
    return controls;
}

}  // namespace stored

// The group's fields. zarvell-cli's --yield [normal|uniform] sets the first two together.
constexpr std::array<FieldDescription, 4> YieldFieldsOf(const StoredYieldControls& controls)
{
    return {{
        {&controls.Estimate, "yield", "Estimate yield", "", FieldKind::Flag, YieldTitle, "--yield", CliPart::Special,
         "normal|uniform", false,
         "Work out the share of builds that meet the requirement, each part drawn on its own within its "
         "tolerance (20,000 draws; 100 where every corner of the tolerances passes)"},
        {&controls.Uniform, YieldUniformName, "Uniform parts", "", FieldKind::Flag, YieldTitle, "--yield",
         CliPart::Special, "normal|uniform", false,
         "Parts anywhere within their tolerance alike; otherwise normal, the tolerance at three standard "
         "deviations"},
        {&controls.MinPercent, "min-yield", "Min yield (%):", "%", FieldKind::Number, YieldTitle, "--accept-yield",
         CliPart::Whole, "PCT", false,
         "Also list combinations whose worst case fails where at least this share of builds passes; empty or 0 "
         "for the worst case only"},
        {&controls.Loosest, "loosest", "Loosest tolerance", "", FieldKind::Flag, YieldTitle, "--loosest",
         CliPart::Whole, "", false,
         "Of the combinations of the same values, list only those whose tolerances none looser beats"},
    }};
}

}  // namespace zarvell
