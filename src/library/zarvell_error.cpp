/*
 * Gives arithmetic faults their fixed messages and ends error texts with a full stop where one is
 * due.
 */
#include "library/zarvell_error.h"

namespace zarvell {
namespace {

const char* FloatFaultMessage(FloatFault fault)
{
    switch (fault) {
    case FloatFault::DivideByZero:
        return "Floating point division by zero";
    case FloatFault::InvalidOperation:
        return "Invalid floating point operation";
    case FloatFault::Overflow:
        return "Floating point overflow";
    }
    return "Floating point error";
}

}  // namespace

FloatError::FloatError(FloatFault fault) : ZarvellError(FloatFaultMessage(fault)), fault_(fault) {}

std::string WithFullStop(const std::string& message)
{
    // Compared as an unsigned byte, so a message ending in a non-ASCII UTF-8 letter gets its full
    // stop too.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        return message + ".";
    return message;
}

}  // namespace zarvell
