#pragma once

#include <stdexcept>
#include <string>

namespace zarvell {

// The one error type of the system. Its message is the text the error box shows,
// before the full stop that WithFullStop may add.
class ZarvellError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class FloatFault { DivideByZero, InvalidOperation, Overflow };

// An arithmetic failure: a division by zero, an invalid operation or an overflow.
class FloatError : public ZarvellError {
public:
    explicit FloatError(FloatFault fault);
    [[nodiscard]] FloatFault Fault() const { return fault_; }

private:
    FloatFault fault_;
};

// The error box ends a message with a full stop when its last character sorts after ".":
// a letter or a digit gets one, while ".", "!" and ")" do not.
[[nodiscard]] std::string WithFullStop(const std::string& message);

}  // namespace zarvell
