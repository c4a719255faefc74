#include "library/zarvell_error.h"

namespace zarvell {
namespace {

const char* FloatFaultMessage(TFloatFault fault)
{
    switch (fault) {
    case TFloatFault::DivideByZero:
        return "Floating point division by zero";
    case TFloatFault::InvalidOperation:
        return "Invalid floating point operation";
    case TFloatFault::Overflow:
        return "Floating point overflow";
    }
    return "Floating point error";
}

}  // namespace

TFloatError::TFloatError(TFloatFault fault) : ZarvellError(FloatFaultMessage(fault)), fault_(fault) {}

std::string WithFullStop(const std::string& message)
{
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        return message + ".";
    return message;
}

}  // namespace zarvell
