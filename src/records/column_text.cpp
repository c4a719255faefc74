/*
 * Gives the headings, meanings, units, decimals and cell texts of the record columns from one
 * constant table indexed by RecordColumn. Columns that show the calculator's own figure are marked
 * in the table, and their unit and decimals come from the description of the record's kind
 * instead. Cell text is built from the same decimals, so a column's numbers agree with what
 * ColumnDecimals reports.
 */
#include "records/column_text.h"

#include <array>
#include <cmath>

#include "calculators/calculator_registry.h"
#include "records/record_columns.h"

namespace zarvell {
namespace {

// Decimals of the figure's own columns: the calculator's.
constexpr int FigureDecimals = -1;

// One row of the table below. A row that stops after its unit gets two decimals and is no figure
// column, as the resistances do.
struct ColumnText {
    std::string_view Heading;  // the figure's columns get the calculator's unit after it
    std::string_view FullHeading;  // empty: the heading
    std::string_view Meaning;
    std::string_view Unit;
    int Decimals = 2;
    // When set, Unit and Decimals of this row are not used; the calculator's description supplies
    // both.
    bool Figure = false;
};

// In RecordColumn's order.
constexpr std::array<ColumnText, 29> Texts{{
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
    {"P1 (W)", "R1 power, worst case (W)", "the part's highest dissipation over the corners of the tolerances", "W", 4},
    {"P2 (W)", "R2 power, worst case (W)", "the part's highest dissipation over the corners of the tolerances", "W", 4},
    {"P3 (W)", "R3 power, worst case (W)", "the part's highest dissipation over the corners of the tolerances", "W", 4},
    {"R1 range", "", "the range of the list the part came from", "", 0},
    {"R2 range", "", "the range of the list the part came from", "", 0},
    {"R3 range", "", "the range of the list the part came from", "", 0},
}};

// The enum's number is the index, so a column added to or moved in RecordColumn needs the same
// change in Texts, or the columns after it show each other's texts. A number past the end throws
// std::out_of_range.
const ColumnText& TextOf(RecordColumn column) { return Texts.at(static_cast<std::size_t>(column)); }

}  // namespace

std::string ColumnHeading(RecordColumn column, RecordKind kind)
{
    const ColumnText& text = TextOf(column);
    std::string heading(text.Heading);
    // The unit is appended as it stands, so any space or brackets around it have to come from the
    // calculator's description.
    if (text.Figure)
        heading += DescriptionOf(kind).Figure.HeadingUnit;
    return heading;
}

std::string ColumnFullHeading(RecordColumn column, RecordKind kind)
{
    const ColumnText& text = TextOf(column);
    // No figure column has a full heading of its own, so these fall back to ColumnHeading and get
    // the calculator's unit there. A figure row given a full heading would lose that unit.
    return text.FullHeading.empty() ? ColumnHeading(column, kind) : std::string(text.FullHeading);
}

std::string_view ColumnMeaning(RecordColumn column) { return TextOf(column).Meaning; }

std::string ColumnToolTipText(RecordColumn column, RecordKind kind)
{
    // For the first part's tolerance this gives "R1 tolerance (%): the part's tolerance".
    return ColumnFullHeading(column, kind) + ": " + std::string(ColumnMeaning(column));
}

int ColumnDecimals(RecordColumn column, RecordKind kind)
{
    const ColumnText& text = TextOf(column);
    // FigureDecimals is only a marker in the table and must not reach a format; the Figure flag
    // sees to that.
    return text.Figure ? DescriptionOf(kind).Figure.Decimals : text.Decimals;
}

std::string_view ColumnUnit(RecordColumn column, RecordKind kind)
{
    const ColumnText& text = TextOf(column);
    return text.Figure ? DescriptionOf(kind).Figure.Unit : text.Unit;
}

std::string CellDisplayText(const ResultRecord& record, RecordColumn column, const NumberSeparators& separators,
                            bool grouped)
{
    // The arrangement is shown by its caption, so it is dealt with before a number is asked for.
    if (column == RecordColumn::Arrangement)
        return std::string(ArrangementCaption(record.Arrangement));
    const double number = ColumnNumber(record, column);
    // A figure the record does not have arrives as a number that is not finite, and its cell stays
    // empty.
    if (!std::isfinite(number))
        return {};
    // With three decimals the format is "%1.3n" when thousands are grouped and "%1.3f" when they
    // are not.
    const std::string format = "%1." + std::to_string(ColumnDecimals(column, record.Kind)) + (grouped ? 'n' : 'f');
    return FormatLine(format, {number}, separators);
}

}  // namespace zarvell
