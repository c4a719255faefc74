/*
 * Describes the divider calculator as constant data plus a few callbacks. DividerControls ties
 * each settings name to a numeric rule and to the member of StoredInputs that it fills. The field
 * lists point at those controls and add captions, groups and command-line options.
 * DividerDescription gathers the fields, arrangements and result columns, and its callbacks pick
 * in.Divider out of the shared inputs and pass it to the divider's own functions. Code that holds
 * only a CalculatorDescription can therefore run this calculator without knowing its input type.
 */
#include "calculators/divider_description.h"

#include "calc/divider.h"
#include "calc/reachable_target.h"
#include "calculators/fixed_row_fields.h"
#include "calculators/joined_arrays.h"

namespace zarvell {
namespace {

using namespace stored;
// Passed as a template argument, so that shared helpers such as DesignCheckControls can reach this
// calculator's inputs as in.*Tab from lambdas that capture nothing.
constexpr auto Tab = &StoredInputs::Divider;

}  // namespace

// Stands outside the unnamed namespace because the header declares it extern. The fields below
// keep pointers to its members, so it has to be a static object and not a temporary. The
// designated initializers must follow the member order of StoredDividerControls; a new member goes
// in the same place in both.
constexpr StoredDividerControls DividerControls{
    .Ratio = Field("rceDiv_Ratio", NumericRule::Ratio, [](StoredInputs& in) -> double& { return in.Divider.Ratio; }),
    .Tol = Field("rceDiv_Tol", NumericRule::Plain, [](StoredInputs& in) -> double& { return in.Divider.TolPercent; }),
    .InputDontCare = CheckBox("cbDiv_IR",
                              [](StoredInputs& in) -> bool& { return in.Divider.InputImpedance.DontCare; }),
    .InputMin = Field("rceDiv_MinIR", NumericRule::Plain,
                      [](StoredInputs& in) -> double& { return in.Divider.InputImpedance.Min; }),
    .InputMax = Field("rceDiv_MaxIR", NumericRule::Plain,
                      [](StoredInputs& in) -> double& { return in.Divider.InputImpedance.Max; }),
    .OutputDontCare = CheckBox("cbDiv_OR",
                               [](StoredInputs& in) -> bool& { return in.Divider.OutputImpedance.DontCare; }),
    .OutputMin = Field("rceDiv_MinOR", NumericRule::Plain,
                       [](StoredInputs& in) -> double& { return in.Divider.OutputImpedance.Min; }),
    .OutputMax = Field("rceDiv_MaxOR", NumericRule::Plain,
                       [](StoredInputs& in) -> double& { return in.Divider.OutputImpedance.Max; }),
    .Arrangements = {Radio("rbDiv2R", ArrangementKind::R2, Selection<Tab>),
                     Radio("rbDiv3RSP", ArrangementKind::R3SP, Selection<Tab>),
                     Radio("rbDiv3RPS", ArrangementKind::R3PS, Selection<Tab>),
                     Radio("rbDiv3R2SS", ArrangementKind::R32SS, Selection<Tab>),
                     Radio("rbDiv3RS2S", ArrangementKind::R3S2S, Selection<Tab>)},
    .Fixed = FixedRows<Tab>("cbDiv_R1_F", "rceDiv_R1", "rceDiv_R1_T", "cbDiv_R2_F", "rceDiv_R2", "rceDiv_R2_T",
                            "cbDiv_R3_F", "rceDiv_R3", "rceDiv_R3_T"),
    .InputVoltage = CheckField("DividerInputVoltage", NumericRule::NonNegativeFine,
                               [](StoredInputs& in) -> double& { return in.Divider.Checks.Volts; }, 0.0),
    .Checks = DesignCheckControls<Tab>("Divider"),
    .Yield = YieldControls<Tab>("Divider"),
    .EveryCorner = EveryCornerControl<Tab>("Divider"),
};

namespace {

// A reference and not a copy: the addresses taken through Div are those of DividerControls itself.
constexpr const StoredDividerControls& Div = DividerControls;

// A range takes three fields that share one option: with MIN:MAX given as 1000:5000, the Low field
// takes 1000 and the High field 5000, while the Clears field is the box that such an option
// unticks. The three must therefore name the same CliOption.
constexpr std::array<FieldDescription, 8> OwnFields{{
    {&Div.Ratio, "ratio", "Ratio:", "", FieldKind::Number, "Divide Ratio", "--ratio", CliPart::Whole, "R"},
    {&Div.Tol, "tol", "Tolerance %:", "%", FieldKind::Number, "Divide Ratio", "--tol", CliPart::Whole, "PCT"},
    {&Div.InputDontCare, "input-dont-care", "Don 't care", "", FieldKind::Flag, "Input Impedance",
     "--input-impedance", CliPart::Clears, "MIN:MAX"},
    {&Div.InputMin, "input-min", "Min resistance:", "Ω", FieldKind::Resistance, "Input Impedance",
     "--input-impedance", CliPart::Low, "MIN:MAX"},
    {&Div.InputMax, "input-max", "Max resistance:", "Ω", FieldKind::Resistance, "Input Impedance",
     "--input-impedance", CliPart::High, "MIN:MAX"},
    {&Div.OutputDontCare, "output-dont-care", "Don 't care", "", FieldKind::Flag, "Output Impedance",
     "--output-impedance", CliPart::Clears, "MIN:MAX"},
    {&Div.OutputMin, "output-min", "Min resistance:", "Ω", FieldKind::Resistance, "Output Impedance",
     "--output-impedance", CliPart::Low, "MIN:MAX"},
    {&Div.OutputMax, "output-max", "Max resistance:", "Ω", FieldKind::Resistance, "Output Impedance",
     "--output-impedance", CliPart::High, "MIN:MAX"},
}};

// Kept apart from SharedDesignChecks because its name, option and meaning differ by calculator:
// the gain's row fills its own Checks.Volts under --vout. The true marks it as a design check.
constexpr std::array<FieldDescription, 1> VoltageField{{
    {&Div.InputVoltage, "vin", "Voltage (V):", "V", FieldKind::Number, DesignChecksTitle, "--vin", CliPart::Whole,
     "V", true, "The voltage across the resistors, for their worst-case power; empty or 0 for none"},
}};

// FixedRowFields, DesignCheckFieldsOf and EveryCornerFieldOf take their controls by reference and
// store the addresses, so they must be given members of the static Div; a temporary would leave
// dangling pointers.
constexpr auto Fields = JoinedArrays(OwnFields, FixedRowFields(Div.Fixed), VoltageField, DesignCheckFieldsOf(Div.Checks),
                                     YieldFieldsOf(Div.Yield), EveryCornerFieldOf(Div.EveryCorner));

using enum RecordColumn;
constexpr std::array Columns{Arrangement,      R1,           R1Tol,        R2,
                             R2Tol,            R3,           R3Tol,        Target,
                             Nominal,          WorstLow,     WorstHigh,    NominalDeviation,
                             LowDeviation,     HighDeviation, WorstError,  MinInputImpedance,
                             MaxInputImpedance, MinOutputImpedance, MaxOutputImpedance, DistinctValues,
                             SearchOrder};

}  // namespace

// constinit makes the compiler reject any initializer that would have to run at startup, so the
// description is complete before dynamic initialization begins. The Divider flag does not identify
// this calculator, as the gain's description sets it too; Kind and Command do.
constinit const CalculatorDescription DividerDescription{
    .Kind = RecordKind::Divider,
    .Command = "divider",
    .Caption = "Divider",
    .TabObject = "tsDiv",
    .Title = "Potential divider specifications",
    .StripTitle = "Divide Ratio",
    .DiagramObject = "Div_Image",
    .CalculateObject = "btnDivCalc",
    .Divider = true,
    .Fields = Fields,
    .Arrangements = Div.Arrangements,
    .Fixed = &Div.Fixed,
    .Figure = {" ratio", "", 6, "Ratio (output / input)"},
    .Columns = Columns,
    .Inputs = [](StoredInputs& in) -> CalculatorInputs& { return in.Divider; },
    .Search = [](const StoredInputs& in, const CandidateTable& table, const NumberSeparators& separators,
                 ResultSink& sink, const SearchOptions& options) {
        CalculateDivider(in.Divider, table, separators, sink, options);
    },
    .Builds = [](const StoredInputs& in) { return RecordBuilds(DividerBuildModel(in.Divider), in.Divider); },
    .InputFault = [](const StoredInputs& in) { return DividerInputFault(in.Divider); },
    .Unreachable = [](const StoredInputs& in) { return UnreachableRatio(in.Divider.Ratio); },
};

}  // namespace zarvell
