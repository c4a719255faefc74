/*
 * Describes the amplifier gain calculator in the same way as the divider: controls bind settings
 * names to members of in.Gain, fields point at the controls, and GainDescription joins them with
 * the columns and the callbacks into the gain search. Unlike the divider's, its ordinary controls
 * also carry the figure of a fresh start, which decides whether they are written to the settings.
 * That figure has to agree with what a new GainInputs holds.
 */
#include "calculators/gain/gain_description.h"

#include "calculators/fixed_row_fields.h"
#include "calculators/gain/gain_search.h"
#include "calculators/joined_arrays.h"

namespace zarvell {
namespace {

using namespace stored;
constexpr auto Tab = &StoredInputs::Gain;

// A control written to the settings file only once it differs from a fresh start's figure,
// so that the files of users who never open the tab stay as they were.
constexpr StoredProperty OnceChanged(StoredProperty property, double fresh)
{
    property.WrittenOnceNot = fresh;
    return property;
}

// Gives the box, value and tolerance of each row their own fresh figure. The rows come in by
// value, so the caller's are left alone and the changed copy is returned.
constexpr StoredFixedRows OnceChanged(StoredFixedRows rows)
{
    // The fresh figures are read from a default-constructed row, so a changed default in
    // FixedValueRow is followed here without an edit.
    const FixedValueRow fresh;
    for (StoredFixedRow& row : rows) {
        // WrittenOnceNot is a number, so a box is compared as 1.0 for ticked and 0.0 for clear.
        row.Fixed = OnceChanged(row.Fixed, fresh.Fixed ? 1.0 : 0.0);
        row.Value = OnceChanged(row.Value, fresh.Value);
        row.Tol = OnceChanged(row.Tol, fresh.TolPercent);
    }
    return rows;
}

// GainInputs starts with R2, so only that button is fresh at 1.0. Choosing R3SP moves rbGain2R
// from 1 to 0 and rbGain3RSP from 0 to 1: both now differ from their fresh figures, while the
// other three still match theirs.
constexpr StoredProperty ArrangementButton(std::string_view name, ArrangementKind arrangement)
{
    return OnceChanged(Radio(name, arrangement, Selection<Tab>), arrangement == ArrangementKind::R2 ? 1.0 : 0.0);
}

}  // namespace

// The gain and its tolerance pass the same constants that initialize GainInputs, so the two cannot
// drift apart. There is no EveryCorner control, because GainProblem judges every corner whatever
// rule it is handed.
constexpr StoredGainControls GainControls{
    .Gain = CheckField("rceGain_Gain", NumericRule::Ratio, [](StoredInputs& in) -> double& { return in.Gain.Gain; },
                       FreshGain),
    .Tol = CheckField("rceGain_Tol", NumericRule::Plain, [](StoredInputs& in) -> double& { return in.Gain.TolPercent; },
                      FreshGainTolPercent),
    .Inverting = CheckBoxOnceSet("cbGain_Inverting", [](StoredInputs& in) -> bool& { return in.Gain.Inverting; }),
    .Arrangements = {ArrangementButton("rbGain2R", ArrangementKind::R2), ArrangementButton("rbGain3RSP", ArrangementKind::R3SP),
                     ArrangementButton("rbGain3RPS", ArrangementKind::R3PS), ArrangementButton("rbGain3R2SS", ArrangementKind::R32SS),
                     ArrangementButton("rbGain3RS2S", ArrangementKind::R3S2S)},
    .Fixed = OnceChanged(FixedRows<Tab>("cbGain_R1_F", "rceGain_R1", "rceGain_R1_T", "cbGain_R2_F", "rceGain_R2",
                                        "rceGain_R2_T", "cbGain_R3_F", "rceGain_R3", "rceGain_R3_T")),
    .OutputVoltage = CheckField("GainOutputVoltage", NumericRule::NonNegativeFine,
                                [](StoredInputs& in) -> double& { return in.Gain.Checks.Volts; }, 0.0),
    .Checks = DesignCheckControls<Tab>("Gain"),
    .Yield = YieldControls<Tab>("Gain"),
};

namespace {

constexpr const StoredGainControls& Gain = GainControls;
constexpr std::string_view StripTitle = "Amplifier Gain";

// The order of the words in "non-inverting|inverting" matters: the second word ticks the box, so
// swapping them would reverse what --amplifier sets.
constexpr std::array<FieldDescription, 3> OwnFields{{
    {&Gain.Gain, "gain", "Gain:", "", FieldKind::Number, StripTitle, "--gain", CliPart::Whole, "G", false,
     "The gain asked for: 1 + Rf/Rg non-inverting, Rf/Rg (its magnitude) inverting"},
    {&Gain.Tol, "tol", "Tolerance %:", "%", FieldKind::Number, StripTitle, "--tol", CliPart::Whole, "PCT"},
    {&Gain.Inverting, "inverting", "Inverting", "", FieldKind::Flag, StripTitle, "--amplifier",
     CliPart::Word, "non-inverting|inverting", false,
     "Rg from the input to the inverting input: the gain is Rf/Rg; otherwise Rg goes to ground and the gain is "
     "1 + Rf/Rg. R1 stands in the feedback arm Rf, the arrangement's bottom arm is Rg"},
}};

// This is the voltage at the output, not always the one across the resistors: for an inverting
// amplifier the search scales it by 1 + Rg/Rf before working out the powers.
constexpr std::array<FieldDescription, 1> VoltageField{{
    {&Gain.OutputVoltage, "vout", "Output voltage (V):", "V", FieldKind::Number, DesignChecksTitle, "--vout",
     CliPart::Whole, "V", true, "The amplifier's highest output voltage, for the resistors' worst-case power; empty or 0 for none"},
}};

constexpr auto Fields = JoinedArrays(OwnFields, FixedRowFields(Gain.Fixed), VoltageField,
                                     DesignCheckFieldsOf(Gain.Checks), YieldFieldsOf(Gain.Yield));

using enum RecordColumn;
// There are no impedance columns here, unlike the divider's list, as FillRecord sets no
// impedances.
constexpr std::array Columns{Arrangement,  R1,         R1Tol,         R2,           R2Tol,
                             R3,           R3Tol,      Target,        GainNominal,  GainLow,
                             GainHigh,     NominalDeviation, LowDeviation, HighDeviation, WorstError,
                             DistinctValues, SearchOrder};

}  // namespace

// Divider is true here as well: the two arms, Rf on top and Rg below, use the divider's
// arrangements, and the search splits them with DividerArms.
constinit const CalculatorDescription GainDescription{
    .Kind = RecordKind::Gain,
    .Command = "gain",
    .Caption = "Gain",
    .TabObject = "tsGain",
    .Title = "Amplifier gain requirement",
    .StripTitle = StripTitle,
    .DiagramObject = "Gain_Image",
    .CalculateObject = "btnGainCalc",
    .Divider = true,
    .Fields = Fields,
    .Arrangements = Gain.Arrangements,
    .Fixed = &Gain.Fixed,
    .Figure = {" gain", "", 4, "Gain (magnitude)"},
    .Columns = Columns,
    .Inputs = [](StoredInputs& in) -> CalculatorInputs& { return in.Gain; },
    .Search = [](const StoredInputs& in, const CandidateTable& table, const NumberSeparators& separators,
                 ResultSink& sink, const SearchOptions& options) { CalculateGain(in.Gain, table, separators, sink, options); },
    .Builds = [](const StoredInputs& in) { return RecordBuilds(GainBuildModel(in.Gain), in.Gain); },
    .InputFault = [](const StoredInputs& in) { return GainInputFault(in.Gain); },
    .Unreachable = [](const StoredInputs& in) { return UnreachableGain(in.Gain); },
};

}  // namespace zarvell
