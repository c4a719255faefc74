#include "calc/divider.h"

#include <cmath>

#include "calc/calculator_problem.h"
#include "library/deviation.h"
#include "calc/line_format.h"
#include "calc/part_power.h"
#include "calc/calculator_search.h"
#include "library/checked_math.h"

namespace zarvell {
namespace {

// The divider's working values; the ratio edges are bottom/top ratios B/T.
struct DivWork {
    double DivTol = 0.0;
    double DivTarget = 0.0;
    double DivMinRatio = 0.0;
    double DivMaxRatio = 0.0;
    double DivMinIR = 0.0;
    double DivMaxIR = 0.0;
    double DivMinOR = 0.0;
    double DivMaxOR = 0.0;
    double Vin = 0.0;
    double MaxPower = 0.0;
};

void ReadImpedanceWindow(const ImpedanceWindow& window, double& min, double& max)
{
    min = window.DontCare ? 0.0 : window.Min;
    max = window.DontCare ? NoLimit : window.Max;
}

// Vout/Vin edges become B/T edges by x / (1 - x). Where an edge is exactly 1 that has no
// value, and a window of 0.99 to 1.01 around a ratio of one half stands in.
DivWork ReadDivWork(const DivInputs& inputs)
{
    DivWork work;
    work.DivTol = fp::Div(inputs.TolPercent, 100.0);
    const double r = inputs.Ratio;
    const double rmin = fp::Mul(fp::Sub(1.0, work.DivTol), r);
    const double rmax = fp::Mul(fp::Add(1.0, work.DivTol), r);
    work.DivTarget = r;
    if (r == 1.0 || rmin == 1.0 || rmax == 1.0) {
        work.DivMinRatio = 0.99;
        work.DivMaxRatio = 1.01;
    } else {
        work.DivMinRatio = fp::Div(rmin, fp::Sub(1.0, rmin));
        work.DivMaxRatio = fp::Div(rmax, fp::Sub(1.0, rmax));
    }
    ReadImpedanceWindow(inputs.InputImpedance, work.DivMinIR, work.DivMaxIR);
    ReadImpedanceWindow(inputs.OutputImpedance, work.DivMinOR, work.DivMaxOR);
    work.Vin = inputs.Checks.Volts;
    work.MaxPower = inputs.Checks.MaxPowerW;
    return work;
}

bool PassesRatioAndInputImpedance(const DivWork& work, const RatioBounds& b)
{
    return b.Valid && !(b.MinRatio < work.DivMinRatio) && !(b.MaxRatio > work.DivMaxRatio) &&
           !(b.MinTotal < work.DivMinIR) && !(b.MaxTotal > work.DivMaxIR);
}

const LineFormat TwoResistorLine("Ratio = %3.4f (%6.2f%%, %6.2f%%)   R1 = %12.2n (%1.1f%%)  R2 = %12.2n (%1.1f%%)");
const LineFormat ThreeResistorLine("Ratio = %3.4f (%6.2f%%, %6.2f%%)   R1 = %12.2n (%1.1f%%)  R2 = %12.2n (%1.1f%%)"
                                    "  R3 = %12.2n (%1.1f%%)");

// The worst-case output ratios Vout/Vin of a divider and their deviations from the target.
struct DividerFigures {
    double Low = 0.0;
    double High = 0.0;
    double LowPct = 0.0;
    double HighPct = 0.0;
};

// The lowest output ratio is the bottom arm's low over its sum with the top arm's high, and
// the highest the other way about.
DividerFigures FiguresOf(const DivWork& work, const DividerSpans& spans)
{
    using namespace fp;
    const ArmSpan &top = spans.Top, &bottom = spans.Bottom;
    DividerFigures f;
    f.Low = Div(bottom.Low, Add(top.High, bottom.Low));
    f.High = Div(bottom.High, Add(top.Low, bottom.High));
    f.LowPct = DeviationPercent(f.Low, work.DivTarget);
    f.HighPct = DeviationPercent(f.High, work.DivTarget);
    return f;
}

void AppendDivResultLine(std::string& out, const DivWork& work, const DividerFigures& f, const SearchSlots& slots,
                         bool three, const NumberSeparators& separators, const DriftedParts& parts)
{
    const double target = work.DivTarget;
    const TResistor r1 = parts.Listed(slots[0].Candidate), r2 = parts.Listed(slots[1].Candidate),
                    r3 = parts.Listed(slots[2].Candidate);
    if (!three)
        TwoResistorLine.Append(out, {target, f.LowPct, f.HighPct, r1.Value, r1.Tol * 100, r2.Value, r2.Tol * 100},
                               separators);
    else
        ThreeResistorLine.Append(
            out, {target, f.LowPct, f.HighPct, r1.Value, r1.Tol * 100, r2.Value, r2.Tol * 100, r3.Value, r3.Tol * 100},
            separators);
}

// A bottom/top ratio edge as the output ratio Vout/Vin it stands for.
double OutputRatio(double bottomOverTop) { return bottomOverTop / (1.0 + bottomOverTop); }

// Figures that no arithmetic failure may stop once the line is written: a quotient
// beyond the range of a double is left as it comes and reads as no figure.
void FillDivRecord(ResultRecord& record, const DivWork& work, const Arms& arms, const DividerSpans& spans,
                   const DividerFigures& f, const RatioBounds& bounds)
{
    const TResistor &top = arms.Top, &bottom = arms.Bottom;
    record.Kind = RecordKind::Divider;
    record.Target = work.DivTarget;
    record.WindowLow = OutputRatio(work.DivMinRatio);
    record.WindowHigh = OutputRatio(work.DivMaxRatio);
    record.Nominal = bottom.Value / (top.Value + bottom.Value);
    record.WorstLow = f.Low;
    record.WorstHigh = f.High;
    record.NominalDeviation = DeviationPercent(record.Nominal, work.DivTarget);
    record.LowDeviation = f.LowPct;
    record.HighDeviation = f.HighPct;
    record.MinInputImpedance = bounds.MinTotal;
    record.MaxInputImpedance = bounds.MaxTotal;
    record.MinOutputImpedance = ParallelValue(spans.Top.Low, spans.Bottom.Low);
    record.MaxOutputImpedance = ParallelValue(spans.Top.High, spans.Bottom.High);
}

// The divider's tests, in the order the evaluator applies them.
constexpr FailedTestBits MinRatioTest = 1 << 0;
constexpr FailedTestBits MaxRatioTest = 1 << 1;
constexpr FailedTestBits MinTotalTest = 1 << 2;
constexpr FailedTestBits MaxTotalTest = 1 << 3;
constexpr FailedTestBits MinOutputTest = 1 << 4;
constexpr FailedTestBits MaxOutputTest = 1 << 5;

class DivProblem final : public CalculatorProblem<DivWork> {
public:
    using CalculatorProblem::CalculatorProblem;

