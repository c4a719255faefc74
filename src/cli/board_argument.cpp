#include "cli/board_argument.h"

#include <filesystem>

#include "library/list_file.h"
#include "library/zarvell_error.h"
#include "records/board_text.h"

namespace zarvell {

BoardValues ReadBoardArgument(const std::string& argument)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(argument, error))
        return BoardValues(ParseBoardValues(argument));
    ListFileRead read = ReadListFileText(argument);
    switch (read.Status) {
    case ListFileStatus::CannotOpen:
        throw ZarvellError("Cannot open file " + argument);
    case ListFileStatus::TooLarge:
        throw ZarvellError("The board file " + argument + " is larger than 64 MiB, more than any bill of materials");
    case ListFileStatus::Read:
        break;
    }
    return BoardValues(ReadBoardFile(read.Text));
}

}  // namespace zarvell
