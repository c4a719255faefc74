/*
 * Finds resistor combinations whose amplifier gain stays within tolerance of the target at every
 * corner. ReadGainWork turns the inputs into a target and a window, and GainProblem supplies the
 * tests: FailedTests compares a pair of arms with the window, Judge decides on a whole
 * combination, and Write applies the power limit and produces the line and the record.
 * GainBuildModel wraps the same problem class and working values to evaluate single builds, so the
 * search and the build figures share one window.
 */
#include "calculators/gain/gain_search.h"

#include <cmath>

#include "calc/calculator_problem.h"
#include "calc/calculator_search.h"
#include "calc/line_format.h"
#include "library/checked_math.h"
#include "library/deviation.h"

namespace zarvell {
namespace {

// The gain's working values: the target and the window every corner must stay within.
struct GainWork {
    double Target = 0.0;
    double Min = 0.0;
    double Max = 0.0;
    bool Inverting = false;
    // At 0 no voltage is given, and Write then skips the power limit whatever MaxPower holds.
    double OutputVolts = 0.0;
    double MaxPower = 0.0;
};

GainWork ReadGainWork(const GainInputs& inputs)
{
    GainWork work;
    // The tolerance is typed in percent: a gain of 10 at 1 % gives tol 0.01 and a window from 9.9
    // to 10.1.
    const double tol = fp::Div(inputs.TolPercent, 100.0);
    work.Target = inputs.Gain;
    work.Min = fp::Mul(fp::Sub(1.0, tol), inputs.Gain);
    work.Max = fp::Mul(fp::Add(1.0, tol), inputs.Gain);
    work.Inverting = inputs.Inverting;
    work.OutputVolts = inputs.Checks.Volts;
    work.MaxPower = inputs.Checks.MaxPowerW;
    return work;
}

// The gain's magnitude with feedback resistance rf and resistance rg: Rf/Rg inverting,
// 1 + Rf/Rg otherwise.
double GainOf(const GainWork& work, double rf, double rg)
{
    const double quotient = fp::Div(rf, rg);
    return work.Inverting ? quotient : fp::Add(1.0, quotient);
}

// The lowest and highest gain over every corner: the gain grows with Rf and falls with Rg.
struct GainFigures {
    double Low = 0.0;
    double High = 0.0;
};

// Opposite ends of the arms must be paired to reach the extremes. With Rf 9 kΩ and Rg 1 kΩ at 1 %
// each, non-inverting, the low is 1 + 8910/1010 = 9.82 and the high 1 + 9090/990 = 10.18.
GainFigures FiguresOf(const GainWork& work, const DividerSpans& spans)
{
    return {GainOf(work, spans.Top.Low, spans.Bottom.High), GainOf(work, spans.Top.High, spans.Bottom.Low)};
}

const LineFormat TwoResistorLine("Gain = %3.4f (%6.2f%%, %6.2f%%)   R1 = %12.2n (%1.1f%%)  R2 = %12.2n (%1.1f%%)");
const LineFormat ThreeResistorLine("Gain = %3.4f (%6.2f%%, %6.2f%%)   R1 = %12.2n (%1.1f%%)  R2 = %12.2n (%1.1f%%)"
                                   "  R3 = %12.2n (%1.1f%%)");

// The gain with every part at its value, then the worst corners' deviations from the target.
void AppendGainLine(std::string& out, double nominal, double lowPct, double highPct, const SearchSlots& slots,
                    bool three, const NumberSeparators& separators, const DriftedParts& parts)
{
    const TResistor r1 = parts.Listed(slots[0].Candidate), r2 = parts.Listed(slots[1].Candidate),
                    r3 = parts.Listed(slots[2].Candidate);
    // Tol is held as a fraction and printed in percent, so 0.01 shows as 1.0%. The values are
    // matched to the format by position and must keep its order.
    if (!three)
        TwoResistorLine.Append(out, {nominal, lowPct, highPct, r1.Value, r1.Tol * 100, r2.Value, r2.Tol * 100},
                               separators);
    else
        ThreeResistorLine.Append(
            out, {nominal, lowPct, highPct, r1.Value, r1.Tol * 100, r2.Value, r2.Tol * 100, r3.Value, r3.Tol * 100},
            separators);
}

// The gain's tests, in the order the evaluator applies them.
constexpr FailedTestBits LowTest = 1 << 0;
// Each test has a bit of its own, so a pair can fail both: gains from 9.82 to 10.18 against a
// window of 9.9 to 10.1 give LowTest | HighTest.
constexpr FailedTestBits HighTest = 1 << 1;

class GainProblem final : public CalculatorProblem<GainWork> {
public:
    using CalculatorProblem::CalculatorProblem;

