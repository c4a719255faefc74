/*
 * Keeps one fixed table of pointers to the calculators' constant descriptions and answers lookups
 * by record kind or by command name with a linear scan, so all callers share the same objects.
 */
#include "calculators/calculator_registry.h"

#include <stdexcept>

#include "calculators/divider_description.h"
#include "calculators/gain/gain_description.h"
#include "calculators/psu_description.h"
#include "calculators/value_description.h"

namespace zarvell {
namespace {

const std::array Registry{&DividerDescription, &ValueDescription, &PsuDescription, &GainDescription};

}  // namespace

std::span<const CalculatorDescription* const> Calculators() { return Registry; }

const CalculatorDescription& DescriptionOf(RecordKind kind)
{
    for (const CalculatorDescription* calculator : Registry)
        if (calculator->Kind == kind)
            return *calculator;
    // Reached only when a RecordKind has no entry in Registry, which is a programming error; an
    // unknown command is ordinary input and yields null.
    throw std::logic_error("no calculator describes this kind of record");
}

const CalculatorDescription* FindCalculator(std::string_view command)
{
    for (const CalculatorDescription* calculator : Registry)
        if (calculator->Command == command)
            return calculator;
    return nullptr;
}

}  // namespace zarvell
