/*
 * Runs a four-function calculator as a small state machine fed one key at a time. A number being
 * typed lives as text in the entry; an operator or "=" turns it into a double and folds it into
 * the accumulator with the operation chosen before it, so there is no precedence: 2 + 3 × 4 =
 * gives 20. An error locks out every key but Clear.
 */
#include "app/fields/pocket_arithmetic.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace zarvell {
namespace {

// Digits a pocket calculator's display holds.
constexpr std::size_t MaxEntryDigits = 15;

}  // namespace

std::string DisplayDigits(double x)
{
    // The longest result has 22 characters (sign, fifteen digits, point and an exponent such as
    // e-308), so it fits with its terminator.
    char buffer[32];
    // The comparison also matches negative zero, which would otherwise show as "-0".
    std::snprintf(buffer, sizeof buffer, "%.15g", x == 0.0 ? 0.0 : x);
    return buffer;
}

// An infinite or NaN start becomes 0, so the accumulator is finite while error_ is false.
PocketArithmetic::PocketArithmetic(double start) : accumulator_(std::isfinite(start) ? start : 0.0) {}

void PocketArithmetic::Press(CalcKey key)
{
    // Handled ahead of the error check, as Clear is the one key that leaves the error state.
    if (key == CalcKey::Clear) {
        *this = PocketArithmetic();
        return;
    }
    if (error_)
        return;
    switch (key) {
    case CalcKey::Point:
        Type('.');
        break;
    case CalcKey::Add:
        Operate(Operation::Add);
        break;
    case CalcKey::Subtract:
        Operate(Operation::Subtract);
        break;
    case CalcKey::Multiply:
        Operate(Operation::Multiply);
        break;
    case CalcKey::Divide:
        Operate(Operation::Divide);
        break;
    case CalcKey::Equals:
        Operate(Operation::None);
        break;
    case CalcKey::Backspace:
        Backspace();
        break;
    default:
        // Needs the digit keys to be consecutive in CalcKey, and each other key to have a case
        // above.
        Type(static_cast<char>('0' + (static_cast<int>(key) - static_cast<int>(CalcKey::Digit0))));
        break;
    }
}

std::string PocketArithmetic::Display() const
{
    if (error_)
        return "Error";
    if (entering_)
        return entry_.empty() ? "0" : entry_;
    return DisplayDigits(accumulator_);
}

std::optional<double> PocketArithmetic::Shown() const
{
    if (error_)
        return std::nullopt;
    return entering_ ? Entered() : accumulator_;
}

std::optional<PocketArithmetic::PendingOperation> PocketArithmetic::Pending() const
{
    if (error_ || pending_ == Operation::None)
        return std::nullopt;
    return PendingOperation{accumulator_, pending_};
}

void PocketArithmetic::Type(char c)
{
    // The first character after an operator or "=" starts a new entry; the accumulator keeps the
    // earlier number.
    if (!entering_) {
        entry_.clear();
        entering_ = true;
    }
    if (c == '.') {
        if (entry_.find('.') == std::string::npos)
            entry_ += entry_.empty() ? "0." : ".";
        return;
    }
    // The point does not count as a digit, but the leading 0 of "0.5" does.
    const std::size_t digits = entry_.size() - (entry_.find('.') == std::string::npos ? 0 : 1);
    if (digits >= MaxEntryDigits)
        return;
    if (entry_ == "0")
        entry_.clear();
    entry_ += c;
}

void PocketArithmetic::Operate(Operation next)
{
    // Without a new entry only the operation changes: 5 + × 3 = gives 15.
    if (entering_) {
        const double operand = Entered();
        switch (pending_) {
        case Operation::None:
            accumulator_ = operand;
            break;
        case Operation::Add:
            accumulator_ += operand;
            break;
        case Operation::Subtract:
            accumulator_ -= operand;
            break;
        case Operation::Multiply:
            accumulator_ *= operand;
            break;
        case Operation::Divide:
            accumulator_ = accumulator_ / operand;
            break;
        }
        entering_ = false;
        // Zero divided by zero gives NaN and anything else by zero an infinity: both errors.
        error_ = !std::isfinite(accumulator_);
    }
    pending_ = next;
}

void PocketArithmetic::Backspace()
{
    // Only typed digits can be taken back, not a result.
    if (!entering_ || entry_.empty())
        return;
    entry_.pop_back();
    if (entry_ == "0")
        entry_.clear();
}

double PocketArithmetic::Entered() const
{
    double value = 0.0;
    // An entry emptied by Backspace does not parse and leaves the value at 0, matching the "0" on
    // the display.
    std::from_chars(entry_.data(), entry_.data() + entry_.size(), value);
    return value;
}

}  // namespace zarvell