    static constexpr bool JudgesEveryCorner = true;

    // The lowest gain grows with Rf and falls with Rg and with either tolerance; the
    // highest grows with Rf and with either tolerance and falls with Rg.
    FailedTestBits FailedTests(ArmSide side, const TResistor& arm, const TResistor& other) const override
    {
        return FailedTestsOf(side, Corners.Pruned(arm), Corners.Pruned(other));
    }

    // Judges one build by its single gain, with no corners involved. Both ends of the window count
    // as passing, and a NaN gain fails because its comparisons are false.
    bool BuildPasses(const Build& build) const override
    {
        const double gain = BuildFigure(build);
        return Work.Min <= gain && gain <= Work.Max;
    }

    double BuildFigure(const Build& build) const override
    {
        // Plain division, unlike GainOf: a zero bottom arm under a positive top gives infinity,
        // which lies above a finite window, and raises no FloatError.
        const double quotient = build.Top / build.Bottom;
        return Work.Inverting ? quotient : 1.0 + quotient;
    }

    // Works like Judge but without the window test, so a combination outside the window can still
    // be described. It returns false when the spans or figures cannot be had, or when Write finds
    // the power limit exceeded.
    bool Describe(const SearchSlots& slots, std::string& out, ResultRecord* record) const override
    {
        const Arms arms = DividerArms(Arrangement(), slots);
        const std::optional<DividerSpans> spans = Corners.DividerSpansOf(arms, slots, CornerRule::EveryCorner);
        const std::optional<GainFigures> figures = spans ? FiguresIn(*spans) : std::nullopt;
        return figures && Write(slots, arms, *spans, *figures, out, record);
    }

    FailedTestBits EveryBuildFailedTests(ArmSide side, const TResistor& arm, const TResistor& other) const override
    {
        return FailedTestsOf(side, FarSide(arm), FarSide(other));
    }

protected:
    // Every corner, whatever the rule.
    bool Judge(const SearchSlots& slots, CornerRule, std::string& out, ResultRecord* record) const override
    {
        const Arms arms = DividerArms(Arrangement(), slots);
        const std::optional<DividerSpans> spans = Corners.DividerSpansOf(arms, slots, CornerRule::EveryCorner);
        if (!spans)
            return false;
        const std::optional<GainFigures> figures = FiguresIn(*spans);
        // Checking two figures covers every corner, because the gain only rises with Rf and only
        // falls with Rg. A figure exactly on the window's edge passes.
        if (!figures || figures->Low < Work.Min || figures->High > Work.Max)
            return false;
        return Write(slots, arms, *spans, *figures, out, record);
    }

private:
    std::optional<GainFigures> FiguresIn(const DividerSpans& spans) const
    {
        try {
            return FiguresOf(Work, spans);
        } catch (const FloatError&) {
            // Arithmetic that fails for one combination drops that combination instead of ending
            // the whole search.
            return std::nullopt;
        }
    }

    FailedTestBits FailedTestsOf(ArmSide side, const TResistor& arm, const TResistor& other) const
    {
        // The side tells which arm was passed first; sorting them out here keeps Rf as the top arm
        // in the formula below.
        const TResistor& rf = side == ArmSide::Top ? arm : other;
        const TResistor& rg = side == ArmSide::Top ? other : arm;
        // Zero means that no test is known to fail. An invalid arm, or a FloatError below,
        // therefore does not rule the pair out at this stage.
        if (!rf.Valid || !rg.Valid)
            return 0;
        try {
            const GainFigures figures = FiguresOf(Work, {ToleranceSpan(rf), ToleranceSpan(rg)});
            return (figures.Low < Work.Min ? LowTest : 0u) | (figures.High > Work.Max ? HighTest : 0u);
        } catch (const FloatError&) {
            return 0;
        }
    }

