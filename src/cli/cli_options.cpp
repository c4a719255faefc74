/*
 * Reads zarvell-cli's command line into a CliCommand, and builds the usage text and the completion
 * words from the calculators' descriptions. ParseCliOptions looks for a general option first, then
 * takes the first argument as the command, builds that command's option table and runs one setter
 * per option on a ParseState. Common options write to the command at once, while a calculator's
 * fields are queued and applied after the whole line is read. The closing steps then check the
 * command as a whole and choose its columns, and their order matters. Wrong input ends in a
 * UsageError.
 */
#include "cli/cli_options.h"

#include <algorithm>
#include <charconv>
#include <array>
#include <cctype>
#include <functional>
#include <iterator>
#include <tuple>
#include <vector>

#include "calc/known_devices.h"
#include "calculators/calculator_registry.h"
#include "calculators/design_check_fields.h"
#include "library/plain_number.h"
#include "library/number_text.h"
#include "library/field_spec.h"
#include "library/resistance_text.h"

namespace zarvell {
namespace {

// The usage's lines after the calculators' own, which name the options every search shares.
constexpr std::string_view UsageTail =
    "  zarvell-cli considered [--list FILE] [--settings FILE]   the values-considered report\n"
    "  zarvell-cli builtin-list                the built-in resistor list, to start a list file from\n"
    "  zarvell-cli series     SERIES --from LO --to HI [--tol PCT]\n"
    "                         a range block of the standard values of SERIES (E3, E6, E12, E24,\n"
    "                         E48, E96 or E192) from LO to HI, to paste into a list file;\n"
    "                         --tol defaults to the series' usual tolerance\n"
    "  zarvell-cli import-stock FILE.csv [--value-col NAME] [--tol-col NAME] [--group-col NAME]\n"
    "                         [--qty-col NAME --min-qty N]\n"
    "                         a list file from an inventory CSV, on standard output: a range per\n"
    "                         group (one without --group-col), a value line per resistor with its\n"
    "                         count (qty=120) where known and its other columns after it; rows\n"
    "                         that give none are reported on standard error with their line\n"
    "                         numbers. Columns are found by their usual names (Value,\n"
    "                         Resistance, Designation, Description, Comment; Tolerance;\n"
    "                         Quantity, Qty, Order Qty., Stock) unless named; --min-qty skips\n"
    "                         parts with less stock\n"
    "  zarvell-cli describe                    every calculator's fields, options, arrangements\n"
    "                         and columns as JSON, for other front ends\n"
    "  zarvell-cli --help | --version\n"
    "common: [--list FILE] [--settings FILE] [--arrangement A] [--fix Rn=VALUE:TOL]...\n"
    "        [--search literal|fast] [--sort search|best|reuse] [--best N] [--unique]\n"
    "        [--format text|csv|json] [--extended-columns] [--board VALUES|FILE] [--max-new N]\n"
    "        [--boards N]\n"
    "  --settings takes every input, and the list unless --list is given, from the window's\n"
    "  settings file (KTL_Zarvell.ini); the other options override it.\n";

// The usage's lines after the arrangements' names.
constexpr std::string_view UsageAfterArrangements =
    "  blanks and case do not matter. --fix R2=2700:1 fixes R2 at 2700 ohm, 1 %.\n"
    "  Numbers use \".\" as the decimal point and are read as written, at full precision.\n"
    "  Resistances (--value, --fix, the impedance windows, --from, --to) also take\n"
    "  shorthand: 4k7, 4K7, 4.7k, 2M2, 1M, 4R7, 470R, 0R1 (not m).\n"
    "  Without --list the built-in list is used.\n"
    "  --search literal tries every combination one by one instead of the fast search\n"
    "  (same lines, same order; for timing and checking the two against each other).\n"
    "  --sort best ranks the results by their guaranteed worst-case error; --best N keeps\n"
    "  only the N best (and ranks them); --unique hides equivalent orderings of the same\n"
    "  parts; --format csv or json writes each result's figures instead of its line;\n"
    "  --extended-columns adds p1_w, p2_w, p3_w, r1_range, r2_range and r3_range to them:\n"
    "  each part's worst-case power (when a voltage is known) and the range of the list (the\n"
    "  text after its begin) it came from.\n"
    "  --board names the values already on the board: values such as 10k,4k7,100k/1%, or a\n"
    "  file: a table such as a bill of materials, an order or an inventory, read as\n"
    "  import-stock reads one (the columns it read and the rows of other parts go to\n"
    "  standard error), or a list file. A part counts as on the board at its value with\n"
    "  the same or a tighter tolerance (any, where none is given). CSV and JSON then get\n"
    "  new_values: how many of a result's different parts the board does not have.\n"
    "  --sort reuse ranks the fewest new values first, then the best;\n"
    "  --max-new N keeps only results that add at most N new values (0: all from the board).\n"
    "  Where the list counts its parts (qty=120 after a value and tolerance, as import-stock\n"
    "  writes it), CSV and JSON get builds_possible: how many boards the stock builds of a\n"
    "  result, a part used twice needing two a board; parts without a count set no limit.\n"
    "  --boards N keeps only the results the stock builds at least N times.\n";

// The shared design checks' options, after "checks:", and what they do.
constexpr std::string_view ChecksHelp =
    "  --vin is the voltage across the divider or the combination (the psu divider's is its\n"
    "  highest output voltage); with it each resistor's worst-case power is worked out, and\n"
    "  --max-power drops combinations in which one may dissipate more (without --vin, divider\n"
    "  and value stop with an error). --tcr and --temp (deg C, 25:25 by default, each from\n"
    "  -273.15 to 1000; MIN above MAX stops with an error) widen every tolerance by\n"
    "  TCR x 1e-6 x the larger distance of MIN and MAX from 25. --idiv-min drops feedback\n"
    "  dividers whose lowest current is below it. Any of these turns --extended-columns on.\n"
    "  --corners exact judges each combination at every corner of its parts' tolerances instead\n"
    "  of by its arms' combined tolerances (which understate a parallel pair of different\n"
    "  tolerances), and ends the results text with how many combinations that takes out; gain\n"
    "  always judges every corner, and its --vout is the amplifier's output voltage.\n";

// What the exit status tells a script.
constexpr std::string_view ExitStatusHelp =
    "exit status: 0 when the command ran (a search, whatever it found); 1 when an error\n"
    "  stopped it: an \"Error - ...\" line on standard output that stops a search before it\n"
    "  begins (inputs that contradict each other), or a message on standard error (a list or\n"
    "  file that cannot be read, an arithmetic failure); 2 for a usage error.\n";

// What the setters fill while the arguments are read. Command is the result under construction;
// the other members wait until the line is complete, because options may come in any order and a
// series block can be checked only with all its parts.
struct ParseState {
    CliCommand Command;
    // An index into KnownDevices, empty when no device was named. If the option is repeated, the
    // last one counts.
    std::optional<std::size_t> Device;
    // The fields the options set, applied once the command line is read, after a device's
    // figures, so that explicit reference options override them.
    std::vector<std::function<void(StoredInputs&)>> FieldSettings;
    std::optional<std::string> SeriesName;
    std::optional<double> SeriesFrom, SeriesTo, SeriesTol;
};

using Setter = std::function<void(ParseState&, std::string_view)>;

// One option of a command's table. Set receives the value's text, or an empty view when the option
// was given without one. Name and OptionalValues are views, so the text behind them, literals or a
// calculator's description, must outlive the table.
struct OptionDef {
    std::string_view Name;
    bool TakesValue;
    Setter Set;
    // The words an option without a value may still take, after "=" or as the next argument.
    std::vector<std::string_view> OptionalValues{};

