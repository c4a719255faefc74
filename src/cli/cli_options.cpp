#include "cli/cli_options.h"

#include <algorithm>
#include <charconv>
#include <array>
#include <cctype>
#include <functional>
#include <vector>

#include "calc/known_devices.h"
#include "library/number_text.h"
#include "library/numeric_field.h"

namespace zarvell {
namespace {

constexpr std::string_view Usage =
    "Usage:\n"
    "  zarvell-cli divider    [common] [--ratio R] [--tol PCT] [--input-impedance MIN:MAX]\n"
    "                         [--output-impedance MIN:MAX]\n"
    "  zarvell-cli value      [common] [--value OHMS] [--tol PCT]\n"
    "  zarvell-cli psu        [common] [--vout-max V] [--vout-min V] [--idiv-max UA] [--device NAME|INDEX]\n"
    "                         [--vref-max V] [--vref-min V] [--iref-max UA] [--iref-min UA]\n"
    "                         [--show-ponderings]\n"
    "  zarvell-cli considered [--list FILE] [--settings FILE]   the values-considered report\n"
    "  zarvell-cli builtin-list                the built-in resistor list, to start a list file from\n"
    "  zarvell-cli --help | --version\n"
    "common: [--list FILE] [--settings FILE] [--arrangement A] [--fix Rn=VALUE:TOL]...\n"
    "        [--search literal|fast] [--sort search|best] [--best N] [--unique]\n"
    "        [--format text|csv|json]\n"
    "  --settings takes every input, and the list unless --list is given, from the window's\n"
    "  settings file (KTL_Zarvell.ini); the other options override it.\n"
    "  A is 2R, 3RSP, 3RPS, 3R2SS or 3RS2S (divider, psu), 2RP, 2RS or 3RP (value);\n"
    "  blanks and case do not matter. --fix R2=2700:1 fixes R2 at 2700 ohm, 1 %.\n"
    "  Numbers use \".\" as the decimal point. Without --list the built-in list is used.\n"
    "  --search literal tries every combination one by one instead of the fast search\n"
    "  (same lines, same order; for timing and checking the two against each other).\n"
    "  --sort best ranks the results by their guaranteed worst-case error; --best N keeps\n"
    "  only the N best (and ranks them); --unique hides equivalent orderings of the same\n"
    "  parts; --format csv or json writes each result's figures instead of its line.\n";

struct TParseState {
    TCliCommand Command;
    std::optional<int> Device;
    std::optional<double> VrefMax, VrefMin, IrefMaxUA, IrefMinUA;
};

using TSetter = std::function<void(TParseState&, std::string_view)>;

struct TOptionDef {
    std::string_view Name;
    bool TakesValue;
    TSetter Set;
};

double ReadNumber(std::string_view text, std::string_view option, const TFieldSpec& spec)
{
    const auto value = ParseNumber(text, ".");
    if (!value)
        throw TUsageError("'" + std::string(text) + "' is not a number for " + std::string(option));
    return HeldValue(*value, spec);
}

std::pair<std::string_view, std::string_view> SplitAt(std::string_view text, char separator, std::string_view option)
{
    const std::size_t at = text.find(separator);
    if (at == std::string_view::npos)
        throw TUsageError(std::string(option) + " takes two numbers separated by '" + separator + "', not '" +
                          std::string(text) + "'");
    return {text.substr(0, at), text.substr(at + 1)};
}

TImpedanceWindow ReadImpedance(std::string_view text, std::string_view option)
{
    const auto [min, max] = SplitAt(text, ':', option);
    return {false, ReadNumber(min, option, PlainField), ReadNumber(max, option, PlainField)};
}

std::string Squeezed(std::string_view text)
{
    std::string out;
    for (const char c : text)
        if (c != ' ')
            out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

TArrangement ReadArrangement(std::string_view text, bool divider)
{
    for (std::size_t i = 0; i < ArrangementCount; ++i) {
        const auto arrangement = static_cast<TArrangement>(i);
        if (IsDividerArrangement(arrangement) == divider && Squeezed(ArrangementCaption(arrangement)) == Squeezed(text))
            return arrangement;
    }
    throw TUsageError("unknown arrangement '" + std::string(text) + "'");
}

void ReadFix(TFixedValues& fixed, std::string_view text)
{
    const auto [slot, numbers] = SplitAt(text, '=', "--fix");
    if (slot.size() != 2 || std::toupper(static_cast<unsigned char>(slot[0])) != 'R' || slot[1] < '1' || slot[1] > '3')
        throw TUsageError("--fix names R1, R2 or R3, not '" + std::string(slot) + "'");
    const auto [value, tol] = SplitAt(numbers, ':', "--fix");
    fixed[static_cast<std::size_t>(slot[1] - '1')] = {true, ReadNumber(value, "--fix", PlainField),
                                                      ReadNumber(tol, "--fix", FixedTolField)};
}

int ReadDevice(std::string_view text)
{
    for (std::size_t i = 0; i < KnownDevices.size(); ++i) {
        const std::string_view name = KnownDevices[i].Name;
        const bool same_name = std::ranges::equal(name, text, [](char a, char b) {
            return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        });
        if (same_name || text == std::to_string(i))
            return static_cast<int>(i);
    }
    throw TUsageError("unknown device '" + std::string(text) + "'");
}

TSearchPath ReadSearchPath(std::string_view text)
{
    if (text == "literal")
        return TSearchPath::Literal;
    if (text == "fast")
        return TSearchPath::Fast;
    throw TUsageError("--search takes literal or fast, not '" + std::string(text) + "'");
}

ResultOrder ReadOrder(std::string_view text)
{
    if (text == "search")
        return ResultOrder::Search;
    if (text == "best")
        return ResultOrder::Best;
    throw TUsageError("--sort takes search or best, not '" + std::string(text) + "'");
}

ResultFormat ReadFormat(std::string_view text)
{
    if (text == "text")
        return ResultFormat::Text;
    if (text == "csv")
        return ResultFormat::Csv;
    if (text == "json")
        return ResultFormat::Json;
    throw TUsageError("--format takes text, csv or json, not '" + std::string(text) + "'");
}

std::uint64_t ReadBestCount(std::string_view text)
{
    std::uint64_t count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    if (error != std::errc() || end != text.data() + text.size() || count == 0)
        throw TUsageError("--best takes a whole number of results from 1 up, not '" + std::string(text) + "'");
    return count;
}

void SetBest(TParseState& s, std::string_view text)
{
    s.Command.Output.Best = ReadBestCount(text);
    s.Command.Output.Order = ResultOrder::Best;
}

TFixedValues& FixedOf(TCliCommand& command)
{
    switch (command.Action) {
    case TCliAction::Value:
        return command.Value.Fixed;
    case TCliAction::Psu:
        return command.Psu.Fixed;
    default:
        return command.Divider.Fixed;
    }
}

std::vector<TOptionDef> CommonOptions()
{
    return {
        {"--list", true, [](TParseState& s, std::string_view v) { s.Command.ListFile = std::string(v); }},
        {"--settings", true, [](TParseState& s, std::string_view v) { s.Command.SettingsFile = std::string(v); }},
        {"--arrangement", true,
         [](TParseState& s, std::string_view v) {
             const bool value_tab = s.Command.Action == TCliAction::Value;
             const TArrangement arrangement = ReadArrangement(v, !value_tab);
             if (value_tab)
                 s.Command.Value.Arrangement = arrangement;
             else if (s.Command.Action == TCliAction::Psu)
                 s.Command.Psu.Arrangement = arrangement;
             else
                 s.Command.Divider.Arrangement = arrangement;
         }},
        {"--fix", true, [](TParseState& s, std::string_view v) { ReadFix(FixedOf(s.Command), v); }},
        {"--search", true, [](TParseState& s, std::string_view v) { s.Command.Search = ReadSearchPath(v); }},
        {"--sort", true, [](TParseState& s, std::string_view v) { s.Command.Output.Order = ReadOrder(v); }},
        {"--best", true, SetBest},
        {"--unique", false, [](TParseState& s, std::string_view) { s.Command.Output.Unique = true; }},
        {"--format", true, [](TParseState& s, std::string_view v) { s.Command.Output.Format = ReadFormat(v); }},
    };
}

std::vector<TOptionDef> DividerOptions()
{
    auto options = CommonOptions();
    options.push_back({"--ratio", true, [](TParseState& s, std::string_view v) {
                           s.Command.Divider.Ratio = ReadNumber(v, "--ratio", RatioField);
                       }});
    options.push_back({"--tol", true, [](TParseState& s, std::string_view v) {
                           s.Command.Divider.TolPercent = ReadNumber(v, "--tol", PlainField);
                       }});
    options.push_back({"--input-impedance", true, [](TParseState& s, std::string_view v) {
                           s.Command.Divider.InputImpedance = ReadImpedance(v, "--input-impedance");
                       }});
    options.push_back({"--output-impedance", true, [](TParseState& s, std::string_view v) {
                           s.Command.Divider.OutputImpedance = ReadImpedance(v, "--output-impedance");
                       }});
    return options;
}

std::vector<TOptionDef> ValueOptions()
{
    auto options = CommonOptions();
    options.push_back({"--value", true, [](TParseState& s, std::string_view v) {
                           s.Command.Value.Value = ReadNumber(v, "--value", RatioField);
                       }});
    options.push_back({"--tol", true, [](TParseState& s, std::string_view v) {
                           s.Command.Value.TolPercent = ReadNumber(v, "--tol", PlainField);
                       }});
    return options;
}

TOptionDef PsuNumber(std::string_view name, double TPsuInputs::*field, const TFieldSpec& spec)
{
    return {name, true, [name, field, spec](TParseState& s, std::string_view v) {
                s.Command.Psu.*field = ReadNumber(v, name, spec);
            }};
}

TOptionDef PsuReference(std::string_view name, std::optional<double> TParseState::*field, const TFieldSpec& spec)
{
    return {name, true, [name, field, spec](TParseState& s, std::string_view v) { s.*field = ReadNumber(v, name, spec); }};
}

std::vector<TOptionDef> PsuOptions()
{
    auto options = CommonOptions();
    options.push_back(PsuNumber("--vout-max", &TPsuInputs::VoutMax, VoltageField));
    options.push_back(PsuNumber("--vout-min", &TPsuInputs::VoutMin, VoltageField));
    options.push_back(PsuNumber("--idiv-max", &TPsuInputs::IdivMaxUA, PlainField));
    options.push_back(PsuReference("--vref-max", &TParseState::VrefMax, VoltageField));
    options.push_back(PsuReference("--vref-min", &TParseState::VrefMin, VoltageField));
    options.push_back(PsuReference("--iref-max", &TParseState::IrefMaxUA, PlainField));
    options.push_back(PsuReference("--iref-min", &TParseState::IrefMinUA, PlainField));
    options.push_back({"--device", true, [](TParseState& s, std::string_view v) { s.Device = ReadDevice(v); }});
    options.push_back(
        {"--show-ponderings", false, [](TParseState& s, std::string_view) { s.Command.Psu.ShowPonderings = true; }});
    return options;
}

std::vector<TOptionDef> OptionsOf(TCliAction action)
{
    switch (action) {
    case TCliAction::Divider:
        return DividerOptions();
    case TCliAction::Value:
        return ValueOptions();
    case TCliAction::Psu:
        return PsuOptions();
    case TCliAction::Considered: {
        auto options = CommonOptions();
        options.resize(2);  // --list and --settings
        return options;
    }
    default:
        return {};
    }
}

constexpr std::array<std::pair<std::string_view, TCliAction>, 5> Commands = {{
    {"divider", TCliAction::Divider},
    {"value", TCliAction::Value},
    {"psu", TCliAction::Psu},
    {"considered", TCliAction::Considered},
    {"builtin-list", TCliAction::BuiltinList},
}};

constexpr std::array<std::pair<std::string_view, TCliAction>, 3> GeneralOptions = {{
    {"--help", TCliAction::Help},
    {"-h", TCliAction::Help},
    {"--version", TCliAction::Version},
}};

TCliAction ReadAction(std::string_view name)
{
    for (const auto& [commandName, action] : Commands)
        if (commandName == name)
            return action;
    throw TUsageError("unknown command '" + std::string(name) + "'");
}

// The first of --help, -h and --version anywhere on the line wins over everything else.
std::optional<TCliAction> GeneralAction(std::span<const std::string_view> args)
{
    for (const std::string_view arg : args)
        for (const auto& [option, action] : GeneralOptions)
            if (arg == option)
                return action;
    return std::nullopt;
}

std::vector<std::string> ArrangementNames(TCliAction action)
{
    std::vector<std::string> names;
    const bool divider = action != TCliAction::Value;
    for (std::size_t i = 0; i < ArrangementCount; ++i) {
        const auto arrangement = static_cast<TArrangement>(i);
        if (IsDividerArrangement(arrangement) == divider)
            names.push_back(Squeezed(ArrangementCaption(arrangement)));
    }
    return names;
}

// Device values go in first, so that explicit reference options override them.
void ApplyReference(TParseState& s)
{
    TPsuInputs& psu = s.Command.Psu;
    if (s.Device) {
        const TKnownDevice& device = KnownDevices[static_cast<std::size_t>(*s.Device)];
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

const TOptionDef& FindOption(const std::vector<TOptionDef>& options, std::string_view name)
{
    for (const TOptionDef& option : options)
        if (option.Name == name)
            return option;
    throw TUsageError("unknown option '" + std::string(name) + "'");
}

}  // namespace

TCliCommand ParseCliOptions(std::span<const std::string_view> args, const TStoredInputs& start)
{
    TParseState state;
    state.Command.Divider = start.Divider;
    state.Command.Psu = start.Psu;
    state.Command.Value = start.Value;
    state.Command.ListText = start.ListText;
    if (const auto general = GeneralAction(args)) {
        state.Command.Action = *general;
        return state.Command;
    }
    if (args.empty())
        throw TUsageError("no command given");
    state.Command.Action = ReadAction(args[0]);
    const std::vector<TOptionDef> options = OptionsOf(state.Command.Action);
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        const std::size_t equals = arg.find('=');
        const std::string_view name = arg.substr(0, equals);
        const TOptionDef& option = FindOption(options, name);
        if (!option.TakesValue) {
            if (equals != std::string_view::npos)
                throw TUsageError(std::string(name) + " takes no value");
            option.Set(state, {});
        } else if (equals != std::string_view::npos) {
            option.Set(state, arg.substr(equals + 1));
        } else if (i + 1 < args.size()) {
            option.Set(state, args[++i]);
        } else {
            throw TUsageError(std::string(name) + " needs a value");
        }
    }
    ApplyReference(state);
    return state.Command;
}

std::string_view CliUsage() { return Usage; }

std::vector<CliCommandWords> CliWords()
{
    std::vector<CliCommandWords> words;
    for (const auto& [name, action] : Commands) {
        CliCommandWords command{name, {}, {}, {}};
        for (const TOptionDef& option : OptionsOf(action)) {
            command.Options.push_back(option.Name);
            if (!option.TakesValue)
                command.Flags.push_back(option.Name);
        }
        if (std::ranges::find(command.Options, "--arrangement") != command.Options.end())
            command.Arrangements = ArrangementNames(action);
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
