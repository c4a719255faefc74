#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "library/zarvell_error.h"

// What the binding's calls answer: JSON text, and instead of an exception, which the page
// could not read, {"error": "message"} with the message as the core words it.
namespace zarvell {

[[nodiscard]] std::string ErrorReply(std::string_view message);

// The reply of a call that may fail: its own, or the error's.
template <class Call>
[[nodiscard]] std::string Replying(Call call)
{
    try {
        return call();
    } catch (const std::exception& error) {
        return ErrorReply(error.what());
    }
}

}  // namespace zarvell
