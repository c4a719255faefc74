/*
 * Turns the text of an inventory CSV into the text of a resistor list. ImportStock reads the
 * table, settles the rules once for all rows, then sends each row through ReadStockRow: a part
 * goes to a RangeWriter under the range RangeOf picks, a skip is noted with its line number and
 * reason. The list text is put together only after the last row, because its heading depends on
 * whether some part had a count.
 */
#include "library/stock_import.h"

#include <algorithm>
#include <unordered_map>
#include <variant>

#include "library/csv_table.h"
#include "library/list_number.h"
#include "library/plain_number.h"
#include "library/stock_part.h"
#include "library/zarvell_error.h"

namespace zarvell {
namespace {

constexpr std::string_view ListHeading =
    "; Imported stock: each line holds a value in ohms, its tolerance in %, then the part's other columns.\n";
constexpr std::string_view CountedListHeading =
    "; Imported stock: each line holds a value in ohms, its tolerance in %, qty= its count in stock where known, "
    "then the part's other columns.\n";

CsvTable ReadInventoryTable(std::string_view text)
{
    // Checked before the text is parsed. UTF-16 text ends here, for example, as its ASCII
    // characters each carry a zero byte.
    if (text.find('\0') != std::string_view::npos)
        throw ZarvellError("This is not a CSV text: it holds NUL bytes");
    CsvTable table = ReadCsvTable(text);
    if (table.Header.empty())
        throw ZarvellError("This is not a CSV text: it has no header line");
    return table;
}

StockRules RulesFor(const CsvTable& table, const StockImportOptions& options)
{
    StockRules rules = TableRules(table, options.Columns, true);
    rules.MinQty = options.MinQty;
    // Checked once for the table; otherwise each row would be measured against a quantity cell
    // that does not exist.
    if (rules.MinQty && !rules.Columns.Qty)
        throw ZarvellError("No column holds the quantities: none is named Quantity, Qty or Stock; name the one "
                           "that holds them");
    return rules;
}

// The ranges in the order their groups first appear, each with its value lines.
class RangeWriter {
public:
    explicit RangeWriter(std::string decimalSeparator) : decimalSeparator_(std::move(decimalSeparator)) {}

    void Add(const StockPart& part, const std::string& range)
    {
        // The index keeps positions in ranges_, which hold when the vector grows; pointers to its
        // elements would not. Names are compared exactly, so "smd" and "SMD" make two ranges.
        const auto [found, added] = index_.try_emplace(range, ranges_.size());
        if (added)
            ranges_.push_back({range, {}});
        std::string& lines = ranges_[found->second].second;
        // The import's rules require a tolerance, so the 0.0 stands in for none of its parts.
        lines += ListNumber(PlainNumberText(part.Ohms), decimalSeparator_) + "," +
                 ListNumber(PlainNumberText(part.TolPercent.value_or(0.0)), decimalSeparator_);
        // The count must come right after the tolerance, because StockCounts looks for "qty=" in
        // the third word only: "4700,1,qty=120,Bin: A4".
        lines += part.Qty ? ",qty=" + std::to_string(*part.Qty) : "";
        lines += (part.Comment.empty() ? "" : "," + part.Comment) + "\n";
        counted_ = counted_ || part.Qty.has_value();
    }

    [[nodiscard]] std::string Text() const
    {
        std::string text(counted_ ? CountedListHeading : ListHeading);
        for (const auto& [name, lines] : ranges_)
            text += "begin \"" + name + "\"\n" + lines + "end\n";
        return text;
    }

private:
    std::string decimalSeparator_;
    std::vector<std::pair<std::string, std::string>> ranges_;
    std::unordered_map<std::string, std::size_t> index_;
    bool counted_ = false;
};

// The range a part goes in: its group, the one range without a group column.
std::string RangeOf(const StockPart& part, const StockImport& stock, const StockImportOptions& options)
{
    if (!stock.Columns.Group)
        return options.RangeName;
    // Parts with an empty group cell share one range named after the column, such as "(no Type)".
    return part.Group.empty() ? "(no " + stock.Header[*stock.Columns.Group] + ")" : part.Group;
}

}  // namespace

StockImport ImportStock(std::string_view csvText, const StockImportOptions& options)
{
    const CsvTable table = ReadInventoryTable(csvText);
    const StockRules rules = RulesFor(table, options);
    // Header and Columns are filled in before the loop because RangeOf reads them from here.
    StockImport stock{.Header = table.Header, .Columns = rules.Columns, .ListText = {}, .PartsRead = 0, .Skipped = {}};
    RangeWriter ranges(options.DecimalSeparator);
    // Each row ends up in PartsRead or in Skipped, so the two add up to the table's rows.
    for (const CsvRow& row : table.Rows) {
        const auto read = ReadStockRow(table.Header, row.Fields, rules);
        if (const auto* skip = std::get_if<StockSkip>(&read)) {
            stock.Skipped.push_back({row.LineNumber, skip->Reason});
            continue;
        }
        const auto& part = std::get<StockPart>(read);
        ranges.Add(part, RangeOf(part, stock, options));
        ++stock.PartsRead;
    }
    stock.ListText = ranges.Text();
    return stock;
}

std::string StockImportSummary(const StockImport& stock)
{
    return std::to_string(stock.PartsRead) + (stock.PartsRead == 1 ? " part" : " parts") + " read, " +
           std::to_string(stock.Skipped.size()) + " skipped";
}

}  // namespace zarvell
