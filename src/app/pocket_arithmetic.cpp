/*
 * Works like a simple pocket calculator, strictly from left to right: 2 + 3 × 4 = gives 20. Press
 * passes each key to Type, Backspace or Operate. Digits gather as text in entry_ while entering_
 * is set; Operate then applies the operation in pending_ to accumulator_ and that number, and
 * keeps the new operation for the next one. Display and Shown read the same state, as text and as
 * a number.
 */
#include "app/pocket_arithmetic.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace zarvell {
namespace {

// Digits a pocket calculator's display holds.
constexpr std::size_t MaxEntryDigits = 15;

std::string Formatted(double x)
{
    char buffer[32];
    // Negative zero also equals 0.0, so it shows as 0 and not as -0.
    std::snprintf(buffer, sizeof buffer, "%.15g", x == 0.0 ? 0.0 : x);
    return buffer;
}

}  // namespace

TPocketArithmetic::TPocketArithmetic(double start) : accumulator_(std::isfinite(start) ? start : 0.0) {}

void TPocketArithmetic::Press(TCalcKey key)
{
    // Clear comes before the error check, since it is the only key that ends an error.
    if (key == TCalcKey::Clear) {
        *this = TPocketArithmetic();
        return;
    }
    if (error_)
        return;
    switch (key) {
    case TCalcKey::Point:
        Type('.');
        break;
    case TCalcKey::Add:
        Operate(TOperation::Add);
        break;
    case TCalcKey::Subtract:
        Operate(TOperation::Subtract);
        break;
    case TCalcKey::Multiply:
        Operate(TOperation::Multiply);
        break;
    case TCalcKey::Divide:
        Operate(TOperation::Divide);
        break;
    case TCalcKey::Equals:
        Operate(TOperation::None);
        break;
    case TCalcKey::Backspace:
        Backspace();
        break;
    default:
        // Needs the digit keys to have consecutive values from Digit0 upwards.
        Type(static_cast<char>('0' + (static_cast<int>(key) - static_cast<int>(TCalcKey::Digit0))));
        break;
    }
}

std::string TPocketArithmetic::Display() const
{
    if (error_)
        return "Error";
    if (entering_)
        return entry_.empty() ? "0" : entry_;
    return Formatted(accumulator_);
}

std::optional<double> TPocketArithmetic::Shown() const
{
    if (error_)
        return std::nullopt;
    return entering_ ? Entered() : accumulator_;
}

void TPocketArithmetic::Type(char c)
{
    if (!entering_) {
        entry_.clear();
        entering_ = true;
    }
    if (c == '.') {
        if (entry_.find('.') == std::string::npos)
            entry_ += entry_.empty() ? "0." : ".";
        return;
    }
    // The point is not counted, but a zero before it is: "0.25" has three digits.
    const std::size_t digits = entry_.size() - (entry_.find('.') == std::string::npos ? 0 : 1);
    if (digits >= MaxEntryDigits)
        return;
    if (entry_ == "0")
        entry_.clear();
    entry_ += c;
}

void TPocketArithmetic::Operate(TOperation next)
{
    // With no number typed since the last operation, only pending_ changes: 2 + × 3 = gives 6.
    if (entering_) {
        const double operand = Entered();
        switch (pending_) {
        case TOperation::None:
            accumulator_ = operand;
            break;
        case TOperation::Add:
            accumulator_ += operand;
            break;
        case TOperation::Subtract:
            accumulator_ -= operand;
            break;
        case TOperation::Multiply:
            accumulator_ *= operand;
            break;
        case TOperation::Divide:
            accumulator_ = accumulator_ / operand;
            break;
        }
        entering_ = false;
        // Zero divided by zero gives NaN and anything else by zero an infinity: both errors.
        error_ = !std::isfinite(accumulator_);
    }
    pending_ = next;
}

void TPocketArithmetic::Backspace()
{
    if (!entering_ || entry_.empty())
        return;
    entry_.pop_back();
    if (entry_ == "0")
        entry_.clear();
}

double TPocketArithmetic::Entered() const
{
    double value = 0.0;
    // An empty entry leaves value at 0, matching the "0" that Display shows for it.
    std::from_chars(entry_.data(), entry_.data() + entry_.size(), value);
    return value;
}

}  // namespace zarvell