    // The power limit, then the line and the record. An inverting amplifier's input and
    // output stand on either side of its resistors: the string takes the output voltage
    // times 1 + Rg/Rf, at its highest at the corner that lowers the gain.
    bool Write(const SearchSlots& slots, const Arms& arms, const DividerSpans& spans, const GainFigures& figures,
               std::string& out, ResultRecord* record) const
    {
        // With 10 V out, Rf 10 kΩ and Rg 1 kΩ at 1 % each, the worst corner puts 10 × (1 +
        // 1010/9900) = 11.02 V across the string. A non-inverting amplifier has the string between
        // output and ground, so it takes the output voltage as it is.
        const double across =
            Work.Inverting ? Work.OutputVolts * (1.0 + spans.Bottom.High / spans.Top.Low) : Work.OutputVolts;
        const std::optional<PartPowers> powers =
            across != 0.0 ? PowersWithinLimit(slots, across, Work.MaxPower, record != nullptr) : NoPartPowers;
        // Must come before anything is appended to out, so that a combination over the power limit
        // leaves no line behind.
        if (!powers)
            return false;
        // Taken from the arms' own values and not as the middle of the corners, which need not lie
        // evenly around it.
        const double nominal = (Work.Inverting ? 0.0 : 1.0) + arms.Top.Value / arms.Bottom.Value;
        const double lowPct = DeviationPercent(figures.Low, Work.Target);
        const double highPct = DeviationPercent(figures.High, Work.Target);
        AppendGainLine(out, nominal, lowPct, highPct, slots, UsesThreeResistors(Arrangement()), Separators, Parts);
        // The record is optional: with a null pointer only the text line is produced.
        if (record != nullptr) {
            SetListedParts(*record, slots, *powers);
            FillRecord(*record, nominal, figures, lowPct, highPct);
        }
        return true;
    }

    // Takes the deviations that the line was printed from, so the record and the text agree.
    void FillRecord(ResultRecord& record, double nominal, const GainFigures& figures, double lowPct,
                    double highPct) const
    {
        record.Kind = RecordKind::Gain;
        record.Target = Work.Target;
        record.WindowLow = Work.Min;
        record.WindowHigh = Work.Max;
        record.Nominal = nominal;
        record.WorstLow = figures.Low;
        record.WorstHigh = figures.High;
        record.NominalDeviation = DeviationPercent(nominal, Work.Target);
        record.LowDeviation = lowPct;
        record.HighDeviation = highPct;
    }
};

}  // namespace

std::optional<std::string> GainInputFault(const GainInputs& inputs)
{
    return DesignChecksFault(inputs.Checks, PartsVoltage::Given);
}

std::optional<std::string> UnreachableGain(const GainInputs& inputs)
{
    // Written as !(x > limit) so that NaN is refused too. A non-inverting gain of exactly 1 is
    // also refused, as it would need Rf/Rg = 0, whereas an inverting gain of 0.5 is accepted.
    if (inputs.Inverting && !(inputs.Gain > 0.0))
        return "an inverting amplifier's gain, as a magnitude, is above 0";
    if (!inputs.Inverting && !(inputs.Gain > 1.0))
        return "a non-inverting amplifier's gain is above 1";
    return std::nullopt;
}

void CalculateGain(const GainInputs& inputs, const CandidateTable& table, const NumberSeparators& separators,
                   ResultSink& sink, const SearchOptions& options)
{
    GainWork work = ReadGainWork(inputs);
    SearchCalculator<GainProblem>(work, inputs, true, table, separators, sink, options,
                                  [&inputs](const GainWork&, ResultSink& out) {
                                      // The callback returns false when an input fault has been
                                      // written to the sink.
                                      return !WroteInputFault(GainInputFault(inputs), out);
                                  });
}

std::shared_ptr<const BuildModel> GainBuildModel(const GainInputs& inputs)
{
    // GainWork holds plain copies of the figures, so later changes to inputs do not reach the
    // model.
    return std::make_shared<OwnedBuildModel<GainProblem, GainWork>>(ReadGainWork(inputs));
}

}  // namespace zarvell
