#include "cli/cli_options.h"

#include <algorithm>
#include <charconv>
#include <array>
#include <cctype>
#include <functional>
#include <iterator>
#include <vector>

#include "calc/known_devices.h"
#include "library/number_text.h"
#include "library/numeric_field.h"
#include "library/resistance_text.h"

namespace zarvell {
namespace {

constexpr std::string_view Usage =
    "Usage:\n"
    "  zarvell-cli divider    [common] [--ratio R] [--tol PCT] [--input-impedance MIN:MAX]\n"
    "                         [--output-impedance MIN:MAX] [--vin V] [checks]\n"
    "  zarvell-cli value      [common] [--value OHMS] [--tol PCT] [--vin V] [checks]\n"
    "  zarvell-cli psu        [common] [--vout-max V] [--vout-min V] [--idiv-max UA] [--device NAME|INDEX]\n"
    "                         [--vref-max V] [--vref-min V] [--iref-max UA] [--iref-min UA]\n"
    "                         [--idiv-min UA] [--show-ponderings] [checks]\n"
    "  zarvell-cli considered [--list FILE] [--settings FILE]   the values-considered report\n"
    "  zarvell-cli builtin-list                the built-in resistor list, to start a list file from\n"
    "  zarvell-cli series     SERIES --from LO --to HI [--tol PCT]\n"
    "                         a range block of the standard values of SERIES (E3, E6, E12, E24,\n"
    "                         E48, E96 or E192) from LO to HI, to paste into a list file;\n"
    "                         --tol defaults to the series' usual tolerance\n"
    "  zarvell-cli --help | --version\n"
    "common: [--list FILE] [--settings FILE] [--arrangement A] [--fix Rn=VALUE:TOL]...\n"
    "        [--search literal|fast] [--sort search|best] [--best N] [--unique]\n"
    "        [--format text|csv|json] [--extended-columns]\n"
    "  --settings takes every input, and the list unless --list is given, from the window's\n"
    "  settings file (KTL_Zarvell.ini); the other options override it.\n"
    "  A is 2R, 3RSP, 3RPS, 3R2SS or 3RS2S (divider, psu), 2RP, 2RS or 3RP (value);\n"
    "  blanks and case do not matter. --fix R2=2700:1 fixes R2 at 2700 ohm, 1 %.\n"
    "  Numbers use \".\" as the decimal point. Resistances (--value, --fix, the impedance\n"
    "  windows, --from, --to) also take shorthand: 4k7, 4K7, 4.7k, 2M2, 1M, 4R7, 470R,\n"
    "  0R1 (not m).\n"
    "  Without --list the built-in list is used.\n"
    "  --search literal tries every combination one by one instead of the fast search\n"
    "  (same lines, same order; for timing and checking the two against each other).\n"
    "  --sort best ranks the results by their guaranteed worst-case error; --best N keeps\n"
    "  only the N best (and ranks them); --unique hides equivalent orderings of the same\n"
    "  parts; --format csv or json writes each result's figures instead of its line;\n"
    "  --extended-columns adds p1_w, p2_w, p3_w, r1_range, r2_range and r3_range to them:\n"
    "  each part's worst-case power (when a voltage is known) and the range of the list (the\n"
    "  text after its begin) it came from.\n"
    "checks: [--max-power W] [--tcr PPM] [--temp MIN:MAX]\n"
    "  --vin is the voltage across the divider or the combination (the psu divider's is its\n"
    "  highest output voltage); with it each resistor's worst-case power is worked out, and\n"
    "  --max-power drops combinations in which one may dissipate more. --tcr and --temp\n"
    "  (deg C, 25:25 by default) widen every tolerance by TCR x 1e-6 x the larger distance\n"
    "  of MIN and MAX from 25. --idiv-min drops feedback dividers whose lowest current is\n"
    "  below it. Any of these turns --extended-columns on.\n";

struct ParseState {
    CliCommand Command;
    std::optional<int> Device;
    std::optional<double> VrefMax, VrefMin, IrefMaxUA, IrefMinUA;
    std::optional<std::string> SeriesName;
    std::optional<double> SeriesFrom, SeriesTo, SeriesTol;
};

using Setter = std::function<void(ParseState&, std::string_view)>;

struct OptionDef {
    std::string_view Name;
    bool TakesValue;
    Setter Set;
};

double HeldOrRefused(std::optional<double> value, std::string_view text, std::string_view option, const FieldSpec& spec)
{
    if (!value)
        throw UsageError("'" + std::string(text) + "' is not a number for " + std::string(option));
    return HeldValue(*value, spec);
}

double ReadNumber(std::string_view text, std::string_view option, const FieldSpec& spec)
{
    return HeldOrRefused(ParseNumber(text, "."), text, option, spec);
}

// A resistance also reads in shorthand: 4k7, 0R1, 2M2.
double ReadResistance(std::string_view text, std::string_view option, const FieldSpec& spec)
{
    return HeldOrRefused(ParseResistance(text, "."), text, option, spec);
}

// A number as it is typed, not as a field of the window would round it.
double ReadExactNumber(std::optional<double> value, std::string_view text, std::string_view option)
{
    if (!value)
        throw UsageError("'" + std::string(text) + "' is not a number for " + std::string(option));
    return *value;
}

std::pair<std::string_view, std::string_view> SplitAt(std::string_view text, char separator, std::string_view option)
{
    const std::size_t at = text.find(separator);
    if (at == std::string_view::npos)
        throw UsageError(std::string(option) + " takes two numbers separated by '" + separator + "', not '" +
                          std::string(text) + "'");
    return {text.substr(0, at), text.substr(at + 1)};
}

// Voltages, powers, the TCR and currents of the design checks: 0 means off, below 0 has no meaning.
double ReadNonNegative(std::string_view text, std::string_view option, const FieldSpec& spec)
{
    const double value = ReadNumber(text, option, spec);
    if (value < 0.0)
        throw UsageError(std::string(option) + " takes a number from 0 up, not '" + std::string(text) + "'");
    return value;
}

void ReadTemperatures(TemperatureDrift& drift, std::string_view text)
{
    const auto [min, max] = SplitAt(text, ':', "--temp");
    const double low = ReadNumber(min, "--temp", PlainField), high = ReadNumber(max, "--temp", PlainField);
    if (low > high)
        throw UsageError("--temp takes MIN:MAX with MIN not above MAX, not '" + std::string(text) + "'");
    drift.TempMin = low;
    drift.TempMax = high;
}

ImpedanceWindow ReadImpedance(std::string_view text, std::string_view option)
{
    const auto [min, max] = SplitAt(text, ':', option);
    return {false, ReadResistance(min, option, PlainField), ReadResistance(max, option, PlainField)};
}

std::string Squeezed(std::string_view text)
{
    std::string out;
    for (const char c : text)
        if (c != ' ')
            out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

ArrangementKind ReadArrangement(std::string_view text, bool divider)
{
    for (const ArrangementFacts& facts : Arrangements)
        if (facts.IsDivider == divider && facts.CliName == Squeezed(text))
            return facts.Kind;
    throw UsageError("unknown arrangement '" + std::string(text) + "'");
}

void ReadFix(FixedValues& fixed, std::string_view text)
{
    const auto [slot, numbers] = SplitAt(text, '=', "--fix");
    if (slot.size() != 2 || std::toupper(static_cast<unsigned char>(slot[0])) != 'R' || slot[1] < '1' || slot[1] > '3')
        throw UsageError("--fix names R1, R2 or R3, not '" + std::string(slot) + "'");
    const auto [value, tol] = SplitAt(numbers, ':', "--fix");
    fixed[static_cast<std::size_t>(slot[1] - '1')] = {true, ReadResistance(value, "--fix", PlainField),
                                                      ReadNumber(tol, "--fix", FixedTolField)};
}

int ReadDevice(std::string_view text)
{
    for (std::size_t i = 0; i < KnownDevices.size(); ++i) {
        const std::string_view name = KnownDevices[i].Name;
        const bool sameName = std::equal(name.begin(), name.end(), text.begin(), text.end(), [](char a, char b) {
            return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        });
        if (sameName || text == std::to_string(i))
            return static_cast<int>(i);
    }
    throw UsageError("unknown device '" + std::string(text) + "'");
}

SearchPath ReadSearchPath(std::string_view text)
{
    if (text == "literal")
        return SearchPath::Literal;
    if (text == "fast")
        return SearchPath::Fast;
    throw UsageError("--search takes literal or fast, not '" + std::string(text) + "'");
}

ResultOrder ReadOrder(std::string_view text)
{
    if (text == "search")
        return ResultOrder::Search;
    if (text == "best")
        return ResultOrder::Best;
    throw UsageError("--sort takes search or best, not '" + std::string(text) + "'");
}

ResultFormat ReadFormat(std::string_view text)
{
    if (text == "text")
        return ResultFormat::Text;
    if (text == "csv")
        return ResultFormat::Csv;
    if (text == "json")
        return ResultFormat::Json;
    throw UsageError("--format takes text, csv or json, not '" + std::string(text) + "'");
}

std::uint64_t ReadBestCount(std::string_view text)
{
    std::uint64_t count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    if (error != std::errc() || end != text.data() + text.size() || count == 0)
        throw UsageError("--best takes a whole number of results from 1 up, not '" + std::string(text) + "'");
    return count;
}

void SetBest(ParseState& s, std::string_view text)
{
    s.Command.Output.Best = ReadBestCount(text);
    s.Command.Output.Order = ResultOrder::Best;
}

FixedValues& FixedOf(CliCommand& command)
{
    switch (command.Action) {
    case CliAction::Value:
        return command.Value.Fixed;
    case CliAction::Psu:
        return command.Psu.Fixed;
    default:
        return command.Divider.Fixed;
    }
}

std::vector<OptionDef> CommonOptions()
{
    return {
        {"--list", true, [](ParseState& s, std::string_view v) { s.Command.ListFile = std::string(v); }},
        {"--settings", true, [](ParseState& s, std::string_view v) { s.Command.SettingsFile = std::string(v); }},
        {"--arrangement", true,
         [](ParseState& s, std::string_view v) {
             const bool valueTab = s.Command.Action == CliAction::Value;
             const ArrangementKind arrangement = ReadArrangement(v, !valueTab);
             if (valueTab)
                 s.Command.Value.Arrangement = arrangement;
             else if (s.Command.Action == CliAction::Psu)
                 s.Command.Psu.Arrangement = arrangement;
             else
                 s.Command.Divider.Arrangement = arrangement;
         }},
        {"--fix", true, [](ParseState& s, std::string_view v) { ReadFix(FixedOf(s.Command), v); }},
        {"--search", true, [](ParseState& s, std::string_view v) { s.Command.Search = ReadSearchPath(v); }},
        {"--sort", true, [](ParseState& s, std::string_view v) { s.Command.Output.Order = ReadOrder(v); }},
        {"--best", true, SetBest},
        {"--unique", false, [](ParseState& s, std::string_view) { s.Command.Output.Unique = true; }},
        {"--format", true, [](ParseState& s, std::string_view v) { s.Command.Output.Format = ReadFormat(v); }},
        {"--extended-columns", false,
         [](ParseState& s, std::string_view) { s.Command.Output.Columns = ColumnSet::Extended; }},
    };
}

// The design checks' options: they change what is searched for and add the power columns.
OptionDef CheckOption(std::string_view name, void (*set)(ParseState&, std::string_view))
{
    return {name, true, [set](ParseState& s, std::string_view v) {
                set(s, v);
                s.Command.Output.Columns = ColumnSet::Extended;
            }};
}

TemperatureDrift& DriftOf(CliCommand& command)
{
    switch (command.Action) {
    case CliAction::Value:
        return command.Value.Drift;
    case CliAction::Psu:
        return command.Psu.Drift;
    default:
        return command.Divider.Drift;
    }
}

double& MaxPowerOf(CliCommand& command)
{
    switch (command.Action) {
    case CliAction::Value:
        return command.Value.MaxPowerW;
    case CliAction::Psu:
        return command.Psu.MaxPowerW;
    default:
        return command.Divider.MaxPowerW;
    }
}

void AddCheckOptions(std::vector<OptionDef>& options)
{
    options.push_back(CheckOption("--max-power", [](ParseState& s, std::string_view v) {
        MaxPowerOf(s.Command) = ReadNonNegative(v, "--max-power", VoltageField);
    }));
    options.push_back(CheckOption("--tcr", [](ParseState& s, std::string_view v) {
        DriftOf(s.Command).TcrPpm = ReadNonNegative(v, "--tcr", PlainField);
    }));
    options.push_back(
        CheckOption("--temp", [](ParseState& s, std::string_view v) { ReadTemperatures(DriftOf(s.Command), v); }));
}

std::vector<OptionDef> DividerOptions()
{
    auto options = CommonOptions();
    options.push_back({"--ratio", true, [](ParseState& s, std::string_view v) {
                           s.Command.Divider.Ratio = ReadNumber(v, "--ratio", RatioField);
                       }});
    options.push_back({"--tol", true, [](ParseState& s, std::string_view v) {
                           s.Command.Divider.TolPercent = ReadNumber(v, "--tol", PlainField);
                       }});
    options.push_back({"--input-impedance", true, [](ParseState& s, std::string_view v) {
                           s.Command.Divider.InputImpedance = ReadImpedance(v, "--input-impedance");
                       }});
    options.push_back({"--output-impedance", true, [](ParseState& s, std::string_view v) {
                           s.Command.Divider.OutputImpedance = ReadImpedance(v, "--output-impedance");
                       }});
    options.push_back(CheckOption("--vin", [](ParseState& s, std::string_view v) {
        s.Command.Divider.VinVolts = ReadNonNegative(v, "--vin", VoltageField);
    }));
    AddCheckOptions(options);
    return options;
}

std::vector<OptionDef> ValueOptions()
{
    auto options = CommonOptions();
    options.push_back({"--value", true, [](ParseState& s, std::string_view v) {
                           s.Command.Value.Value = ReadResistance(v, "--value", RatioField);
                       }});
    options.push_back({"--tol", true, [](ParseState& s, std::string_view v) {
                           s.Command.Value.TolPercent = ReadNumber(v, "--tol", PlainField);
                       }});
    options.push_back(CheckOption("--vin", [](ParseState& s, std::string_view v) {
        s.Command.Value.Volts = ReadNonNegative(v, "--vin", VoltageField);
    }));
    AddCheckOptions(options);
    return options;
}

OptionDef PsuNumber(std::string_view name, double PsuInputs::*field, const FieldSpec& spec)
{
    return {name, true, [name, field, spec](ParseState& s, std::string_view v) {
                s.Command.Psu.*field = ReadNumber(v, name, spec);
            }};
}

OptionDef PsuReference(std::string_view name, std::optional<double> ParseState::*field, const FieldSpec& spec)
{
    return {name, true, [name, field, spec](ParseState& s, std::string_view v) { s.*field = ReadNumber(v, name, spec); }};
}

std::vector<OptionDef> PsuOptions()
{
    auto options = CommonOptions();
    options.push_back(PsuNumber("--vout-max", &PsuInputs::VoutMax, VoltageField));
    options.push_back(PsuNumber("--vout-min", &PsuInputs::VoutMin, VoltageField));
    options.push_back(PsuNumber("--idiv-max", &PsuInputs::IdivMaxUA, PlainField));
    options.push_back(PsuReference("--vref-max", &ParseState::VrefMax, VoltageField));
    options.push_back(PsuReference("--vref-min", &ParseState::VrefMin, VoltageField));
    options.push_back(PsuReference("--iref-max", &ParseState::IrefMaxUA, PlainField));
    options.push_back(PsuReference("--iref-min", &ParseState::IrefMinUA, PlainField));
    options.push_back({"--device", true, [](ParseState& s, std::string_view v) { s.Device = ReadDevice(v); }});
    options.push_back(
        {"--show-ponderings", false, [](ParseState& s, std::string_view) { s.Command.Psu.ShowPonderings = true; }});
    options.push_back(CheckOption("--idiv-min", [](ParseState& s, std::string_view v) {
        s.Command.Psu.IdivMinUA = ReadNonNegative(v, "--idiv-min", PlainField);
    }));
    AddCheckOptions(options);
    return options;
}

OptionDef SeriesEnd(std::string_view name, std::optional<double> ParseState::*field)
{
    return {name, true, [name, field](ParseState& s, std::string_view v) {
                s.*field = ReadExactNumber(ParseResistance(v, "."), v, name);
            }};
}

std::vector<OptionDef> SeriesOptions()
{
    return {
        SeriesEnd("--from", &ParseState::SeriesFrom),
        SeriesEnd("--to", &ParseState::SeriesTo),
        {"--tol", true,
         [](ParseState& s, std::string_view v) { s.SeriesTol = ReadExactNumber(ParseNumber(v, "."), v, "--tol"); }},
    };
}

std::vector<OptionDef> OptionsOf(CliAction action)
{
    switch (action) {
    case CliAction::Divider:
        return DividerOptions();
    case CliAction::Value:
        return ValueOptions();
    case CliAction::Psu:
        return PsuOptions();
    case CliAction::Considered: {
        auto options = CommonOptions();
        options.resize(2);  // --list and --settings
        return options;
    }
    case CliAction::Series:
        return SeriesOptions();
    default:
        return {};
    }
}

constexpr std::array<std::pair<std::string_view, CliAction>, 6> Commands = {{
    {"divider", CliAction::Divider},
    {"value", CliAction::Value},
    {"psu", CliAction::Psu},
    {"considered", CliAction::Considered},
    {"builtin-list", CliAction::BuiltinList},
    {"series", CliAction::Series},
}};

constexpr std::array<std::pair<std::string_view, CliAction>, 3> GeneralOptions = {{
    {"--help", CliAction::Help},
    {"-h", CliAction::Help},
    {"--version", CliAction::Version},
}};

CliAction ReadAction(std::string_view name)
{
    for (const auto& [commandName, action] : Commands)
        if (commandName == name)
            return action;
    throw UsageError("unknown command '" + std::string(name) + "'");
}

// The first of --help, -h and --version anywhere on the line wins over everything else.
std::optional<CliAction> GeneralAction(std::span<const std::string_view> args)
{
    for (const std::string_view arg : args)
        for (const auto& [option, action] : GeneralOptions)
            if (arg == option)
                return action;
    return std::nullopt;
}

std::vector<std::string> ArrangementNames(CliAction action)
{
    std::vector<std::string> names;
    const bool divider = action != CliAction::Value;
    for (const ArrangementFacts& facts : Arrangements)
        if (facts.IsDivider == divider)
            names.emplace_back(facts.CliName);
    return names;
}

// Device values go in first, so that explicit reference options override them.
void ApplyReference(ParseState& s)
{
    PsuInputs& psu = s.Command.Psu;
    if (s.Device) {
        const KnownDevice& device = KnownDevices[static_cast<std::size_t>(*s.Device)];
        psu.VrefMax = HeldValue(device.VrefMax, VoltageField);
        psu.VrefMin = HeldValue(device.VrefMin, VoltageField);
        psu.IrefMaxUA = HeldValue(device.IrefMaxUA, PlainField);
        psu.IrefMinUA = HeldValue(device.IrefMinUA, PlainField);
    }
    psu.VrefMax = s.VrefMax.value_or(psu.VrefMax);
    psu.VrefMin = s.VrefMin.value_or(psu.VrefMin);
    psu.IrefMaxUA = s.IrefMaxUA.value_or(psu.IrefMaxUA);
    psu.IrefMinUA = s.IrefMinUA.value_or(psu.IrefMinUA);
}

// The series command's one word without an option: the series' name.
bool TakeOperand(ParseState& s, std::string_view arg)
{
    if (s.Command.Action != CliAction::Series || arg.starts_with('-'))
        return false;
    if (s.SeriesName)
        throw UsageError("series takes one series name, not both '" + *s.SeriesName + "' and '" + std::string(arg) +
                         "'");
    s.SeriesName = std::string(arg);
    return true;
}

template <class T>
T Required(const std::optional<T>& value, std::string_view what)
{
    if (!value)
        throw UsageError("series needs " + std::string(what));
    return *value;
}

// The series block's request, checked as a whole: its problems are the command line's.
void FinishSeries(ParseState& s)
{
    SeriesBlockRequest& request = s.Command.SeriesBlock;
    try {
        request.Series = ReadESeries(Required(s.SeriesName, "a series name: E3, E6, E12, E24, E48, E96 or E192"));
        request.Low = Required(s.SeriesFrom, "--from LO");
        request.High = Required(s.SeriesTo, "--to HI");
        request.TolPercent = s.SeriesTol.value_or(ESeriesUsualTolerance(request.Series));
        CheckSeriesBlock(request);
    } catch (const UsageError&) {
        throw;
    } catch (const ZarvellError& error) {
        throw UsageError(error.what());
    }
}

// The design checks' options that only some commands take.
constexpr std::array<std::string_view, 5> CheckOptionNames{"--vin", "--max-power", "--tcr", "--temp", "--idiv-min"};

const OptionDef& FindOption(const std::vector<OptionDef>& options, std::string_view name, std::string_view command)
{
    for (const OptionDef& option : options)
        if (option.Name == name)
            return option;
    if (std::find(CheckOptionNames.begin(), CheckOptionNames.end(), name) != CheckOptionNames.end())
        throw UsageError(std::string(name) + " does not apply to " + std::string(command));
    throw UsageError("unknown option '" + std::string(name) + "'");
}

// Design checks a settings file holds add their columns as options do.
bool HasDesignChecks(const CliCommand& command)
{
    switch (command.Action) {
    case CliAction::Divider:
        return HasDesignChecks(command.Divider);
    case CliAction::Value:
        return HasDesignChecks(command.Value);
    case CliAction::Psu:
        return HasDesignChecks(command.Psu);
    default:
        return false;
    }
}

}  // namespace

CliCommand ParseCliOptions(std::span<const std::string_view> args, const StoredInputs& start)
{
    ParseState state;
    state.Command.Divider = start.Divider;
    state.Command.Psu = start.Psu;
    state.Command.Value = start.Value;
    state.Command.ListText = start.ListText;
    if (const auto general = GeneralAction(args)) {
        state.Command.Action = *general;
        return state.Command;
    }
    if (args.empty())
        throw UsageError("no command given");
    state.Command.Action = ReadAction(args[0]);
    const std::vector<OptionDef> options = OptionsOf(state.Command.Action);
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (TakeOperand(state, arg))
            continue;
        const std::size_t equals = arg.find('=');
        const std::string_view name = arg.substr(0, equals);
        const OptionDef& option = FindOption(options, name, args[0]);
        if (!option.TakesValue) {
            if (equals != std::string_view::npos)
                throw UsageError(std::string(name) + " takes no value");
            option.Set(state, {});
        } else if (equals != std::string_view::npos) {
            option.Set(state, arg.substr(equals + 1));
        } else if (i + 1 < args.size()) {
            option.Set(state, args[++i]);
        } else {
            throw UsageError(std::string(name) + " needs a value");
        }
    }
    ApplyReference(state);
    if (state.Command.Action == CliAction::Series)
        FinishSeries(state);
    if (HasDesignChecks(state.Command))
        state.Command.Output.Columns = ColumnSet::Extended;
    return state.Command;
}

std::string_view CliUsage() { return Usage; }

std::vector<CliCommandWords> CliWords()
{
    std::vector<CliCommandWords> words;
    for (const auto& [name, action] : Commands) {
        CliCommandWords command{name, {}, {}, {}, {}};
        for (const OptionDef& option : OptionsOf(action)) {
            command.Options.push_back(option.Name);
            if (!option.TakesValue)
                command.Flags.push_back(option.Name);
        }
        if (std::find(command.Options.begin(), command.Options.end(), "--arrangement") != command.Options.end())
            command.Arrangements = ArrangementNames(action);
        if (action == CliAction::Series)
            std::transform(AllESeries.begin(), AllESeries.end(), std::back_inserter(command.Operands), ESeriesName);
        words.push_back(std::move(command));
    }
    return words;
}

std::vector<std::string_view> CliGeneralOptions()
{
    std::vector<std::string_view> options;
    for (const auto& [option, action] : GeneralOptions)
        options.push_back(option);
    return options;
}

}  // namespace zarvell