    bool Judge(const SearchSlots& slots, CornerRule rule, std::string& out, ResultRecord* record) const override
    {
        const Arms arms = DividerArms(Arrangement(), slots);
        const std::optional<DividerSpans> spans = Corners.DividerSpansOf(arms, slots, rule);
        if (!spans)
            return false;
        const RatioBounds bounds = RatioBoundsOf(*spans);
        if (!PassesRatioAndInputImpedance(Work, bounds))
            return false;
        return Write(slots, arms, *spans, bounds, out, record);
    }

    // With positive arms and tolerances below 1 the ratio bounds fall as the top arm
    // grows and rise with the bottom arm, the totals and the output impedance rise with
    // either, and every bound moves one way with each tolerance.
    FailedTestBits FailedTests(ArmSide side, const TResistor& arm, const TResistor& other) const override
    {
        return FailedTestsOf(side, Corners.Pruned(arm), Corners.Pruned(other));
    }

    // A build's ratio and total are tested as the worst-case ones are, as B/T.
    bool BuildPasses(const Build& build) const override
    {
        const double ratio = build.Bottom / build.Top, total = build.Top + build.Bottom;
        return Work.DivMinRatio <= ratio && ratio <= Work.DivMaxRatio && Work.DivMinIR <= total &&
               total <= Work.DivMaxIR;
    }

    double BuildFigure(const Build& build) const override { return build.Bottom / (build.Top + build.Bottom); }

    bool Describe(const SearchSlots& slots, std::string& out, ResultRecord* record) const override
    {
        const Arms arms = DividerArms(Arrangement(), slots);
        const std::optional<DividerSpans> spans = Corners.DividerSpansOf(arms, slots, Corners.Rule());
        if (!spans)
            return false;
        const RatioBounds bounds = RatioBoundsOf(*spans);
        return bounds.Valid && Write(slots, arms, *spans, bounds, out, record);
    }

