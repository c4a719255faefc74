/*
 * Builds the failure reply through the JSON library, which escapes quotes in the message.
 */
#include "web/json_reply.h"

#include <nlohmann/json.hpp>

namespace zarvell {

std::string ErrorReply(std::string_view message) { return nlohmann::json{{"error", message}}.dump(); }

}  // namespace zarvell
