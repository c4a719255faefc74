/*
 * Finds resistor combinations whose value stays inside a tolerance window around a target, even at
 * the worst case. The inputs become a target with two window ends, and a candidate's range is
 * compared with those ends by one shared test that serves both judging and pruning. The
 * combination is treated as a single arm, so a build's value is found in its top part and the
 * other arm is ignored.
 */
#include "calc/resistor_value.h"

#include "calc/calculator_problem.h"
#include "library/deviation.h"
#include "calc/line_format.h"
#include "calc/part_power.h"
#include "calc/calculator_search.h"
#include "library/checked_math.h"

namespace zarvell {
namespace {

// Volts of 0 means that no voltage is applied, and then no power is worked out.
struct RVWork {
    double RVTol = 0.0;
    double RVTarget = 0.0;
    double RVMin = 0.0;
    double RVMax = 0.0;
    double Volts = 0.0;
    double MaxPower = 0.0;
};

// A target of 1000 ohm at 1% gives a fraction of 0.01 and a window of 990 to 1010 ohm.
RVWork ReadRVWork(const RVInputs& inputs)
{
    RVWork work;
    try {
        work.RVTol = fp::Div(inputs.TolPercent, 100.0);
        work.RVTarget = inputs.Value;
        work.RVMin = fp::Mul(fp::Sub(1.0, work.RVTol), work.RVTarget);
        work.RVMax = fp::Mul(fp::Add(1.0, work.RVTol), work.RVTarget);
    } catch (const FloatError&) {
        // A failure at any step above replaces the target and both ends together, so that they
        // always belong to each other. No FloatError leaves this method.
        work.RVTarget = 1000.0;
        work.RVMin = 990.0;
        work.RVMax = 1010.0;
    }
    work.Volts = inputs.Checks.Volts;
    work.MaxPower = inputs.Checks.MaxPowerW;
    return work;
}

const LineFormat TwoResistorLine("Value = %3.4f (%6.2f%%, %6.2f%%)   R1 = %12.2n (%1.1f%%)  R2 = %12.2n (%1.1f%%)");
const LineFormat ThreeResistorLine("Value = %3.4f (%6.2f%%, %6.2f%%) R1 = %12.2n (%1.1f%%) R2 = %12.2n (%1.1f%%)"
                                    " R3 = %12.2n (%1.1f%%)");

void AppendRVResultLine(std::string& out, const RVWork& work, const TResistor& combined, double lo, double hi,
                        const SearchSlots& slots, bool three, const NumberSeparators& separators,
                        const DriftedParts& parts)
{
    // Both deviations are measured from the target, not from the combination's own value, so they
    // need not be symmetrical.
    const double loPct = DeviationPercent(lo, work.RVTarget);
    const double hiPct = DeviationPercent(hi, work.RVTarget);
    const TResistor r1 = parts.Listed(slots[0].Candidate), r2 = parts.Listed(slots[1].Candidate),
                    r3 = parts.Listed(slots[2].Candidate);
    if (!three)
        TwoResistorLine.Append(out, {combined.Value, loPct, hiPct, r1.Value, r1.Tol * 100, r2.Value, r2.Tol * 100},
                               separators);
    else
        ThreeResistorLine.Append(
            out, {combined.Value, loPct, hiPct, r1.Value, r1.Tol * 100, r2.Value, r2.Tol * 100, r3.Value, r3.Tol * 100},
            separators);
}

// The worst-case range of a combination, lo to hi.
struct RVRange {
    double Lo;
    double Hi;
};

// A value of 1002 ohm at 0.5% ranges from 996.99 to 1007.01 ohm. The arithmetic is checked and can
// throw FloatError, which is not caught here.
RVRange WorstCase(const TResistor& combined)
{
    return {fp::Mul(fp::Sub(1.0, combined.Tol), combined.Value), fp::Mul(fp::Add(1.0, combined.Tol), combined.Value)};
}

void FillRVRecord(ResultRecord& record, const RVWork& work, const TResistor& combined, const RVRange& range)
{
    record.Kind = RecordKind::Value;
    record.Target = work.RVTarget;
    record.WindowLow = work.RVMin;
    record.WindowHigh = work.RVMax;
    record.Nominal = combined.Value;
    record.WorstLow = range.Lo;
    record.WorstHigh = range.Hi;
    record.NominalDeviation = DeviationPercent(combined.Value, work.RVTarget);
    record.LowDeviation = DeviationPercent(range.Lo, work.RVTarget);
    record.HighDeviation = DeviationPercent(range.Hi, work.RVTarget);
}

// The resistor value's tests, in the order the evaluator applies them.
constexpr FailedTestBits LoAboveMinTest = 1 << 0;
constexpr FailedTestBits LoBelowMaxTest = 1 << 1;
constexpr FailedTestBits HiAboveMinTest = 1 << 2;
constexpr FailedTestBits HiBelowMaxTest = 1 << 3;

// Judge and Describe take the range from RangeOf and output it through Write. The two pruning
// methods take it from WorstCase, with the tolerance widened or turned about, and everything but
// Describe and the single-build methods compares it through Failed.
class RVProblem final : public CalculatorProblem<RVWork> {
public:
    using CalculatorProblem::CalculatorProblem;