    // Lets the parser look at the next argument before taking it: in "--yield uniform" the word
    // belongs to the option, while in "--yield --unique" the second argument is left to be read as
    // an option itself.
    [[nodiscard]] bool TakesOptional(std::string_view word) const
    {
        return std::find(OptionalValues.begin(), OptionalValues.end(), word) != OptionalValues.end();
    }
};

// A number as it is written, at full precision, not as a field of the window would round it.
double ReadExactNumber(std::optional<double> value, std::string_view text, std::string_view option)
{
    // An empty optional is how the parsers say that the text did not read. Turning it into an
    // error here lets the message name both the text and the option.
    if (!value)
        throw UsageError("'" + std::string(text) + "' is not a number for " + std::string(option));
    return *value;
}

double ReadNumber(std::string_view text, std::string_view option)
{
    return ReadExactNumber(ParseNumber(text, "."), text, option);
}

// A resistance also reads in shorthand: 4k7, 0R1, 2M2.
double ReadResistance(std::string_view text, std::string_view option)
{
    return ReadExactNumber(ParseResistance(text, "."), text, option);
}

// Splits at the first separator and leaves later ones in the second part: "1:2:3" at ':' gives "1"
// and "2:3". Either part may be empty, which is left to the number readers. The returned views
// point into text.
std::pair<std::string_view, std::string_view> SplitAt(std::string_view text, char separator, std::string_view option)
{
    const std::size_t at = text.find(separator);
    if (at == std::string_view::npos)
        throw UsageError(std::string(option) + " takes two numbers separated by '" + separator + "', not '" +
                          std::string(text) + "'");
    return {text.substr(0, at), text.substr(at + 1)};
}

// Drops spaces and raises letters to upper case, so "2 rp" becomes "2RP". The cast to unsigned
// char is needed because toupper is undefined for negative char values.
std::string Squeezed(std::string_view text)
{
    std::string out;
    for (const char c : text)
        if (c != ' ')
            out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// Only text is squeezed, not the table's names, so a CliName must be in upper case without spaces
// to be found. The divider flag narrows the match: a name that belongs to the other kind of
// calculator is reported as unknown.
ArrangementKind ReadArrangement(std::string_view text, bool divider)
{
    for (const ArrangementFacts& facts : Arrangements)
        if (facts.IsDivider == divider && facts.CliName == Squeezed(text))
            return facts.Kind;
    throw UsageError("unknown arrangement '" + std::string(text) + "'");
}

// For "R2=2700:1" the first split gives "R2" and "2700:1", the second "2700" and "1", and the row
// at index 1 is set. Giving the same resistor again replaces its row.
void ReadFix(FixedValues& fixed, std::string_view text)
{
    const auto [slot, numbers] = SplitAt(text, '=', "--fix");
    // The length is tested first, so both characters exist when they are looked at. Past this
    // check slot[1] is '1' to '3', which keeps the index below within 0 to 2.
    if (slot.size() != 2 || std::toupper(static_cast<unsigned char>(slot[0])) != 'R' || slot[1] < '1' || slot[1] > '3')
        throw UsageError("--fix names R1, R2 or R3, not '" + std::string(slot) + "'");
    const auto [value, tol] = SplitAt(numbers, ':', "--fix");
    // The tolerance is brought into 0 to 100 %, as the window's field brings it.
    const double tolPercent = std::clamp(ReadNumber(tol, "--fix"), FixedTolField.MinValue, FixedTolField.MaxValue);
    fixed[static_cast<std::size_t>(slot[1] - '1')] = {true, ReadResistance(value, "--fix"), tolPercent};
}

// Takes a device by name, in any case, or by its position in KnownDevices counted from 0. The
// position must be written plainly: "1" matches the second device, "01" none.
std::size_t ReadDevice(std::string_view text)
{
    for (std::size_t i = 0; i < KnownDevices.size(); ++i) {
        const std::string_view name = KnownDevices[i].Name;
        // The form of equal with both ends of both ranges also compares the lengths, so the
        // beginning of a name does not match.
        const bool sameName = std::equal(name.begin(), name.end(), text.begin(), text.end(), [](char a, char b) {
            return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        });
        if (sameName || text == std::to_string(i))
            return i;
    }
    throw UsageError("unknown device '" + std::string(text) + "'");
}

// The words an option takes and the value each stands for.
template <typename Value, std::size_t Count>
using WordTable = std::array<std::pair<std::string_view, Value>, Count>;

// The order of the words in these tables is the order in which an error message lists them.
constexpr WordTable<SearchPath, 2> SearchPaths{{{"literal", SearchPath::Literal}, {"fast", SearchPath::Fast}}};
constexpr WordTable<ResultOrder, 3> Orders{
    {{"search", ResultOrder::Search}, {"best", ResultOrder::Best}, {"reuse", ResultOrder::Reuse}}};
constexpr WordTable<ResultFormat, 3> Formats{
    {{"text", ResultFormat::Text}, {"csv", ResultFormat::Csv}, {"json", ResultFormat::Json}}};

// The value text stands for in words, or a UsageError naming them: "--sort takes search or best, not 'x'".
template <typename Value, std::size_t Count>
Value ReadWord(std::string_view text, std::string_view option, const WordTable<Value, Count>& words)
{
    // The match is exact, so case matters here, unlike in arrangement names.
    for (const auto& [word, value] : words)
        if (word == text)
            return value;
    std::string alternatives;
    // The last word is joined with " or " and those between with ", ": three words give "search,
    // best or reuse", two give "literal or fast".
    for (std::size_t i = 0; i < Count; ++i)
        alternatives += (i == 0 ? "" : i + 1 == Count ? " or " : ", ") + std::string(words[i].first);
    throw UsageError(std::string(option) + " takes " + alternatives + ", not '" + std::string(text) + "'");
}

std::uint64_t ReadBestCount(std::string_view text)
{
    std::uint64_t count = 0;
    // from_chars takes neither a sign nor leading blanks for an unsigned number and reports one
    // too large for 64 bits. It stops quietly at the first other character, so the end is compared
    // too: "10x" reads as 10 but is refused for the rest.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    if (error != std::errc() || end != text.data() + text.size() || count == 0)
        throw UsageError("--best takes a whole number of results from 1 up, not '" + std::string(text) + "'");
    return count;
}

// Keeping the best needs a ranking, so the plain search order gives way to the best order. A
// ranking already chosen stays: "--sort reuse --best 5" keeps the five first by reuse.
void SetBest(ParseState& s, std::string_view text)
{
    s.Command.Output.Best = ReadBestCount(text);
    if (s.Command.Output.Order == ResultOrder::Search)
        s.Command.Output.Order = ResultOrder::Best;
}

int ReadMaxNew(std::string_view text)
{
    int count = 0;
    // The count is signed, so "-1" does read as a number and is refused by the range test below. 0
    // is allowed and means that no new value may be added; 3 is the top because a result has at
    // most three resistors.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    if (error != std::errc() || end != text.data() + text.size() || count < 0 || count > 3)
        throw UsageError("--max-new takes a whole number of new values from 0 to 3, not '" + std::string(text) + "'");
    return count;
}

std::uint64_t ReadBoardsCount(std::string_view text)
{
    std::uint64_t count = 0;
    // Read as strictly as the count of --best: "2.5", "-1" and "0" are all refused.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    if (error != std::errc() || end != text.data() + text.size() || count == 0)
        throw UsageError("--boards takes a whole number of boards from 1 up, not '" + std::string(text) + "'");
    return count;
}

// What only a board gives meaning to needs one.
void CheckBoardNamed(const CliCommand& command)
{
    // Runs once the whole line is read, since --board may come after the options that depend on
    // it.
    if (command.Board)
        return;
    if (command.Output.Order == ResultOrder::Reuse)
        throw UsageError("--sort reuse needs --board, the values already on the board");
    if (command.Output.MaxNew)
        throw UsageError("--max-new needs --board, the values already on the board");
}

// Needs a command whose Calculator is set. The setters that call it belong to options that only a
// calculator's command has.
CalculatorInputs& InputsOf(CliCommand& command) { return command.Calculator->Inputs(command.Inputs); }

// The options shared by the calculators' commands. OptionsOf keeps just the first two for the
// considered command, so --list and --settings must stay at the top of the list.
std::vector<OptionDef> CommonOptions()
{
    return {
        {"--list", true, [](ParseState& s, std::string_view v) { s.Command.ListFile = std::string(v); }},
        {"--settings", true, [](ParseState& s, std::string_view v) { s.Command.SettingsFile = std::string(v); }},
        {"--arrangement", true,
         [](ParseState& s, std::string_view v) {
             // Written at once instead of queued with the field settings. The calculator is
             // already known here because the command is read before any option.
             InputsOf(s.Command).Arrangement = ReadArrangement(v, s.Command.Calculator->Divider);
         }},
        {"--fix", true, [](ParseState& s, std::string_view v) { ReadFix(InputsOf(s.Command).Fixed, v); }},
        {"--search", true, [](ParseState& s, std::string_view v) { s.Command.Search = ReadWord(v, "--search", SearchPaths); }},
        {"--sort", true, [](ParseState& s, std::string_view v) { s.Command.Output.Order = ReadWord(v, "--sort", Orders); }},
        {"--best", true, SetBest},
        {"--unique", false, [](ParseState& s, std::string_view) { s.Command.Output.Unique = true; }},
        {"--format", true, [](ParseState& s, std::string_view v) { s.Command.Output.Format = ReadWord(v, "--format", Formats); }},
        {"--extended-columns", false,
         [](ParseState& s, std::string_view) { s.Command.Output.Columns = ColumnSet::Extended; }},
        {"--board", true, [](ParseState& s, std::string_view v) { s.Command.Board = std::string(v); }},
        {"--max-new", true, [](ParseState& s, std::string_view v) { s.Command.Output.MaxNew = ReadMaxNew(v); }},
        {"--boards", true, [](ParseState& s, std::string_view v) { s.Command.Output.Boards = ReadBoardsCount(v); }},
    };
}

// The numbers a field's range takes, in words: "a number from 0 up", "a number from
// -273.15 to 1000".
std::string RangeWords(const FieldSpec& spec, bool aboveTheTop)
{
    const std::string from = "a number from " + PlainNumberText(spec.MinValue);
    // OpenTop stands for a range without a stated upper end. A value above even that is refused as
    // well, and "from 0 up" would then contradict the refusal, so the top is named in that case.
    return spec.MaxValue == OpenTop && !aboveTheTop ? from + " up" : from + " to " + PlainNumberText(spec.MaxValue);
}

// A field's number as its option gives it, at full precision; where the field has a range
// (the design checks' 0 and up, the temperatures'), one outside it is refused rather than
// brought into it.
double ReadFieldNumber(const FieldDescription& field, std::string_view text, std::string_view option)
{
    const FieldSpec& spec = FieldSpecOf(field.Stored->Rule);
    const double value = field.Kind == FieldKind::Resistance ? ReadResistance(text, option) : ReadNumber(text, option);
    // Both ends belong to the range: with -273.15 to 1000, the value 1000 passes and 1000.5 is
    // refused. Fields without a range take what the reader gives.
    if (spec.HasRange() && (value < spec.MinValue || value > spec.MaxValue))
        throw UsageError(std::string(option) + " takes " + RangeWords(spec, value > spec.MaxValue) + ", not '" +
                         std::string(text) + "'");
    return value;
}

using FieldSetting = std::function<void(StoredInputs&)>;

// The setting holds copies of the target and the value, so it does not depend on the field after
// this call. The target gives a reference into whichever StoredInputs it is handed, which is what
// allows the write to be delayed.
FieldSetting SetNumber(const FieldDescription& field, double value)
{
    return [target = field.Stored->Target.Number, value](StoredInputs& in) { target(in) = value; };
}

FieldSetting SetTruth(const FieldDescription& field, bool value)
{
    return [target = field.Stored->Target.Truth, value](StoredInputs& in) { target(in) = value; };
}

// The fields one option sets, in the description's order.
std::vector<const FieldDescription*> FieldsOfOption(const CalculatorDescription& calculator, std::string_view option)
{
    // The pointers lead into the calculator's own Fields. Setters keep them, so the description
    // must live at least as long as the option table.
    std::vector<const FieldDescription*> fields;
    for (const FieldDescription& field : calculator.Fields)
        if (field.CliOption == option)
            fields.push_back(&field);
    return fields;
}

// Gives the first field with this part, or null where the option has none.
const FieldDescription* PartOf(const std::vector<const FieldDescription*>& fields, CliPart part)
{
    for (const FieldDescription* field : fields)
        if (field->Part == part)
            return field;
    return nullptr;
}

// MIN:MAX into the low and the high field; the boxes the option clears are cleared. MIN
// above MAX is left for the search to report, as the window's fields leave it.
void ReadWindow(ParseState& s, const std::vector<const FieldDescription*>& fields, std::string_view option,
                std::string_view text)
{
    const auto [min, max] = SplitAt(text, ':', option);
    // An option read as a window must have both a Low and a High field, since both are used
    // without a test. Only the box is optional.
    const FieldDescription* low = PartOf(fields, CliPart::Low);
    const FieldDescription* high = PartOf(fields, CliPart::High);
    // Each end is checked against the range of its own field, so the two may have different
    // limits.
    const double lowValue = ReadFieldNumber(*low, min, option), highValue = ReadFieldNumber(*high, max, option);
    s.FieldSettings.push_back(SetNumber(*low, lowValue));
    s.FieldSettings.push_back(SetNumber(*high, highValue));
    // Giving a window means that it counts, so the box that would set it aside is cleared with it.
    // "10:20" on a window with a box queues three settings: low 10, high 20 and the box false.
    if (const FieldDescription* cleared = PartOf(fields, CliPart::Clears))
        s.FieldSettings.push_back(SetTruth(*cleared, false));
}

// A flag set by an option that may name how: the first field is set, and the second set
// where the word is the second of the option's words ("--yield", "--yield uniform").
OptionDef ChosenFlagOption(std::string_view option, const std::vector<const FieldDescription*>& fields)
{
    const FieldDescription& first = *fields.front();
    // The description must list the main flag first and the choice second; at() throws if the
    // second is not there.
    const FieldDescription& second = *fields.at(1);
    const std::string_view words = first.CliValue;
    const std::size_t bar = words.find('|');
    const std::string_view plain = words.substr(0, bar), chosen = words.substr(bar + 1);
    // The two fields are captured by reference, which refers to the description itself and not to
    // the vector passed in, so the setter may outlive that vector.
    const auto set = [&first, &second, option, plain, chosen](ParseState& s, std::string_view v) {
        // An empty v means that the option came without a word, which counts as the plain choice.
        if (!v.empty() && v != plain && v != chosen)
            throw UsageError(std::string(option) + " takes " + std::string(plain) + " or " + std::string(chosen) +
                             ", not '" + std::string(v) + "'");
        s.FieldSettings.push_back(SetTruth(first, true));
        // The choice is written in both cases, so the bare option also undoes a second choice that
        // came with the starting inputs.
        s.FieldSettings.push_back(SetTruth(second, v == chosen));
    };
    // TakesValue is false so that the bare option is accepted; the two words are listed as
    // optional, and the parser takes a following argument only if it is one of them.
    return {option, false, set, {plain, chosen}};
}

// A box set by an option that names one of two words: the second ticks it, the first
// clears it ("--corners exact", "--amplifier inverting").
OptionDef WordFlagOption(std::string_view option, const FieldDescription& box)
{
    const std::string_view words = box.CliValue;
    const std::size_t bar = words.find('|');
    const std::string_view clear = words.substr(0, bar), tick = words.substr(bar + 1);
    // Here the word is required. Since it sets the box either way, the option can also clear a box
    // that the starting inputs had ticked.
    return {option, true, [&box, option, clear, tick](ParseState& s, std::string_view v) {
                if (v != clear && v != tick)
                    throw UsageError(std::string(option) + " takes " + std::string(clear) + " or " + std::string(tick) +
                                     ", not '" + std::string(v) + "'");
                s.FieldSettings.push_back(SetTruth(box, v == tick));
            }};
}

// The option that sets these fields, read as their parts say.
OptionDef FieldOption(std::string_view option, const std::vector<const FieldDescription*>& fields)
{
    // The first field in the description's order decides how the option is read. The tests below
    // run from the special forms to the general one: what is left at the end is a window.
    const FieldDescription& first = *fields.front();
    const bool designCheck = first.DesignCheck;
    // A design check given as a number or a window turns the extended columns on when it is named,
    // whatever its value.
    const auto mark = [designCheck](ParseState& s) {
        if (designCheck)
            s.Command.Output.Columns = ColumnSet::Extended;
    };
    // The device is remembered apart from the queued settings, because its figures must go in
    // before them wherever it stands on the line.
    if (first.Kind == FieldKind::Choice)
        return {option, true, [](ParseState& s, std::string_view v) { s.Device = ReadDevice(v); }};
    if (first.Kind == FieldKind::Flag && first.Part == CliPart::Whole)
        return {option, false, [&first](ParseState& s, std::string_view) { s.FieldSettings.push_back(SetTruth(first, true)); }};
    if (first.Kind == FieldKind::Flag && first.Part == CliPart::Special)
        return ChosenFlagOption(option, fields);
    if (first.Kind == FieldKind::Flag && first.Part == CliPart::Word)
        return WordFlagOption(option, first);
    if (first.Part == CliPart::Whole)
        return {option, true, [&first, option, mark](ParseState& s, std::string_view v) {
                    s.FieldSettings.push_back(SetNumber(first, ReadFieldNumber(first, v, option)));
                    mark(s);
                }};
    // The vector is captured by value: the caller's is a temporary that is gone before the setter
    // runs.
    return {option, true, [fields, option, mark](ParseState& s, std::string_view v) {
                ReadWindow(s, fields, option, v);
                mark(s);
            }};
}

// The options a calculator's fields are set by, in the order of their first fields; the
// fixed rows' --fix is common to all.
std::vector<OptionDef> CalculatorOptions(const CalculatorDescription& calculator)
{
    std::vector<OptionDef> options;
    std::vector<std::string_view> named;
    for (const FieldDescription& field : calculator.Fields) {
        // An option that sets several fields must appear once in the table, so its later fields
        // are passed over. FieldsOfOption collects them at the first one.
        if (field.CliOption.empty() || field.CliOption == "--fix" ||
            std::find(named.begin(), named.end(), field.CliOption) != named.end())
            continue;
        named.push_back(field.CliOption);
        options.push_back(FieldOption(field.CliOption, FieldsOfOption(calculator, field.CliOption)));
    }
    return options;
}

// Whether some calculator has a design check set by this option.
bool IsDesignCheckOption(std::string_view name)
{
    // Looks through all calculators, not just the one in use, so that FindOption can tell an
    // option that exists elsewhere from a misspelt one.
    for (const CalculatorDescription* calculator : Calculators())
        for (const FieldDescription& field : calculator->Fields)
            if (field.DesignCheck && field.CliOption == name)
                return true;
    return false;
}

// The usage's word for an option: [--tol PCT], [--show-ponderings].
std::string UsageWord(const FieldDescription& field)
{
    if (field.Kind == FieldKind::Flag && field.Part == CliPart::Whole)
        return "[" + std::string(field.CliOption) + "]";
    if (field.Kind == FieldKind::Flag && field.Part == CliPart::Word)
        return "[" + std::string(field.CliOption) + " " + std::string(field.CliValue) + "]";
    // The flags left here are those whose word may be omitted, shown by inner brackets around the
    // words: "[--yield [...]]".
    if (field.Kind == FieldKind::Flag)
        return "[" + std::string(field.CliOption) + " [" + std::string(field.CliValue) + "]]";
    return "[" + std::string(field.CliOption) + " " + std::string(field.CliValue) + "]";
}

// Whether the option sets one of the design checks every calculator shares.
bool IsSharedCheckOption(std::string_view option)
{
    // CalculatorUsage leaves these options out of each calculator's lines, since ChecksUsage lists
    // them once for all.
    return std::any_of(SharedDesignChecks.begin(), SharedDesignChecks.end(),
                       [option](const DesignCheckRow& row) { return row.CliOption == option; });
}

// Words after an indent, wrapped before the line would pass 100 characters.
void AppendWrapped(std::string& out, const std::vector<std::string>& words, std::size_t lineStart)
{
    constexpr std::size_t Width = 100;
    const std::string indent(25, ' ');
    for (const std::string& word : words) {
        // The 1 is the space before the word. On a line of 90 characters a word of 9 still fits,
        // making exactly 100, and one of 10 moves to the next line.
        if (out.size() - lineStart + 1 + word.size() > Width) {
            out += "\n" + indent;
            // Set to the first character after the line break, so the indent counts as part of the
            // new line's length.
            lineStart = out.size() - indent.size();
            out += word;
            continue;
        }
        out += " " + word;
    }
    out += "\n";
}

// "Usage:" and a line or two per calculator, naming its own options.
std::string CalculatorUsage()
{
    std::string usage = "Usage:\n";
    for (const CalculatorDescription* calculator : Calculators()) {
        const std::size_t lineStart = usage.size();
        std::string command(calculator->Command);
        // Pads the command to 10 characters but never cuts a longer one. With the 14 characters of
        // "  zarvell-cli " and the space before the first word, the words start at column 25,
        // level with the indent of wrapped lines.
        command.resize(std::max<std::size_t>(command.size(), 10), ' ');
        usage += "  zarvell-cli " + command;
        std::vector<std::string> words{"[common]"};
        // Starting with --fix in the list makes it count as already shown; it is among the common
        // options.
        std::vector<std::string_view> named{"--fix"};
        for (const FieldDescription& field : calculator->Fields) {
            if (field.CliOption.empty() || IsSharedCheckOption(field.CliOption) ||
                std::find(named.begin(), named.end(), field.CliOption) != named.end())
                continue;
            named.push_back(field.CliOption);
            words.push_back(UsageWord(field));
        }
        words.emplace_back("[checks]");
        AppendWrapped(usage, words, lineStart);
    }
    return usage;
}

// Words joined as a list of choices is read: "a, b or c".
std::string JoinedAsList(const std::vector<std::string_view>& words)
{
    std::string joined;
    for (std::size_t i = 0; i < words.size(); ++i)
        joined += (i == 0 ? "" : i + 1 == words.size() ? " or " : ", ") + std::string(words[i]);
    return joined;
}

// "  A is 2R, 3RSP, ... (divider, psu), 2RP, ... (value);": each set of arrangements the
// calculators offer, with the calculators that offer it, in the registry's order.
std::string ArrangementsUsage()
{
    // Each entry pairs a list of arrangement names with the commands that offer it. A vector
    // searched from the front keeps the registry's order, which a sorted map would lose.
    std::vector<std::pair<std::vector<std::string_view>, std::vector<std::string_view>>> sets;
    for (const CalculatorDescription* calculator : Calculators()) {
        std::vector<std::string_view> names;
        for (const StoredProperty& button : calculator->Arrangements)
            names.push_back(FactsOf(button.Arrangement).CliName);
        // Lists are equal only with the same names in the same order, so calculators that order
        // their buttons differently get separate entries.
        const auto same = std::find_if(sets.begin(), sets.end(), [&names](const auto& set) { return set.first == names; });
        if (same == sets.end())
            sets.push_back({names, {calculator->Command}});
        else
            same->second.push_back(calculator->Command);
    }
    std::vector<std::string> parts;
    for (const auto& [names, commands] : sets)
    {
        std::string calculators;
        for (const std::string_view command : commands)
            calculators += (calculators.empty() ? "" : ", ") + std::string(command);
        parts.push_back(JoinedAsList(names) + " (" + calculators + ")");
    }
    std::string usage = "  A is ";
    for (std::size_t i = 0; i < parts.size(); ++i)
        usage += (i == 0 ? "" : ", ") + parts[i];
    return usage + ";\n";
}

// "checks:" and the shared design checks' options.
std::string ChecksUsage()
{
    std::string usage = "checks:";
    std::vector<std::string_view> named;
    for (const DesignCheckRow& row : SharedDesignChecks) {
        // Several rows may share one option, as a window's two ends do. The first row's value text
        // stands for the option.
        if (std::find(named.begin(), named.end(), row.CliOption) != named.end())
            continue;
        named.push_back(row.CliOption);
        usage += " [" + std::string(row.CliOption) + " " + std::string(row.CliValue) + "]";
    }
    return usage + "\n";
}

// The pointer to member lets one reader serve both ends of the range. Shorthand is accepted, so
// "--from 4k7" stores 4700.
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

// Fills one member of StockColumns, chosen by the pointer to member. A column that is not named
// keeps an empty optional.
OptionDef StockColumnOption(std::string_view name, std::optional<std::string> StockColumnNames::*column)
{
    return {name, true,
            [column](ParseState& s, std::string_view v) { s.Command.StockColumns.*column = std::string(v); }};
}

double ReadMinQty(std::string_view text)
{
    const double qty = ReadNumber(text, "--min-qty");
    // Written as a negated test so that a NaN, for which every comparison is false, is refused
    // along with negative numbers.
    if (!(qty >= 0.0))
        throw UsageError("--min-qty takes a number from 0 up, not '" + std::string(text) + "'");
    return qty;
}

std::vector<OptionDef> StockOptions()
{
    return {
        StockColumnOption("--value-col", &StockColumnNames::Value),
        StockColumnOption("--tol-col", &StockColumnNames::Tol),
        StockColumnOption("--group-col", &StockColumnNames::Group),
        StockColumnOption("--qty-col", &StockColumnNames::Qty),
        {"--min-qty", true, [](ParseState& s, std::string_view v) { s.Command.StockMinQty = ReadMinQty(v); }},
    };
}

// The one source of a command's options, for the parser and for the completion words alike. The
// calculator is needed for a search and ignored otherwise, so it may be null there.
std::vector<OptionDef> OptionsOf(CliAction action, const CalculatorDescription* calculator)
{
    switch (action) {
    case CliAction::Search: {
        auto options = CommonOptions();
        for (OptionDef& option : CalculatorOptions(*calculator))
            options.push_back(std::move(option));
        return options;
    }
    case CliAction::Considered: {
        auto options = CommonOptions();
        options.resize(2);  // --list and --settings
        return options;
    }
    case CliAction::Series:
        return SeriesOptions();
    case CliAction::ImportStock:
        return StockOptions();
    default:
        // With an empty table, any argument after builtin-list or describe ends in FindOption's
        // error.
        return {};
    }
}

// The commands beside the calculators'.
constexpr std::array<std::pair<std::string_view, CliAction>, 5> OtherCommands = {{
    {"considered", CliAction::Considered},
    {"builtin-list", CliAction::BuiltinList},
    {"series", CliAction::Series},
    {"import-stock", CliAction::ImportStock},
    {"describe", CliAction::Describe},
}};

constexpr std::array<std::pair<std::string_view, CliAction>, 3> GeneralOptions = {{
    {"--help", CliAction::Help},
    {"-h", CliAction::Help},
    {"--version", CliAction::Version},
}};

void ReadAction(CliCommand& command, std::string_view name)
{
    // Calculators are tried first, so a calculator would win over another command of the same
    // name. Calculator stays null for the other commands; later steps test for the Search action
    // before they use it.
    command.Calculator = FindCalculator(name);
    if (command.Calculator != nullptr) {
        command.Action = CliAction::Search;
        return;
    }
    for (const auto& [commandName, action] : OtherCommands)
        if (commandName == name) {
            command.Action = action;
            return;
        }
    throw UsageError("unknown command '" + std::string(name) + "'");
}

// The first of --help, -h and --version anywhere on the line wins over everything else.
std::optional<CliAction> GeneralAction(std::span<const std::string_view> args)
{
    // Values are looked at too, not only options: "--list --help" asks for the help and not for a
    // list of that name.
    for (const std::string_view arg : args)
        for (const auto& [option, action] : GeneralOptions)
            if (arg == option)
                return action;
    return std::nullopt;
}

// Filters by the same divider flag as ReadArrangement, so the names offered for completion are the
// ones --arrangement accepts.
std::vector<std::string> ArrangementNames(const CalculatorDescription& calculator)
{
    std::vector<std::string> names;
    for (const ArrangementFacts& facts : Arrangements)
        if (facts.IsDivider == calculator.Divider)
            names.emplace_back(facts.CliName);
    return names;
}

// A device's figures go in first, so that explicit options override them.
void ApplyFieldSettings(ParseState& s)
{
    // Only a search has a calculator to apply a device with, and fields to set.
    if (s.Command.Action != CliAction::Search)
        return;
    if (s.Device)
        s.Command.Calculator->ApplyDevice(s.Command.Inputs, *s.Device);
    // Settings run in the order given, so when an option is repeated the last one counts.
    for (const auto& set : s.FieldSettings)
        set(s.Command.Inputs);
}

// import-stock's one word without an option: the CSV file.
bool TakeStockFile(ParseState& s, std::string_view arg)
{
    // False sends the argument on to be looked up as an option. A word that starts with '-' is
    // therefore not taken as a file; "./-parts.csv" would be.
    if (s.Command.Action != CliAction::ImportStock || arg.starts_with('-'))
        return false;
    if (!s.Command.StockFile.empty())
        throw UsageError("import-stock takes one file, not both '" + s.Command.StockFile + "' and '" +
                         std::string(arg) + "'");
    s.Command.StockFile = std::string(arg);
    return true;
}

// The series command's one word without an option: the series' name; import-stock's file.
bool TakeOperand(ParseState& s, std::string_view arg)
{
    // Called only for arguments where an option could stand, because the parser has already taken
    // the values that follow their options. The Action test in each helper keeps the two commands'
    // operands apart.
    if (TakeStockFile(s, arg))
        return true;
    if (s.Command.Action != CliAction::Series || arg.starts_with('-'))
        return false;
    if (s.SeriesName)
        throw UsageError("series takes one series name, not both '" + *s.SeriesName + "' and '" + std::string(arg) +
                         "'");
    s.SeriesName = std::string(arg);
    return true;
}

// Gives the value, or a usage error that says what the series command lacks. It is tested at the
// end of the line, as the parts may come in any order.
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
        // The series must be read before the tolerance, whose default depends on it. Missing parts
        // are reported in this order, so the name is asked for before --from and --to.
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

// Returns a reference into options, so that vector must stay alive and unchanged while the result
// is in use.
const OptionDef& FindOption(const std::vector<OptionDef>& options, std::string_view name, std::string_view command)
{
    for (const OptionDef& option : options)
        if (option.Name == name)
            return option;
    if (IsDesignCheckOption(name))
        throw UsageError(std::string(name) + " does not apply to " + std::string(command));
    throw UsageError("unknown option '" + std::string(name) + "'");
}

// The yield asked for, by options or by the settings file, adds its column.
void ApplyYield(CliCommand& command)
{
    // The yield column is added to the columns chosen so far, so this must run after they are
    // settled.
    if (command.Action == CliAction::Search && EstimatesYield(command.Calculator->InputsIn(command.Inputs).Yield))
        command.Output.Columns = WithYieldColumn(command.Output.Columns);
}

// Design checks a settings file holds add their columns as options do.
bool HasDesignChecks(const CliCommand& command)
{
    // The action is tested first because the other commands have no calculator to ask.
    return command.Action == CliAction::Search && HasDesignChecks(command.Calculator->InputsIn(command.Inputs).Checks);
}

}  // namespace

// args starts with the command, without the program's name. start supplies whatever the options do
// not set. The result keeps its own copies of the file names and other text.
CliCommand ParseCliOptions(std::span<const std::string_view> args, const StoredInputs& start)
{
    ParseState state;
    state.Command.Inputs = start;
    state.Command.ListText = start.ListText;
    // Comes before the command is read, so a general option works even after an unknown command or
    // with none.
    if (const auto general = GeneralAction(args)) {
        state.Command.Action = *general;
        return state.Command;
    }
    if (args.empty())
        throw UsageError("no command given");
    ReadAction(state.Command, args[0]);
    const std::vector<OptionDef> options = OptionsOf(state.Command.Action, state.Command.Calculator);
    // The index also moves inside the loop when a value stands in the next argument: for "--best 5
    // --unique" the first pass takes two arguments and the second starts at --unique.
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (TakeOperand(state, arg))
            continue;
        const std::size_t equals = arg.find('=');
        // Only the first '=' splits, so "--fix=R2=2700:1" gives the name "--fix" and the value
        // "R2=2700:1". Without one, equals is npos and the whole argument is the name.
        const std::string_view name = arg.substr(0, equals);
        const OptionDef& option = FindOption(options, name, args[0]);
        if (!option.TakesValue) {
            if (equals != std::string_view::npos && option.OptionalValues.empty())
                throw UsageError(std::string(name) + " takes no value");
            // A word joined by '=' is passed on even if it is unknown, so that the setter can
            // refuse it by name. A separate word is taken only if the option knows it.
            if (equals != std::string_view::npos)
                option.Set(state, arg.substr(equals + 1));
            else if (i + 1 < args.size() && option.TakesOptional(args[i + 1]))
                option.Set(state, args[++i]);
            else
                option.Set(state, {});
        } else if (equals != std::string_view::npos) {
            option.Set(state, arg.substr(equals + 1));
        } else if (i + 1 < args.size()) {
            // The next argument is the value even if it starts with '-', which a window such as
            // "--temp -40:85" needs.
            option.Set(state, args[++i]);
        } else {
            throw UsageError(std::string(name) + " needs a value");
        }
    }
    // Must precede the steps below that look at the final inputs for design checks and yield.
    ApplyFieldSettings(state);
    if (state.Command.Action == CliAction::Series)
        FinishSeries(state);
    if (state.Command.Action == CliAction::ImportStock && state.Command.StockFile.empty())
        throw UsageError("import-stock needs the CSV file to read");
    // Looks at the inputs rather than the options, so checks that came with start count too. It
    // replaces the columns outright, so the yield column has to be added after it.
    if (HasDesignChecks(state.Command))
        state.Command.Output.Columns = ColumnSet::Extended;
    ApplyYield(state.Command);
    CheckBoardNamed(state.Command);
    return state.Command;
}

const std::string& CliUsage()
{
    // Built on the first call and kept, so the returned reference stays valid. The order matters:
    // the "common:" lines mention A, the arrangements explain it, and the text after them
    // continues that explanation.
    static const std::string Usage = CalculatorUsage() + std::string(UsageTail) + ArrangementsUsage() +
                                     std::string(UsageAfterArrangements) + ChecksUsage() + std::string(ChecksHelp) +
                                     std::string(ExitStatusHelp);
    return Usage;
}

std::vector<CliCommandWords> CliWords()
{
    std::vector<CliCommandWords> words;
    // Brings calculators and other commands into one form, with a null calculator for the latter,
    // so that one loop can describe them all.
    std::vector<std::tuple<std::string_view, CliAction, const CalculatorDescription*>> commands;
    for (const CalculatorDescription* calculator : Calculators())
        commands.emplace_back(calculator->Command, CliAction::Search, calculator);
    for (const auto& [name, action] : OtherCommands)
        commands.emplace_back(name, action, nullptr);
    for (const auto& [name, action, calculator] : commands) {
        CliCommandWords command{name, {}, {}, {}, {}, false};
        for (const OptionDef& option : OptionsOf(action, calculator)) {
            command.Options.push_back(option.Name);
            // An option with an optional word counts as a flag here, since it can stand alone.
            if (!option.TakesValue)
                command.Flags.push_back(option.Name);
        }
        if (calculator != nullptr)
            command.Arrangements = ArrangementNames(*calculator);
        // The series command is the one whose operand comes from a fixed set of words;
        // import-stock's is a file, marked below.
        if (action == CliAction::Series)
            std::transform(AllESeries.begin(), AllESeries.end(), std::back_inserter(command.Operands), ESeriesName);
        command.FileOperand = action == CliAction::ImportStock;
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
