#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "calc/record_builds.h"
#include "records/record_json.h"
#include "records/best_selection.h"
#include "records/equivalence.h"
#include "records/board_values.h"
#include "records/ranking.h"
#include "records/stock_builds.h"
#include "engine/result_sink.h"

namespace zarvell {

enum class ResultOrder { Search, Best, Reuse };
enum class ResultFormat { Text, Csv, Json };

// How zarvell-cli writes the combinations a search accepts.
struct ResultOutput {
    ResultOrder Order = ResultOrder::Search;
    // Only this many of the best; every one when empty.
    std::optional<std::uint64_t> Best;
    // Hide equivalent orderings: of the same parts in interchangeable slots, keep the
    // first the search finds.
    bool Unique = false;
    ResultFormat Format = ResultFormat::Text;
    // The columns of CSV and JSON: the standard ones, or with the design checks' figures and
    // the parts' ranges too.
    ColumnSet Columns = ColumnSet::Standard;
    // Where a board is named: only the results that add at most this many values to it.
    std::optional<int> MaxNew;
    // Only the results the stock the list counts builds this many times.
    std::optional<std::uint64_t> Boards;
};

// Whether the output needs records, or the plain lines of the search do.
[[nodiscard]] bool NeedsRecords(const ResultOutput& output);

// Writes the records of one search to out as text lines, CSV rows or JSON objects, in
// search order as they come or, ranked best first or reuse first, once the search is over
// (Finish). Other lines (headings, notices) go to out as text, or to notes with CSV and
// JSON, which carry records only. rangeNames are the list's, and must outlive the writer.
// Where the board is not empty, each record gets its count of new values, which CSV and
// JSON write and the output's MaxNew filters by; where the list counts its parts, each record
// gets the builds the stock allows, which CSV and JSON write and the output's Boards filters by.
class RecordWriter final : public ResultSink {
public:
    RecordWriter(const ResultOutput& output, RecordKind kind, std::ostream& out, std::ostream& notes,
                 RangeNames rangeNames = {}, BoardValues board = {}, std::optional<RecordBuilds> builds = {},
                 StockBuilds stock = {});

    void ClearResults() override {}
    void AddResult(std::string line) override;
    [[nodiscard]] bool WantsRecords() const override { return true; }
    void AddRecord(const ResultRecord& record, std::string_view line) override;

    // Writes what the ranking kept and ends the CSV or JSON text.
    void Finish();

private:
    struct Ranked {
        ResultRecord Record;
        std::string Line;
    };
    struct RankedBefore {
        RankOrder Order;
        bool operator()(const Ranked& a, const Ranked& b) const { return Order(a.Record, b.Record); }
    };

    void Take(const ResultRecord& record, std::string_view line);
    void Write(const ResultRecord& record, std::string_view line);

    ResultOutput output_;
    std::ostream& out_;
    std::ostream& notes_;
    RangeNames rangeNames_;
    BoardValues board_;
    // Where the yield is asked for, the records written get theirs from it, as the search
    // leaves it to the records kept.
    std::optional<RecordBuilds> builds_;
    StockBuilds stock_;
    ColumnSet columns_;
    UniqueFilter unique_;
    BestSelection<Ranked, RankedBefore> best_;
    JsonArrayWriter json_;
    std::string row_;
};

}  // namespace zarvell
