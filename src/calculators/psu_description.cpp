/*
 * Describes the PSU calculator as constant data: its stored controls, the labels and command-line
 * spellings of its fields, its result columns and the functions that do its work. PsuControls ties
 * controls to members of StoredInputs::Psu, the field tables point at those controls, and
 * PsuDescription gathers the tables and functions so that shared code can handle this calculator
 * like the others. Choosing a known device takes a path of its own, which writes the reference
 * window straight into the inputs.
 */
#include "calculators/psu_description.h"

#include "calc/known_devices.h"
#include "calc/psu_divider.h"
#include "calculators/fixed_row_fields.h"
#include "calculators/joined_arrays.h"
#include "library/zarvell_error.h"

namespace zarvell {
namespace {

using namespace stored;
// Passed to the control-making templates, which reach through it to Arrangement, Fixed and Yield,
// so the inputs it picks must have members of those names.
constexpr auto Tab = &StoredInputs::Psu;

}  // namespace

// The extern declaration in the header gives this constexpr object external linkage, which the
// settings file's table needs to take its members' addresses; it stands outside the unnamed
// namespaces for the same reason. The lambdas capture nothing, so they convert to the plain
// function pointers of StoredTarget. KnownDevice has no target: ApplyKnownDevice carries a choice
// into the inputs instead.
constexpr StoredPsuControls PsuControls{
    .VoutMax = Field("rcePSU_IV_Max", NumericRule::Voltage, [](StoredInputs& in) -> double& { return in.Psu.VoutMax; }),
    .VoutMin = Field("rcePSU_IV_Min", NumericRule::Voltage, [](StoredInputs& in) -> double& { return in.Psu.VoutMin; }),
    .IdivMax = Field("rcePSU_I", NumericRule::Plain, [](StoredInputs& in) -> double& { return in.Psu.IdivMaxUA; }),
    .VrefMax = Field("rcePSU_RV_Max", NumericRule::Voltage, [](StoredInputs& in) -> double& { return in.Psu.VrefMax; }),
    .VrefMin = Field("rcePSU_RV_Min", NumericRule::Voltage, [](StoredInputs& in) -> double& { return in.Psu.VrefMin; }),
    .IrefMax = Field("rcePSU_RI_Max", NumericRule::Plain, [](StoredInputs& in) -> double& { return in.Psu.IrefMaxUA; }),
    .IrefMin = Field("rcePSU_RI_Min", NumericRule::Plain, [](StoredInputs& in) -> double& { return in.Psu.IrefMinUA; }),
    .ShowPonderings = CheckBox("cbPSU_ShowPond", [](StoredInputs& in) -> bool& { return in.Psu.ShowPonderings; }),
    .KnownDevice = {"cobPSUChips", "ItemIndex", PropertyKind::Integer, StoredControlKind::ComboBox},
    .Arrangements = {Radio("rbPSU2R", ArrangementKind::R2, Selection<Tab>),
                     Radio("rbPSU3RSP", ArrangementKind::R3SP, Selection<Tab>),
                     Radio("rbPSU3RPS", ArrangementKind::R3PS, Selection<Tab>),
                     Radio("rbPSU3R2SS", ArrangementKind::R32SS, Selection<Tab>),
                     Radio("rbPSU3RS2S", ArrangementKind::R3S2S, Selection<Tab>)},
    .Fixed = FixedRows<Tab>("cbPSU_R1_F", "rcePSU_R1", "rcePSU_R1_T", "cbPSU_R2_F", "rcePSU_R2", "rcePSU_R2_T",
                            "cbPSU_R3_F", "rcePSU_R3", "rcePSU_R3_T"),
    .IdivMin = CheckField("PsuMinDividerCurrent", NumericRule::NonNegative,
                          [](StoredInputs& in) -> double& { return in.Psu.Checks.IdivMinUA; }, 0.0),
    .Checks = DesignCheckControls<Tab>("Psu"),
    .Yield = YieldControls<Tab>("Psu"),
    .EveryCorner = EveryCornerControl<Tab>("Psu"),
};

namespace {

// A reference, not a copy: the field tables take the addresses of its members, and InFileOrder
// recognises a control by its address. Pointers into a copy would match nothing in FirstStored,
// and those controls would be listed twice.
constexpr const StoredPsuControls& Psu = PsuControls;

// OwnFields and MinimumCurrentField share this constant, so the group's wording cannot differ
// between the two tables.
constexpr std::string_view VoltageGroup = "Voltage spec (output voltage must be positive):";
constexpr std::string_view ReferenceGroup = "Reference spec (ref voltage must be positive):";
constexpr std::string_view Strip = "PSU feedback resistor divider calculator...";

// The size must equal the number of rows. One too many still compiles and leaves a blank entry at
// the end, whose Stored pointer InFileOrder would then follow.
constexpr std::array<FieldDescription, 9> OwnFields{{
    {&Psu.VoutMax, "vout-max", "Output voltage (max):", "V", FieldKind::Number, VoltageGroup, "--vout-max",
     CliPart::Whole, "V"},
    {&Psu.VoutMin, "vout-min", "Output voltage (min):", "V", FieldKind::Number, VoltageGroup, "--vout-min",
     CliPart::Whole, "V"},
    {&Psu.IdivMax, "idiv-max", "Divider current (max):", "µA", FieldKind::Number, VoltageGroup, "--idiv-max",
     CliPart::Whole, "UA"},
    {&Psu.VrefMax, "vref-max", "Ref voltage (max):", "V", FieldKind::Number, ReferenceGroup, "--vref-max",
     CliPart::Whole, "V"},
    {&Psu.VrefMin, "vref-min", "Ref voltage (min):", "V", FieldKind::Number, ReferenceGroup, "--vref-min",
     CliPart::Whole, "V"},
    {&Psu.IrefMax, "iref-max", "Ref current (max):", "µA", FieldKind::Number, ReferenceGroup, "--iref-max",
     CliPart::Whole, "UA"},
    {&Psu.IrefMin, "iref-min", "Ref current (min):", "µA", FieldKind::Number, ReferenceGroup, "--iref-min",
     CliPart::Whole, "UA"},
    {&Psu.ShowPonderings, "show-ponderings", "Show ponderings...", "", FieldKind::Flag, Strip,
     "--show-ponderings", CliPart::Whole},
    {&Psu.KnownDevice, "device", "Known devices:", "", FieldKind::Choice, Strip, "--device", CliPart::Special,
     "NAME|INDEX"},
}};

// The least divider current stands beside the greatest, in the voltage group.
constexpr std::array<FieldDescription, 1> MinimumCurrentField{{
    {&Psu.IdivMin, "idiv-min", "Divider current (min):", "µA", FieldKind::Number, VoltageGroup, "--idiv-min",
     CliPart::Whole, "UA", true,
     "Drop dividers whose lowest current is below it, for regulators that need a minimum load; empty or 0 "
     "for none"},
}};

// The order here also decides where controls missing from FirstStored land in the settings file,
// so moving a part can reorder saved keys.
constexpr auto Fields = JoinedArrays(OwnFields, FixedRowFields(Psu.Fixed), MinimumCurrentField,
                                     DesignCheckFieldsOf(Psu.Checks),
                                     YieldFieldsOf(Psu.Yield), EveryCornerFieldOf(Psu.EveryCorner));

using enum RecordColumn;
constexpr std::array Columns{Arrangement,  R1,           R1Tol,         R2,         R2Tol,
                             R3,           R3Tol,        Target,        Nominal,    WorstLow,
                             WorstHigh,    NominalDeviation, LowDeviation, HighDeviation, WorstError,
                             MinCurrent,   MaxCurrent,   DistinctValues, SearchOrder};

// A device's windows, held as the reference fields hold them.
void ApplyKnownDevice(StoredInputs& in, std::size_t index)
{
    // The lookup comes before the first assignment, so an index that it rejects by throwing leaves
    // the inputs as they were.
    const KnownDevice& device = KnownDevices.at(index);
    PsuInputs& psu = in.Psu;
    // Each value goes through the rule of the control that shows it, so a new rule in PsuControls
    // takes effect here too. Only the four reference inputs change; the output voltages and
    // divider currents stay.
    psu.VrefMax = HeldValue(device.VrefMax, FieldSpecOf(Psu.VrefMax.Rule));
    psu.VrefMin = HeldValue(device.VrefMin, FieldSpecOf(Psu.VrefMin.Rule));
    psu.IrefMaxUA = HeldValue(device.IrefMaxUA, FieldSpecOf(Psu.IrefMax.Rule));
    psu.IrefMinUA = HeldValue(device.IrefMinUA, FieldSpecOf(Psu.IrefMin.Rule));
}

// Why the search will not start, if it will not; an arithmetic failure is left for the
// search itself to report.
std::optional<std::string> InputFaultOf(const StoredInputs& in)
{
    // Only ZarvellError is turned into "no fault"; any other exception passes on to the caller.
    try {
        return PsuInputFault(in.Psu);
    } catch (const ZarvellError&) {
        return std::nullopt;
    }
}

}  // namespace

// constinit has the compiler reject any initialiser that would need to run at start-up, so the
// description is complete before another file's start-up code, such as that filling
// StoredProperties, can read it.
constinit const CalculatorDescription PsuDescription{
    .Kind = RecordKind::Psu,
    .Command = "psu",
    .Caption = "PSU Divider",
    .TabObject = "TabSheet1",
    .Title = "PSU voltage feedback divider specifications",
    .StripTitle = Strip,
    .DiagramObject = "PSU_Image",
    .CalculateObject = "btnPSUCalc",
    .Divider = true,
    .Fields = Fields,
    .Arrangements = Psu.Arrangements,
    .Fixed = &Psu.Fixed,
    .Figure = {" (V)", "V", 4, "Output voltage (V)"},
    .Columns = Columns,
    .Inputs = [](StoredInputs& in) -> CalculatorInputs& { return in.Psu; },
    .Search = [](const StoredInputs& in, const CandidateTable& table, const NumberSeparators& separators,
                 ResultSink& sink, const SearchOptions& options) {
        // Only the Psu part of the inputs is handed on, so what the other tabs hold has no effect
        // on this search.
        CalculatePsuDivider(in.Psu, table, separators, sink, options);
    },
    .Builds = [](const StoredInputs& in) { return RecordBuilds(PsuBuildModel(in.Psu), in.Psu); },
    .InputFault = InputFaultOf,
    .ApplyDevice = ApplyKnownDevice,
};

}  // namespace zarvell
