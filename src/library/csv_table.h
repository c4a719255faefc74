#pragma once

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zarvell {

// One record of a CSV text: the line it starts on (1 for the first line of the text) and its
// fields as written, quotes removed and doubled quotes made single, blanks kept.
struct CsvRow {
    std::size_t LineNumber = 0;
    std::vector<std::string> Fields;
};

// A CSV text cut into its header (the first record that is not blank) and the records after it.
// A record may have fewer or more fields than the header.
struct CsvTable {
    std::vector<std::string> Header;
    std::vector<CsvRow> Rows;
    char Separator = ',';
};

// Reads a CSV text as spreadsheets and inventory tools export it: UTF-8 with or without a
// byte order mark; ';' or ',' between fields, whichever the header line has more of outside
// quotes (',' on a tie); fields quoted as RFC 4180 has it (doubled quotes, separators and line
// ends inside quotes); lines ended by CR LF, LF or CR. Records whose fields are all blank are
// skipped. Throws ZarvellError naming the line where a quoted field opens and never closes.
[[nodiscard]] CsvTable ReadCsvTable(std::string_view text);

// The index of the first header cell equal to one of names, letter case, surrounding blanks
// and a trailing colon aside ("Description:" is Description); nothing when no cell is.
[[nodiscard]] std::optional<std::size_t> FindCsvColumn(const std::vector<std::string>& header,
                                                       std::initializer_list<std::string_view> names);

}  // namespace zarvell
