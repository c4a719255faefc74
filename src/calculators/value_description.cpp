/*
 * Describes the resistor value calculator as constant data, which searches for combinations that
 * come to one resistance within a tolerance. ResistorValueControls binds the tab's controls to
 * StoredInputs::Value, the field tables add labels and command-line options to them, and
 * ValueDescription joins both with the functions that check the inputs, search and model single
 * builds.
 */
#include "calculators/value_description.h"

#include "calc/reachable_target.h"
#include "calc/resistor_value.h"
#include "calculators/fixed_row_fields.h"
#include "calculators/joined_arrays.h"

namespace zarvell {
namespace {

using namespace stored;
// StoredInputs::Value is the whole tab's inputs; the resistance asked for is the Value inside it,
// hence in.Value.Value below.
constexpr auto Tab = &StoredInputs::Value;

}  // namespace

// Voltage is made by CheckField with 0 as its unset value, so a file without its key does not gain
// one while the voltage stays 0.
constexpr StoredResistorValueControls ResistorValueControls{
    .Value = Field("rceResValue", NumericRule::Ratio, [](StoredInputs& in) -> double& { return in.Value.Value; }),
    .Tol = Field("rceResValTol", NumericRule::Plain, [](StoredInputs& in) -> double& { return in.Value.TolPercent; }),
    .Arrangements = {Radio("rbRV_2RP", ArrangementKind::R2P, Selection<Tab>),
                     Radio("rbRV_2RS", ArrangementKind::R2S, Selection<Tab>),
                     Radio("rbRV_3RP", ArrangementKind::R3P, Selection<Tab>)},
    .Fixed = FixedRows<Tab>("cbRV_R1_F", "rceRV_R1", "rceRV_R1_T", "cbRV_R2_F", "rceRV_R2", "rceRV_R2_T", "cbRV_R3_F",
                            "rceRV_R3", "rceRV_R3_T"),
    .Voltage = CheckField("ValueVoltage", NumericRule::NonNegativeFine,
                          [](StoredInputs& in) -> double& { return in.Value.Checks.Volts; }, 0.0),
    .Checks = DesignCheckControls<Tab>("Value"),
    .Yield = YieldControls<Tab>("Value"),
    .EveryCorner = EveryCornerControl<Tab>("Value"),
};

namespace {

// An alias for the tables below, whose pointers must lead to the very members that FirstStored
// names.
constexpr const StoredResistorValueControls& RV = ResistorValueControls;

constexpr std::array<FieldDescription, 2> OwnFields{{
    {&RV.Value, "value", "Value:", "Ω", FieldKind::Resistance, "Resistor Value", "--value", CliPart::Whole, "OHMS"},
    {&RV.Tol, "tol", "Tolerance %:", "%", FieldKind::Number, "Resistor Value", "--tol", CliPart::Whole, "PCT"},
}};

// Kept apart from OwnFields so that it can be joined in after the fixed rows, directly before the
// design checks whose title it carries.
constexpr std::array<FieldDescription, 1> VoltageField{{
    {&RV.Voltage, "vin", "Voltage (V):", "V", FieldKind::Number, DesignChecksTitle, "--vin", CliPart::Whole, "V",
     true, "The voltage across the resistors, for their worst-case power; empty or 0 for none"},
}};

// Of these parts, the yield and corner fields are not in FirstStored, so their order here carries
// over to the settings file.
constexpr auto Fields = JoinedArrays(OwnFields, FixedRowFields(RV.Fixed), VoltageField, DesignCheckFieldsOf(RV.Checks),
                                     YieldFieldsOf(RV.Yield), EveryCornerFieldOf(RV.EveryCorner));

using enum RecordColumn;
// There are no current columns here, unlike in the PSU calculator's list.
constexpr std::array Columns{Arrangement,      R1,           R1Tol,         R2,           R2Tol,   R3,
                             R3Tol,            Target,       Nominal,       WorstLow,     WorstHigh,
                             NominalDeviation, LowDeviation, HighDeviation, WorstError,   DistinctValues,
                             SearchOrder};

}  // namespace

// Unreachable looks at the resistance alone, whereas InputFault is given all of the tab's inputs.
// Both are separate from Search, so a caller can ask either without starting one.
constinit const CalculatorDescription ValueDescription{
    .Kind = RecordKind::Value,
    .Command = "value",
    .Caption = "Resistor Value",
    .TabObject = "tsResValue",
    .Title = "Simple Resistor Value Specification",
    .StripTitle = "Resistor Value",
    .DiagramObject = "RV_Image",
    .CalculateObject = "btnResValue",
    .Divider = false,
    .Fields = Fields,
    .Arrangements = RV.Arrangements,
    .Fixed = &RV.Fixed,
    .Figure = {" (Ω)", "Ω", 3, "Resistance (Ω)"},
    .Columns = Columns,
    .Inputs = [](StoredInputs& in) -> CalculatorInputs& { return in.Value; },
    .Search = [](const StoredInputs& in, const CandidateTable& table, const NumberSeparators& separators,
                 ResultSink& sink, const SearchOptions& options) {
        CalculateResistorValue(in.Value, table, separators, sink, options);
    },
    .Builds = [](const StoredInputs& in) { return RecordBuilds(ResistorValueBuildModel(in.Value), in.Value); },
    .InputFault = [](const StoredInputs& in) { return ResistorValueInputFault(in.Value); },
    .Unreachable = [](const StoredInputs& in) { return UnreachableValue(in.Value.Value); },
};

}  // namespace zarvell
