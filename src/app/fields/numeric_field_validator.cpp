/*
 * Turns a yes-or-no rule on the whole text into a line edit's verdict, with no Intermediate
 * answer.
 */
#include "app/fields/numeric_field_validator.h"

#include <utility>

namespace zarvell {

NumericFieldValidator::NumericFieldValidator(Rule rule, QObject* parent) : QValidator(parent), rule_(std::move(rule)) {}

QValidator::State NumericFieldValidator::validate(QString& text, int&) const
{
    return rule_(text) ? Acceptable : Invalid;
}

}  // namespace zarvell