    bool Judge(const SearchSlots& slots, CornerRule rule, std::string& out, ResultRecord* record) const override
    {
        const TResistor combined = CombinedResistor(Arrangement(), slots);
        if (!combined.Valid)
            return false;
        const std::optional<RVRange> range = RangeOf(combined, slots, rule);
        // Any set bit turns the combination down: the whole range has to lie inside the window,
        // its ends included.
        if (!range || Failed(*range) != 0)
            return false;
        return Write(slots, combined, *range, out, record);
    }

    // With tolerances below 1 both ends of the worst case grow with the value, lo falls
    // and hi grows with the tolerance.
    FailedTestBits FailedTests(ArmSide, const TResistor& arm, const TResistor&) const override
    {
        return Failed(WorstCase(Corners.Pruned(arm)));
    }

    bool BuildPasses(const Build& build) const override
    {
        return Work.RVMin <= build.Top && build.Top <= Work.RVMax;
    }

    double BuildFigure(const Build& build) const override { return build.Top; }

    // Skips the window test that Judge applies, so a combination outside the window is still
    // described; only a failed computation or the power limit makes this false.
    bool Describe(const SearchSlots& slots, std::string& out, ResultRecord* record) const override
    {
        const TResistor combined = CombinedResistor(Arrangement(), slots);
        if (!combined.Valid)
            return false;
        const std::optional<RVRange> range = RangeOf(combined, slots, Corners.Rule());
        return range && Write(slots, combined, *range, out, record);
    }

    // With the tolerance turned about, lo is the highest any build reaches and hi the
    // lowest: every build fails when that lo is below the window or that hi above it.
    FailedTestBits EveryBuildFailedTests(ArmSide, const TResistor& arm, const TResistor&) const override
    {
        // The other two bits prove nothing once the ends are swapped. With a window of 990 to
        // 1010, an arm of 1005 at 2% has lo 1025.1 and hi 984.9, which sets just those two bits
        // although a build at 1005 passes. An arm of 1040 at 2% has hi 1019.2, above the window,
        // so every build fails.
        return Failed(WorstCase(FarSide(arm))) & (LoAboveMinTest | HiBelowMaxTest);
    }

private:
    // The worst case under the rule. The combined tolerance's arithmetic failing stops the
    // search, as the combination rules' do; a corner whose arithmetic fails leaves the
    // combination out.
    std::optional<RVRange> RangeOf(const TResistor& combined, const SearchSlots& slots, CornerRule rule) const
    {
        if (rule == CornerRule::CombinedTolerance)
            return WorstCase(combined);
        try {
            const ArmSpan span = Corners.Span(0, combined, slots, rule);
            return RVRange{span.Low, span.High};
        } catch (const FloatError&) {
            return std::nullopt;
        }
    }

    // Tests each end against both limits, so the bits also tell the direction of a miss. With a
    // window of 990 to 1010, a range of 980 to 1020 sets LoAboveMinTest and HiBelowMaxTest, while
    // 1020 to 1040 sets LoBelowMaxTest and HiBelowMaxTest. Zero means that the range fits.
    FailedTestBits Failed(const RVRange& range) const
    {
        FailedTestBits failed = 0;
        failed |= range.Lo < Work.RVMin ? LoAboveMinTest : 0u;
        failed |= range.Lo > Work.RVMax ? LoBelowMaxTest : 0u;
        failed |= range.Hi < Work.RVMin ? HiAboveMinTest : 0u;
        failed |= range.Hi > Work.RVMax ? HiBelowMaxTest : 0u;
        return failed;
    }

    // The power limit, then the line and the record.
    bool Write(const SearchSlots& slots, const TResistor& combined, const RVRange& range, std::string& out,
               ResultRecord* record) const
    {
        // Without a voltage the limit is not consulted, and the record receives NoPartPowers,
        // which marks its power figures as absent. An empty result therefore arises only where a
        // voltage is given.
        const std::optional<PartPowers> powers =
            Work.Volts != 0.0 ? PowersWithinLimit(slots, Work.Volts, Work.MaxPower, record != nullptr) : NoPartPowers;
        if (!powers)
            return false;
        AppendRVResultLine(out, Work, combined, range.Lo, range.Hi, slots, UsesThreeResistors(Arrangement()),
                           Separators, Parts);
        if (record != nullptr) {
            SetListedParts(*record, slots, *powers);
            FillRVRecord(*record, Work, combined, range);
        }
        return true;
    }
};

}  // namespace

std::optional<std::string> ResistorValueInputFault(const RVInputs& inputs)
{
    return DesignChecksFault(inputs.Checks, PartsVoltage::Given);
}

void CalculateResistorValue(const RVInputs& inputs, const CandidateTable& table, const NumberSeparators& separators,
                            ResultSink& sink, const SearchOptions& options)
{
    // The window is complete after this call, so the callback below has only the design checks to
    // make and takes the working set as const.
    RVWork work = ReadRVWork(inputs);
    SearchCalculator<RVProblem>(work, inputs, false, table, separators, sink, options,
                                [&inputs](const RVWork&, ResultSink& out) {
                                    // The callback returns true to let the search go on, hence the
                                    // negation: a written fault stops it.
                                    return !WroteInputFault(ResistorValueInputFault(inputs), out);
                                });
}

// Reads the inputs the same way as the search, fallback included, so single builds are held to the
// same window.
std::shared_ptr<const BuildModel> ResistorValueBuildModel(const RVInputs& inputs)
{
    return std::make_shared<OwnedBuildModel<RVProblem, RVWork>>(ReadRVWork(inputs));
}

}  // namespace zarvell
