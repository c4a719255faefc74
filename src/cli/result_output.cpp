/*
 * Filters, orders and formats search results as records. Each record passes the stock counts, the
 * board and the unique filter in turn, and any of them can drop it. In search order it is then
 * written at once; in the other orders it is offered to a ranked store that Finish empties. Finish
 * must therefore be called once after the search, and it also closes the JSON array that the
 * constructor opens.
 */
#include "cli/result_output.h"

#include <limits>

#include "records/record_csv.h"

namespace zarvell {

namespace {

ColumnSet ColumnsOf(ColumnSet asked, const BoardValues& board, const StockBuilds& stock)
{
    const ColumnSet withBoard = board.Empty() ? asked : WithBoardColumn(asked);
    return stock.Empty() ? withBoard : WithStockColumn(withBoard);
}

}  // namespace

bool NeedsRecords(const ResultOutput& output)
{
    return output.Order != ResultOrder::Search || output.Unique || output.Format != ResultFormat::Text ||
           output.MaxNew.has_value() || output.Boards.has_value();
}

// The columns are worked out from the members board_ and stock_, because the parameters have been
// moved from by then; the class has to declare those two before columns_. Without a Best count the
// ranked store has no practical limit.
RecordWriter::RecordWriter(const ResultOutput& output, RecordKind kind, std::ostream& out, std::ostream& notes,
                           RangeNames rangeNames, BoardValues board, std::optional<RecordBuilds> builds,
                           StockBuilds stock)
    : output_(output), out_(out), notes_(notes), rangeNames_(rangeNames), board_(std::move(board)),
      builds_(std::move(builds)), stock_(std::move(stock)), columns_(ColumnsOf(output.Columns, board_, stock_)),
      best_(output.Best.value_or(std::numeric_limits<std::size_t>::max()),
            RankedBefore{{output.Order == ResultOrder::Reuse ? RankRule::FewestNewValues : RankRule::BestFirst}})
{
    if (output_.Format == ResultFormat::Csv)
        out_ << CsvHeader(kind, columns_);
    else if (output_.Format == ResultFormat::Json)
        out_ << JsonArrayWriter::Begin();
}

void RecordWriter::AddResult(std::string line)
{
    (output_.Format == ResultFormat::Text ? out_ : notes_) << line << '\n';
}

void RecordWriter::AddRecord(const ResultRecord& record, std::string_view line)
{
    // An empty stock lets the record through unchanged; otherwise no value back means the record
    // is dropped.
    const auto built = stock_.Empty() ? std::optional(record) : stock_.Counted(record, output_.Boards);
    if (!built)
        return;
    if (board_.Empty()) {
        Take(*built, line);
        return;
    }
    if (const auto counted = board_.Counted(*built, output_.MaxNew))
        Take(*counted, line);
}

void RecordWriter::Take(const ResultRecord& record, std::string_view line)
{
    // Tested after stock and board, so a record they drop is not remembered as seen.
    if (output_.Unique && !unique_.Passes(record))
        return;
    if (output_.Order == ResultOrder::Search) {
        Write(record, line);
        return;
    }
    // Only text shows the line; the other formats need not keep it.
    best_.Offer({record, output_.Format == ResultFormat::Text ? std::string(line) : std::string()});
}

void RecordWriter::Finish()
{
    // In search order nothing was offered to the store, so this loop writes nothing.
    for (const Ranked& ranked : best_.TakeBestFirst())
        Write(ranked.Record, ranked.Line);
    if (output_.Format == ResultFormat::Json)
        out_ << json_.End();
}

void RecordWriter::Write(const ResultRecord& given, std::string_view line)
{
    ResultRecord record = given;
    // Text output shows only the line, so yields are filled in just for CSV and JSON, on a copy
    // because the given record is const.
    if (output_.Format != ResultFormat::Text)
        FillYields(builds_ ? &*builds_ : nullptr, {&record, 1});
    switch (output_.Format) {
    case ResultFormat::Text:
        out_ << line << '\n';
        break;
    case ResultFormat::Csv:
        row_.clear();
        AppendCsvRow(row_, record, columns_, rangeNames_);
        out_ << row_;
        break;
    case ResultFormat::Json:
        out_ << json_.Element(record, columns_, rangeNames_);
        break;
    }
}

}  // namespace zarvell
