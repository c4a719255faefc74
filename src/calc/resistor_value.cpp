#include "calc/resistor_value.h"

#include "calc/deviation.h"
#include "library/checked_math.h"

namespace zarvell {
namespace {

struct TRVWork {
    double RVTol = 0.0;
    double RVTarget = 0.0;
    double RVMin = 0.0;
    double RVMax = 0.0;
};

TRVWork ReadRVWork(const TRVInputs& inputs)
{
    TRVWork work;
    try {
        work.RVTol = fp::Div(inputs.TolPercent, 100.0);
        work.RVTarget = inputs.Value;
        work.RVMin = fp::Mul(fp::Sub(1.0, work.RVTol), work.RVTarget);
        work.RVMax = fp::Mul(fp::Add(1.0, work.RVTol), work.RVTarget);
    } catch (const TFloatError&) {
        work.RVTarget = 1000.0;
        work.RVMin = 990.0;
        work.RVMax = 1010.0;
    }
    return work;
}

std::string RVResultLine(const TRVWork& work, const TResistor& C, double lo, double hi, const TSearchSlots& slots,
                         bool three, const TSeparators& separators)
{
    const double loPct = DeviationPercent(lo, work.RVTarget);
    const double hiPct = DeviationPercent(hi, work.RVTarget);
    const TResistor &R1 = slots.CandR1, &R2 = slots.CandR2, &R3 = slots.CandR3;
    if (!three)
        return FormatLine("Value = %3.4f (%6.2f%%, %6.2f%%)   R1 = %12.2n (%1.1f%%)  R2 = %12.2n (%1.1f%%)",
                          {C.Value, loPct, hiPct, R1.Value, R1.Tol * 100, R2.Value, R2.Tol * 100}, separators);
    return FormatLine("Value = %3.4f (%6.2f%%, %6.2f%%) R1 = %12.2n (%1.1f%%) R2 = %12.2n (%1.1f%%)"
                      " R3 = %12.2n (%1.1f%%)",
                      {C.Value, loPct, hiPct, R1.Value, R1.Tol * 100, R2.Value, R2.Tol * 100, R3.Value,
                       R3.Tol * 100},
                      separators);
}

}  // namespace

void CalculateResistorValue(const TRVInputs& inputs, const TResistorTable& table, const TSeparators& separators,
                            TResultSink& sink)
{
    TSearchSlots slots;
    ReadFixedValues(inputs.Fixed, slots);
    const TRVWork work = ReadRVWork(inputs);
    sink.ClearResults();
    sink.AddResult("The following acceptable results were found:");
    sink.AddResult("");
    if (!inputs.Arrangement || IsDividerArrangement(*inputs.Arrangement)) {
        sink.AddResult("");
        sink.AddResult("Unknown option selected...");
        return;
    }
    const TArrangement arrangement = *inputs.Arrangement;
    const bool three = UsesThreeResistors(arrangement);
    EnumArrangement(arrangement, slots, table.Entries(), [&] {
        const TResistor C = CombinedResistor(arrangement, slots);
        if (!C.Valid)
            return;
        const double lo = fp::Mul(fp::Sub(1.0, C.Tol), C.Value);
        const double hi = fp::Mul(fp::Add(1.0, C.Tol), C.Value);
        if (lo < work.RVMin || lo > work.RVMax || hi < work.RVMin || hi > work.RVMax)
            return;
        sink.AddResult(RVResultLine(work, C, lo, hi, slots, three, separators));
    });
}

}  // namespace zarvell
