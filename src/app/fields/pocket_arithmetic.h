#pragma once

#include <optional>
#include <string>

namespace zarvell {

enum class CalcKey {
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Point, Add, Subtract, Multiply, Divide, Equals, Clear, Backspace
};

// The digits the display shows for a number: up to fifteen significant ones, "." for the
// point, an exponent for numbers too large or small to show that way.
[[nodiscard]] std::string DisplayDigits(double x);

// The arithmetic of the pocket calculator: keys in, the number on its display out. An
// operator works on what the display shows and the next entry, left to right, as on a
// pocket calculator; "=" finishes the pending operation. Division by zero or a result
// beyond the range of a double shows "Error" until Clear.
class PocketArithmetic {
public:
    enum class Operation { None, Add, Subtract, Multiply, Divide };

    // An operation waiting for its second operand, and the number it works on.
    struct PendingOperation {
        double Operand = 0.0;
        Operation Operator = Operation::None;
    };

    explicit PocketArithmetic(double start = 0.0);

    void Press(CalcKey key);

    // The display, with "." as the decimal point.
    [[nodiscard]] std::string Display() const;

    // The number on the display, or nothing after an error.
    [[nodiscard]] std::optional<double> Shown() const;

    // The operation an operator key left waiting; nothing after "=", Clear or an error.
    [[nodiscard]] std::optional<PendingOperation> Pending() const;

private:
    void Type(char c);
    void Operate(Operation next);
    void Backspace();
    [[nodiscard]] double Entered() const;

    double accumulator_ = 0.0;
    Operation pending_ = Operation::None;
    std::string entry_;
    bool entering_ = false;
    bool error_ = false;
};

}  // namespace zarvell
