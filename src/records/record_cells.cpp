/*
 * Turns a record's columns into headings, tooltips and cell text for a table and for copies of it.
 * One constant table, indexed by column, holds the wording, unit and notation; entries marked as
 * figures take unit and decimals from the calculator's description instead, so the record kind is
 * needed too. A cell is first tried as words, then as a number, and a number that is not finite
 * leaves it empty. Separately, the deviations are scaled against the acceptance window to tell how
 * much of it they use.
 */
#include "records/record_cells.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "library/deviation.h"
#include "library/engineering_text.h"
#include "calculators/calculator_registry.h"

namespace zarvell {
namespace {

using enum RecordColumn;

// Decimals of the figure's own columns: the calculator's.
constexpr int FigureDecimals = -1;

// How a column's numbers are written in the table.
enum class Notation {
    Fixed,  // with the column's decimals and the thousands separator
    Engineering,  // with a prefix to the unit and SignificantDigits digits: "36.00 µW"
};

// The engineering columns' figures are told apart at this many digits.
constexpr int SignificantDigits = 4;

struct ColumnText {
    std::string_view Heading;  // the figure's columns get the calculator's unit after it
    std::string_view FullHeading;  // empty: the heading
    std::string_view Meaning;
    std::string_view Unit;
    int Decimals = 2;
    // When set, ColumnDecimals and ColumnUnit ask the calculator's description, so this entry's
    // own Decimals and Unit go unread.
    bool Figure = false;
    Notation Written = Notation::Fixed;
    // For copies, whose cells are plain numbers: the heading with the unit that the table
    // writes in each engineering cell instead. Empty: the heading.
    std::string_view CopyHeading = {};
};

// In RecordColumn's order.
constexpr std::array<ColumnText, 35> Texts{{
    {"Arrangement", "", "how the resistors are connected", "", 0},
    {"R1 (Ω)", "", "the part's resistance", "Ω"},
    {"R1 tol (%)", "R1 tolerance (%)", "the part's tolerance", "%"},
    {"R2 (Ω)", "", "the part's resistance", "Ω"},
    {"R2 tol (%)", "R2 tolerance (%)", "the part's tolerance", "%"},
    {"R3 (Ω)", "", "the part's resistance", "Ω"},
    {"R3 tol (%)", "R3 tolerance (%)", "the part's tolerance", "%"},
    {"Target", "", "the figure asked for", "", FigureDecimals, true},
    {"Nominal", "", "the figure with every part at its value", "", FigureDecimals, true},
    {"Worst low", "", "the lowest figure the tolerances allow", "", FigureDecimals, true},
    {"Worst high", "", "the highest figure the tolerances allow", "", FigureDecimals, true},
    {"Nominal dev. (%)", "Nominal deviation (%)", "the nominal figure's error, in % of the target", "%", 3},
    {"Low dev. (%)", "Low deviation (%)", "the worst low's error, in % of the target", "%", 3},
    {"High dev. (%)", "High deviation (%)", "the worst high's error, in % of the target", "%", 3},
    {"Worst error (%)", "", "the larger of the low and high deviations, in % of the target", "%", 3},
    {"Input Z min (Ω)", "Input impedance, minimum (Ω)", "the divider's resistance seen from its input", "Ω"},
    {"Input Z max (Ω)", "Input impedance, maximum (Ω)", "the divider's resistance seen from its input", "Ω"},
    {"Output Z min (Ω)", "Output impedance, minimum (Ω)", "the divider's resistance seen from its output", "Ω"},
    {"Output Z max (Ω)", "Output impedance, maximum (Ω)", "the divider's resistance seen from its output", "Ω"},
    {"Current min (µA)", "Current, minimum (µA)", "the current through the divider", "µA"},
    {"Current max (µA)", "Current, maximum (µA)", "the current through the divider", "µA"},
    {"Distinct values", "", "how many different resistor values the parts use", "", 0},
    {"Found #", "Place in search order", "the n-th combination the search found", "", 0},
    {"P1", "R1 power, worst case (W)", "the part's highest dissipation over the corners of the tolerances", "W", 4,
     false, Notation::Engineering, "P1 (W)"},
    {"P2", "R2 power, worst case (W)", "the part's highest dissipation over the corners of the tolerances", "W", 4,
     false, Notation::Engineering, "P2 (W)"},
    {"P3", "R3 power, worst case (W)", "the part's highest dissipation over the corners of the tolerances", "W", 4,
     false, Notation::Engineering, "P3 (W)"},
    {"R1 range", "", "the range of the list the part came from", "", 0},
    {"R2 range", "", "the range of the list the part came from", "", 0},
    {"R3 range", "", "the range of the list the part came from", "", 0},
    {"New values", "", "how many of the different parts the board does not have yet", "", 0},
    {"Yield %", "Yield (%)", "the share of builds that meet the requirement, parts drawn independently", "%", 2},
    {"Builds", "Builds possible", "how many times the stock the list counts builds the combination", "", 0},
    {"Nominal", "", "the gain with every part at its value", "", FigureDecimals, true},
    {"Worst low", "", "the lowest gain over every corner of the tolerances", "", FigureDecimals, true},
    {"Worst high", "", "the highest gain over every corner of the tolerances", "", FigureDecimals, true},
}};

// The position in the table is the column's enum value, so a new column needs its entry at the
// same place; at() throws std::out_of_range for a value past the end.
const ColumnText& TextOf(RecordColumn column) { return Texts.at(static_cast<std::size_t>(column)); }

// The slot of a part's value or tolerance column, 0 for R1.
std::optional<std::size_t> PartSlot(RecordColumn column)
{
    switch (column) {
    case R1:
    case R1Tol:
        return 0;
    case R2:
    case R2Tol:
        return 1;
    case R3:
    case R3Tol:
        return 2;
    default:
        return std::nullopt;
    }
}

// The acceptance window's edge on one side, in per cent of the target.
double LimitPercent(const ResultRecord& record, bool high)
{
    // The absolute value gives both edges a magnitude, the form in which SideCloseness compares
    // the deviation with it.
    return std::abs(DeviationPercent(high ? record.WindowHigh : record.WindowLow, record.Target));
}

// The share of the limit a deviation uses, capped at 1: a deviation of -0.5 against a limit of 2
// gives 0.25, and 3 against 2 gives 1.
double SideCloseness(double deviation, double limit)
{
    // A NaN would pass through std::clamp unchanged, so unknown figures count as fully at the
    // limit.
    if (!std::isfinite(deviation) || !std::isfinite(limit))
        return 1.0;
    // With the edge on the target, dividing would give NaN for a deviation of 0, so this case is
    // settled first and only an exact hit counts as close.
    if (limit == 0.0)
        return deviation == 0.0 ? 0.0 : 1.0;
    return std::clamp(std::abs(deviation) / limit, 0.0, 1.0);
}

}  // namespace

std::string ColumnHeadingText(RecordColumn column, RecordKind kind)
{
    const ColumnText& text = TextOf(column);
    std::string heading(text.Heading);
    if (text.Figure)
        heading += DescriptionOf(kind).Figure.HeadingUnit;
    return heading;
}

std::string ColumnFullHeading(RecordColumn column, RecordKind kind)
{
    const ColumnText& text = TextOf(column);
    // Figure columns leave FullHeading empty, so they pass through ColumnHeadingText and carry the
    // calculator's unit.
    return text.FullHeading.empty() ? ColumnHeadingText(column, kind) : std::string(text.FullHeading);
}

std::string ColumnToolTipText(RecordColumn column, RecordKind kind)
{
    return ColumnFullHeading(column, kind) + ": " + std::string(TextOf(column).Meaning);
}

int ColumnDecimals(RecordColumn column, RecordKind kind)
{
    const ColumnText& text = TextOf(column);
    // The Figure flag decides here, so the FigureDecimals placeholder of -1 does not reach a
    // number format.
    return text.Figure ? DescriptionOf(kind).Figure.Decimals : text.Decimals;
}

std::string_view ColumnUnit(RecordColumn column, RecordKind kind)
{
    const ColumnText& text = TextOf(column);
    return text.Figure ? DescriptionOf(kind).Figure.Unit : text.Unit;
}

std::string CopyHeadingText(RecordColumn column, RecordKind kind)
{
    const ColumnText& text = TextOf(column);
    // Only the power columns fill CopyHeading, because their table heading omits the unit and a
    // copied plain number does not carry it either.
    return text.CopyHeading.empty() ? ColumnHeadingText(column, kind) : std::string(text.CopyHeading);
}

namespace {

// The cell's words where it holds no number: the arrangement's caption, a range's name
// (empty for a fixed part or an unused slot); nothing for a column of numbers.
std::optional<std::string> WordsCell(const ResultRecord& record, RecordColumn column, RangeNames names)
{
    // Range cells return a string even when it is empty, which stops the callers from going on to
    // the number.
    if (column == Arrangement || RangeColumnSlot(column))
        return CellText(record, column, names);
    return std::nullopt;
}

}  // namespace

std::string DisplayCellText(const ResultRecord& record, RecordColumn column, const NumberSeparators& separators,
                            RangeNames names)
{
    // Words come first because ColumnNumber has no figure for these columns and the cell would end
    // up blank.
    if (auto words = WordsCell(record, column, names))
        return *std::move(words);
    const double number = ColumnNumber(record, column);
    if (!std::isfinite(number))
        return {};
    const ColumnText& text = TextOf(column);
    if (text.Written == Notation::Engineering)
        return EngineeringText(number, text.Unit, SignificantDigits, separators);
    // Three decimals, for instance, build the format %1.3n, whose n adds the thousands separators
    // that the f in CopyCellText leaves out.
    return FormatLine("%1." + std::to_string(ColumnDecimals(column, record.Kind)) + "n", {number}, separators);
}

std::string CopyCellText(const ResultRecord& record, RecordColumn column, const NumberSeparators& separators,
                         RangeNames names)
{
    if (auto words = WordsCell(record, column, names))
        return *std::move(words);
    const double number = ColumnNumber(record, column);
    if (!std::isfinite(number))
        return {};
    // The decimals depend on the number's size to keep four significant digits: 36 µW is 0.000036
    // W and needs 8 decimals, giving 0.00003600.
    const int decimals = TextOf(column).Written == Notation::Engineering ? SignificantDecimals(number, SignificantDigits)
                                                                         : ColumnDecimals(column, record.Kind);
    return FormatLine("%1." + std::to_string(decimals) + "f", {number}, separators);
}

std::string PartRangeToolTip(const ResultRecord& record, RecordColumn column, RangeNames names)
{
    const auto slot = PartSlot(column);
    // PartCount tells how many slots the arrangement fills, so R3 of a two-part record gets no
    // tooltip.
    if (!slot || static_cast<int>(*slot) >= record.PartCount)
        return {};
    // This test precedes the name lookup because PartRangeName returns null for a fixed part too,
    // and the two cases could not be told apart afterwards.
    if (record.PartRange[*slot] < 0)
        return "Fixed value";
    const std::string* name = PartRangeName(record, *slot, names);
    // Null now means the index lies past the names, as the other causes were ruled out above.
    if (name == nullptr)
        return {};
    if (name->empty())
        return "Range: (no name)";
    return "Range: " + *name;
}

std::optional<double> Closeness(const ResultRecord& record, RecordColumn column)
{
    const double low = SideCloseness(record.LowDeviation, LimitPercent(record, false));
    const double high = SideCloseness(record.HighDeviation, LimitPercent(record, true));
    switch (column) {
    case LowDeviation:
        return low;
    case HighDeviation:
        return high;
    case WorstError:
        // The larger closeness need not belong to the larger deviation: 1 % against a limit of 1 %
        // gives 1, while 2 % against 4 % gives 0.5, so the result is 1.
        return std::max(low, high);
    default:
        return std::nullopt;
    }
}

}  // namespace zarvell
