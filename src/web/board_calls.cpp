/*
 * Wraps the verdict on the board's values in JSON, and Replying turns an exception into an error
 * reply.
 */
#include "web/board_calls.h"

#include <nlohmann/json.hpp>

#include "records/board_text.h"
#include "web/json_reply.h"

namespace zarvell {

std::string BoardCheck(std::string_view values)
{
    return Replying([&] { return nlohmann::json{{"sentence", BoardVerdict(values)}}.dump(); });
}

}  // namespace zarvell
