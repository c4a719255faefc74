#include "web/board_calls.h"

#include <nlohmann/json.hpp>

#include "library/zarvell_error.h"
#include "records/board_text.h"
#include "web/json_reply.h"

namespace zarvell {

std::string BoardCheck(std::string_view values)
{
    return Replying([&] {
        if (values.find_first_not_of(" \t\r\n") == std::string_view::npos)
            return nlohmann::json{{"sentence", "No board: results are not counted against one."}}.dump();
        const auto parts = ParseBoardValues(values);
        return nlohmann::json{{"sentence", std::to_string(parts.size()) + " values on the board."}}.dump();
    });
}

}  // namespace zarvell
