/*
 * Lets a caller's rule judge each edited text; with no Intermediate answer, a line edit refuses
 * any keystroke that fails it.
 */
#include "app/calc_edit_validator.h"

#include <utility>

namespace zarvell {

CalcEditValidator::CalcEditValidator(Rule rule, QObject* parent) : QValidator(parent), rule_(std::move(rule)) {}

QValidator::State CalcEditValidator::validate(QString& text, int&) const
{
    return rule_(text) ? Acceptable : Invalid;
}

}  // namespace zarvell
