/*
 * Holds the records a search kept and answers the page's requests about them with text, mostly
 * JSON. Bytes come in through Load or Append and pass AddRecords, which checks them before they
 * join records_. Arrange then builds rows_, a list of indexes into records_ in display order, and
 * the row-based replies read records through those indexes. Append leaves rows_ alone, so appended
 * records show only after Arrange, SortBy or HideEquivalent runs. Histogram also needs UseInputs
 * to have been called first.
 */
#include "web/result_table.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "calculators/calculator_registry.h"
#include "records/plot_figures.h"
#include "records/plot_histogram.h"
#include "records/record_cells.h"
#include "records/results_file.h"
#include "records/table_columns.h"
#include "records/table_rows.h"
#include "web/json_reply.h"
#include "web/record_wire.h"
#include "web/state_json.h"
#include "web/web_calculator.h"
#include "web/web_separators.h"

namespace zarvell {
namespace {

// An empty array passes, since all_of is true for no elements.
std::vector<std::string> RangeNamesOf(std::string_view json)
{
    // With exceptions turned off, malformed JSON parses to a discarded value, which is no array,
    // so both faults end in the one message below.
    const nlohmann::ordered_json names = nlohmann::ordered_json::parse(json, nullptr, false);
    if (!names.is_array() || !std::all_of(names.begin(), names.end(), [](const auto& n) { return n.is_string(); }))
        throw ZarvellError("the range names are no JSON array of texts");
    return names.get<std::vector<std::string>>();
}

// A figure as JSON: a number, or null where it has no finite value.
nlohmann::ordered_json Figure(double x) { return std::isfinite(x) ? nlohmann::ordered_json(x) : nlohmann::ordered_json(nullptr); }

// The text depends on the scale as well as the value, so the ticks and edge marks of one plot must
// be made with the same scale.
nlohmann::ordered_json ScaleMark(const PlotScale& scale, double value)
{
    return {{"value", Figure(value)}, {"text", PlotScaleText(scale, value, WebSeparators)}};
}

}  // namespace

ResultTable::ResultTable(std::string_view calculator, std::string_view columnsKind, std::string_view rangeNamesJson)
{
    // A constructor has no reply to put an error in, so the message is kept in problem_ and
    // AddRecords throws it. The fields are set in order, and those after the failing one keep
    // their defaults.
    try {
        kind_ = CalculatorNamed(calculator).Kind;
        fileColumns_ = ColumnSetNamed(columnsKind);
        rangeNames_ = RangeNamesOf(rangeNamesJson);
    } catch (const ZarvellError& error) {
        problem_ = error.what();
    }
}

std::string ResultTable::Load(std::span<const std::uint8_t> bytes)
{
    return Replying([&] {
        // firstFound_ is built from the same batches as records_, so the two are emptied together.
        records_.clear();
        firstFound_ = {};
        AddRecords(bytes);
        return Arrange();
    });
}

std::string ResultTable::Append(std::span<const std::uint8_t> bytes)
{
    // Growing records_ may move its storage, but rows_ holds indexes rather than pointers, and new
    // records go at the end, so the present rows still name the same records.
    return Replying([&] {
        AddRecords(bytes);
        return nlohmann::ordered_json{{"records", records_.size()}}.dump();
    });
}

std::string ResultTable::Arrange()
{
    // The rows are rebuilt from all the records each time, so every change of order or hiding
    // takes effect by setting its field and calling this.
    rows_ = ArrangeTableRows(records_, firstFound_, sortBy_, descending_, hideEquivalent_, rangeNames_);
    return nlohmann::ordered_json{{"rows", rows_.size()}}.dump();
}

// Both checks come before the first change, so a refused batch adds nothing to records_ or
// firstFound_. An empty batch passes the kind check and adds nothing.
void ResultTable::AddRecords(std::span<const std::uint8_t> bytes)
{
    if (problem_)
        throw ZarvellError(*problem_);
    const std::vector<ResultRecord> records = RecordsFromBytes(bytes);
    if (std::any_of(records.begin(), records.end(), [&](const ResultRecord& r) { return r.Kind != kind_; }))
        throw ZarvellError("the records are of another calculator");
    records_.insert(records_.end(), records.begin(), records.end());
    // Only the new batch is added, as the index already covers the earlier ones.
    firstFound_.Add(records);
}

std::string ResultTable::Columns() const
{
    nlohmann::ordered_json columns = nlohmann::ordered_json::array();
    for (const RecordColumn column : ShownColumns())
        columns.push_back(nlohmann::ordered_json{{"name", ColumnName(column)},
                           {"heading", ColumnHeadingText(column, kind_)},
                           {"toolTip", ColumnToolTipText(column, kind_)}});
    return columns.dump();
}

// The column is looked up before sortBy_ and descending_ are set, so an unknown name leaves the
// present order as it was. An empty sortBy_ stands for the ranking, asked for as "best".
std::string ResultTable::SortBy(std::string_view column, bool descending)
{
    return Replying([&] {
        std::optional<RecordColumn> sortBy;
        if (column != "best") {
            // The search goes over this wide column set rather than ShownColumns, so a column can
            // be accepted though the table does not show it at present.
            const auto columns = ColumnsFor(kind_, ColumnSet::ExtendedWithBoardAndYield);
            const auto found = std::find_if(columns.begin(), columns.end(),
                                            [&](RecordColumn c) { return ColumnName(c) == column; });
            if (found == columns.end())
                throw ZarvellError("no column '" + std::string(column) + "' to sort by");
            sortBy = *found;
        }
        sortBy_ = sortBy;
        descending_ = descending;
        static_cast<void>(Arrange());
        return std::string("{}");
    });
}

void ResultTable::HideEquivalent(bool hide)
{
    hideEquivalent_ = hide;
    static_cast<void>(Arrange());
}

// Cells follow ShownColumns, as Columns and Closeness do, so the same position in each reply means
// the same column.
std::string ResultTable::Row(std::size_t row) const
{
    if (row >= rows_.size())
        return ErrorReply("no row " + std::to_string(row));
    nlohmann::ordered_json cells = nlohmann::ordered_json::array();
    for (const RecordColumn column : ShownColumns())
        cells.push_back(DisplayCellText(RecordAt(row), column, WebSeparators, rangeNames_));
    return cells.dump();
}

std::string ResultTable::Closeness(std::size_t row) const
{
    if (row >= rows_.size())
        return ErrorReply("no row " + std::to_string(row));
    nlohmann::ordered_json closeness = nlohmann::ordered_json::array();
    for (const RecordColumn column : ShownColumns()) {
        // The qualified name is needed because the member function of the same name hides the free
        // one here.
        const auto value = zarvell::Closeness(RecordAt(row), column);
        closeness.push_back(value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json(nullptr));
    }
    return closeness.dump();
}

// The scale is fitted to the requested rows only, so another range of rows can give another scale.
std::string ResultTable::Plot(std::size_t first, std::size_t count) const
{
    // Clamps the range without overflow. With 10 rows, first 8 and count 5, min(5, 10 - 8) gives 2
    // and end is 10. With first 12 the remainder is 10 - 10 = 0, so end is 12 and the loop does
    // not run.
    const std::size_t end = first + std::min(count, rows_.size() - std::min(first, rows_.size()));
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    std::vector<PlotSpan> spans;
    ResultRecord window;
    for (std::size_t row = first; row < end; ++row) {
        const ResultRecord& record = RecordAt(row);
        rows.push_back(nlohmann::ordered_json{{"row", row},
                        {"label", PlotPartsLabel(record, WebSeparators)},
                        {"low", Figure(record.WorstLow)},
                        {"high", Figure(record.WorstHigh)},
                        {"nominal", Figure(record.Nominal)}});
        spans.push_back({record.WorstLow, record.WorstHigh});
        // The last row's record supplies the target and window for the whole plot, which relies on
        // the rows sharing them. Without rows, window stays a default record.
        window = record;
    }
    const PlotScale scale = FitPlotScale(spans, window.Target, window.WindowLow, window.WindowHigh);
    nlohmann::ordered_json ticks = nlohmann::ordered_json::array();
    for (const double value : PlotTickValues(scale))
        ticks.push_back(ScaleMark(scale, value));
    // The window's edges beyond the scale, which the plot marks at its border.
    nlohmann::ordered_json edges = nlohmann::ordered_json::array();
    // An edge lying exactly on the scale's end gets no mark. A window from 0.48 on a scale from
    // 0.49 gets one.
    if (std::isfinite(window.WindowLow) && window.WindowLow < scale.Low)
        edges.push_back(ScaleMark(scale, window.WindowLow));
    if (std::isfinite(window.WindowHigh) && window.WindowHigh > scale.High)
        edges.push_back(ScaleMark(scale, window.WindowHigh));
    return nlohmann::ordered_json{{"axisTitle", PlotAxisTitle(kind_)},
                          {"target", Figure(window.Target)},
                          {"windowLow", Figure(window.WindowLow)},
                          {"windowHigh", Figure(window.WindowHigh)},
                          {"scaleLow", scale.Low},
                          {"scaleHigh", scale.High},
                          {"ticks", ticks},
                          {"edgeMarks", edges},
                          {"rows", rows}}
        .dump();
}

std::string ResultTable::UseInputs(std::string_view stateJson)
{
    return Replying([&] {
        // The state is read before builds_ is assigned, so a state that is refused leaves the
        // earlier builds in place.
        builds_ = DescriptionOf(kind_).Builds(StateFromJson(stateJson).Inputs);
        return std::string("{}");
    });
}

// Before UseInputs, with the distribution off, or for a row the table lacks, the reply is an empty
// array and not an error.
std::string ResultTable::Histogram(std::size_t row, double scaleLow, double scaleHigh, int bins) const
{
    nlohmann::ordered_json shares = nlohmann::ordered_json::array();
    if (builds_ && builds_->Distribution() != YieldDistribution::Off && row < rows_.size())
        for (const double share : PlotHistogram(builds_->FiguresOf(RecordAt(row)), {scaleLow, scaleHigh}, bins))
            shares.push_back(share);
    return shares.dump();
}

std::string ResultTable::Csv() const { return FileText(ResultsFileFormat::Csv); }

std::string ResultTable::Json() const { return FileText(ResultsFileFormat::Json); }

// Uses the column set named at construction, not the columns on screen. The pointers go into
// records_ and serve only during this call.
std::string ResultTable::FileText(ResultsFileFormat format) const
{
    std::vector<const ResultRecord*> rows;
    rows.reserve(rows_.size());
    for (std::size_t row = 0; row < rows_.size(); ++row)
        rows.push_back(&RecordAt(row));
    return ResultsFileText(format, kind_, fileColumns_, rows, rangeNames_);
}

// lastRow is included, and a range past the end is cut to the rows there are. A firstRow above
// lastRow selects no rows.
std::string ResultTable::CopyText(std::size_t firstRow, std::size_t lastRow) const
{
    std::vector<const ResultRecord*> rows;
    for (std::size_t row = firstRow; row <= lastRow && row < rows_.size(); ++row)
        rows.push_back(&RecordAt(row));
    return TabSeparatedRows(ShownColumns(), kind_, rows, WebSeparators, rangeNames_);
}

// The set is worked out from the records held, so it can change once more are added, and headings
// fetched earlier may then no longer match the cells.
std::span<const RecordColumn> ResultTable::ShownColumns() const
{
    return TableColumnsFor(kind_, TableColumnSetOf(records_));
}

}  // namespace zarvell
