/*
 * Cuts CSV text into a header and rows in one forward pass. ReadCsvTable drops a byte order mark,
 * lets HeaderSeparator choose the separator, then takes records from a CsvScanner until the text
 * ends; the first record that is not blank becomes the header. The scanner advances its line count
 * together with its position, even inside quoted fields, so rows and errors can name the right
 * line. FindCsvColumn later searches such a header.
 */
#include "library/csv_table.h"

#include <algorithm>
#include <cctype>

#include "library/zarvell_error.h"

namespace zarvell {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string_view TrimBlanks(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool IsLineEnd(char c)
{
    return c == '\n' || c == '\r';
}

// ';' when the first line that is not blank has more semicolons than commas outside quotes.
char HeaderSeparator(std::string_view text)
{
    std::size_t commas = 0;
    std::size_t semicolons = 0;
    bool quoted = false;
    bool seenField = false;
    for (const char c : text) {
        // A doubled quote flips this twice, so separators after it in the same field stay
        // uncounted.
        if (c == '"')
            quoted = !quoted;
        else if (quoted)
            continue;
        else if (IsLineEnd(c) && seenField)
            break;
        commas += c == ',' ? 1 : 0;
        semicolons += c == ';' ? 1 : 0;
        // Line ends before the first field text do not stop the count, so blank lines above the
        // header are passed over.
        seenField = seenField || !(IsBlank(c) || IsLineEnd(c));
    }
    return semicolons > commas ? ';' : ',';
}

// Walks the text record by record, keeping count of the lines it has passed.
class CsvScanner {
public:
    // Only a view is kept, so the text must outlive the scanner.
    CsvScanner(std::string_view text, char separator) : text_(text), separator_(separator) {}

    [[nodiscard]] bool AtEnd() const { return at_ >= text_.size(); }

    CsvRow NextRecord()
    {
        // The line is taken before reading, since a quoted field can move line_ on.
        CsvRow row{.LineNumber = line_, .Fields = {}};
        std::string field;
        while (!AtEnd()) {
            const char c = text_[at_];
            if (c == separator_) {
                row.Fields.push_back(std::move(field));
                field.clear();
                ++at_;
            } else if (IsLineEnd(c)) {
                SkipLineEnd();
                break;
            } else if (c == '"' && TrimBlanks(field).empty()) {
                // This replaces any blanks read before the opening quote; a quote after other
                // text, as in 5" wire, falls through and is kept as a plain character.
                field = QuotedField();
            } else {
                field += c;
                ++at_;
            }
        }
        // The last field has no separator after it: "a," gives two fields, the second empty, and
        // an empty line gives one empty field.
        row.Fields.push_back(std::move(field));
        return row;
    }

private:
    void SkipLineEnd()
    {
        if (text_[at_] == '\r' && at_ + 1 < text_.size() && text_[at_ + 1] == '\n')
            ++at_;
        ++at_;
        ++line_;
    }

    // The field from its opening quote to its closing one; what follows the closing quote up
    // to the next separator or line end belongs to the field too, as spreadsheets read it.
    std::string QuotedField()
    {
        const std::size_t openedOn = line_;
        std::string field;
        ++at_;
        while (true) {
            if (AtEnd())
                throw ZarvellError("Line " + std::to_string(openedOn) + ": a quoted field is not closed");
            const char c = text_[at_];
            // Must come before the test for a single quote, which would otherwise end the field at
            // the first half of a pair.
            if (c == '"' && at_ + 1 < text_.size() && text_[at_ + 1] == '"') {
                field += '"';
                at_ += 2;
            } else if (c == '"') {
                ++at_;
                return field;
            } else if (IsLineEnd(c)) {
                const bool crLf = c == '\r' && at_ + 1 < text_.size() && text_[at_ + 1] == '\n';
                field += crLf ? "\r\n" : std::string(1, c);
                at_ += crLf ? 2 : 1;
                ++line_;
            } else {
                field += c;
                ++at_;
            }
        }
    }

    std::string_view text_;
    char separator_;
    std::size_t at_ = 0;
    std::size_t line_ = 1;
};

bool IsBlankRecord(const CsvRow& row)
{
    return std::all_of(row.Fields.begin(), row.Fields.end(),
                       [](const std::string& field) { return TrimBlanks(field).empty(); });
}

bool EqualIgnoringCase(std::string_view a, std::string_view b)
{
    // With both ends given, texts of different length are unequal; the casts are there because
    // std::tolower is undefined for negative char values.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// A heading as a column is looked up by: without surrounding blanks and without a trailing
// colon, as distributors' carts write them ("Description:").
std::string_view HeadingName(std::string_view heading)
{
    heading = TrimBlanks(heading);
    if (heading.ends_with(':'))
        heading = TrimBlanks(heading.substr(0, heading.size() - 1));
    return heading;
}

}  // namespace

CsvTable ReadCsvTable(std::string_view text)
{
    // Left in place, the mark would become part of the first heading and keep it from being found.
    if (text.starts_with(ByteOrderMark))
        text.remove_prefix(ByteOrderMark.size());
    CsvTable table;
    table.Separator = HeaderSeparator(text);
    CsvScanner scanner(text, table.Separator);
    bool headerRead = false;
    while (!scanner.AtEnd()) {
        CsvRow row = scanner.NextRecord();
        if (IsBlankRecord(row))
            continue;
        if (headerRead)
            table.Rows.push_back(std::move(row));
        else
            table.Header = std::move(row.Fields);
        headerRead = true;
    }
    return table;
}

std::optional<std::size_t> FindCsvColumn(const std::vector<std::string>& header,
                                         std::initializer_list<std::string_view> names)
{
    // Columns are the outer loop, so with the header "Ohms,Value" and the names Value, Ohms the
    // result is 0.
    for (std::size_t column = 0; column < header.size(); ++column)
        for (const std::string_view name : names)
            if (EqualIgnoringCase(HeadingName(header[column]), HeadingName(name)))
                return column;
    return std::nullopt;
}

}  // namespace zarvell