    // With the tolerances turned about, the lower bounds are the highest any build
    // reaches and the upper bounds the lowest.
    FailedTestBits EveryBuildFailedTests(ArmSide side, const TResistor& arm, const TResistor& other) const override
    {
        return FailedTestsOf(side, FarSide(arm), FarSide(other));
    }

private:
    FailedTestBits FailedTestsOf(ArmSide side, const TResistor& arm, const TResistor& other) const
    {
        const TResistor& top = side == ArmSide::Top ? arm : other;
        const TResistor& bottom = side == ArmSide::Top ? other : arm;
        const RatioBounds b = CalcRatioBounds(top, bottom);
        FailedTestBits failed = 0;
        if (b.Valid) {
            failed |= b.MinRatio < Work.DivMinRatio ? MinRatioTest : 0u;
            failed |= b.MaxRatio > Work.DivMaxRatio ? MaxRatioTest : 0u;
            failed |= b.MinTotal < Work.DivMinIR ? MinTotalTest : 0u;
            failed |= b.MaxTotal > Work.DivMaxIR ? MaxTotalTest : 0u;
        }
        // The value CombineParallel gives the evaluator, for arms outside the near-zero band.
        const double output = ParallelValue(top.Value, bottom.Value);
        failed |= output < Work.DivMinOR ? MinOutputTest : 0u;
        failed |= output > Work.DivMaxOR ? MaxOutputTest : 0u;
        return failed;
    }

    // The output impedance (at the arms' nominal values) and the power limit, then the
    // line and the record.
    bool Write(const SearchSlots& slots, const Arms& arms, const DividerSpans& spans, const RatioBounds& bounds,
               std::string& out, ResultRecord* record) const
    {
        const TResistor output = CombineParallel(arms.Top, arms.Bottom);
        if (output.Value < Work.DivMinOR || output.Value > Work.DivMaxOR)
            return false;
        const std::optional<PartPowers> powers =
            Work.Vin != 0.0 ? PowersWithinLimit(slots, Work.Vin, Work.MaxPower, record != nullptr) : NoPartPowers;
        if (!powers)
            return false;
        const DividerFigures figures = FiguresOf(Work, spans);
        AppendDivResultLine(out, Work, figures, slots, UsesThreeResistors(Arrangement()), Separators, Parts);
        if (record != nullptr) {
            SetListedParts(*record, slots, *powers);
            FillDivRecord(*record, Work, arms, spans, figures, bounds);
        }
        return true;
    }
};

}  // namespace

RatioBounds RatioBoundsOf(const DividerSpans& spans)
{
    using namespace fp;
    const ArmSpan &top = spans.Top, &bottom = spans.Bottom;
    try {
        return {Div(bottom.Low, top.High), Div(bottom.High, top.Low), Add(top.Low, bottom.Low),
                Add(top.High, bottom.High), true};
    } catch (const FloatError&) {
        return {};
    }
}

RatioBounds CalcRatioBounds(TResistor top, TResistor bottom)
{
    constexpr double NearZero = 1e-10;
    if (std::abs(top.Value) < NearZero || std::abs(bottom.Value) < NearZero || !top.Valid || !bottom.Valid)
        return {};
    try {
        return RatioBoundsOf({ToleranceSpan(top), ToleranceSpan(bottom)});
    } catch (const FloatError&) {
        return {};
    }
}

std::optional<std::string> DividerInputFault(const DivInputs& inputs)
{
    return DesignChecksFault(inputs.Checks, PartsVoltage::Given);
}

void CalculateDivider(const DivInputs& inputs, const CandidateTable& table, const NumberSeparators& separators,
                      ResultSink& sink, const SearchOptions& options)
{
    DivWork work = ReadDivWork(inputs);
    SearchCalculator<DivProblem>(work, inputs, true, table, separators, sink, options,
                                 [&inputs](const DivWork&, ResultSink& out) {
                                     return !WroteInputFault(DividerInputFault(inputs), out);
                                 });
}

std::shared_ptr<const BuildModel> DividerBuildModel(const DivInputs& inputs)
{
    return std::make_shared<OwnedBuildModel<DivProblem, DivWork>>(ReadDivWork(inputs));
}

}  // namespace zarvell
