/*
 * Finds feedback dividers whose output voltage stays inside a window over the parts' tolerances
 * and the reference's own spread. The inputs are turned into one working set in volts and amps,
 * which is checked, completed with resistance bounds for both arms and then used to judge each
 * candidate. The checks have to pass before the bounds are derived, because the bounds divide by
 * currents that the checks keep above zero. The worst-case range is shared by judging, pruning and
 * the written figures, so a change to it reaches all three.
 */
#include "calc/psu_divider.h"

#include <cmath>
#include <string_view>

#include "calc/calculator_problem.h"
#include "library/deviation.h"
#include "calc/line_format.h"
#include "calc/part_power.h"
#include "calc/calculator_search.h"
#include "library/checked_math.h"

namespace zarvell {
namespace {

// The four resistance bounds stay 0 until DeriveTopBounds and DeriveBottomBounds set them, so code
// that reads them must run after both.
struct PsuWork {
    double VoutMax = 0.0, VoutMin = 0.0, VoutNom = 0.0;
    ReferenceWindows Reference;
    double VrefNom = 0.0, IrefNom = 0.0, IdivMax = 0.0, IdivMaxUA = 0.0, IdivMinUA = 0.0, MaxPower = 0.0;
    double VoutSpan = 0.0, VrefSpan = 0.0, IrefSpan = 0.0;
    double VoutRelSpan = 0.0, VrefRelSpan = 0.0;
    double MaxR1 = 0.0, MinR1 = 0.0, MaxR2 = 0.0, MinR2 = 0.0;
};

// Works in checked arithmetic, so a failing step throws FloatError out of here instead of carrying
// an infinity or NaN into the bounds.
PsuWork ReadPsuWork(const PsuInputs& in)
{
    using namespace fp;
    PsuWork w;
    ReferenceWindows& ref = w.Reference;
    w.VoutMax = in.VoutMax;
    w.VoutMin = in.VoutMin;
    w.VoutNom = Div(Add(w.VoutMax, w.VoutMin), 2.0);
    ref.VrefMax = in.VrefMax;
    ref.VrefMin = in.VrefMin;
    w.VrefNom = Div(Add(ref.VrefMax, ref.VrefMin), 2.0);
    ref.IrefMax = Div(in.IrefMaxUA, 1000000.0);
    ref.IrefMin = Div(in.IrefMinUA, 1000000.0);
    w.IrefNom = Div(Add(ref.IrefMax, ref.IrefMin), 2.0);
    w.IdivMax = Div(in.IdivMaxUA, 1000000.0);
    // The limits in microamps are kept as entered, so that comparing the two involves no rounding
    // from the conversion to amps.
    w.IdivMaxUA = in.IdivMaxUA;
    w.IdivMinUA = in.Checks.IdivMinUA;
    w.MaxPower = in.Checks.MaxPowerW;
    w.VoutSpan = Sub(w.VoutMax, w.VoutMin);
    w.VrefSpan = Sub(ref.VrefMax, ref.VrefMin);
    w.IrefSpan = Sub(ref.IrefMax, ref.IrefMin);
    // Throws when the window is centred on zero. Outputs of 4.9 to 5.1 V give 0.2 / 5.0 = 0.04,
    // and references of 2.48 to 2.52 V give 0.04 / 2.5 = 0.016.
    w.VoutRelSpan = Div(w.VoutSpan, w.VoutNom);
    w.VrefRelSpan = Div(w.VrefSpan, w.VrefNom);
    return w;
}

// What stops the search before it starts: the results say "Error - " and the reason, then
// the hint on a line of its own where there is one.
struct InputFault {
    std::string_view Reason;
    std::string_view Hint;
};

// The first input check that fails, or nothing when all pass.
std::optional<InputFault> FailedInputCheck(const PsuWork& w)
{
    const ReferenceWindows& ref = w.Reference;
    if (w.VoutMin > w.VoutMax)
        return InputFault{"Min output voltage is higher than max", {}};
    if (ref.VrefMin > ref.VrefMax)
        return InputFault{"Min reference voltage is higher than max", {}};
    if (ref.IrefMin > ref.IrefMax)
        return InputFault{"Min reference current is higher than max", {}};
    if (ref.VrefMin <= 0.0)
        return InputFault{"Reference voltage range is incorrect", {}};
    if (w.VoutMin <= ref.VrefMin)
        return InputFault{"PSU voltage is lower than (or same as) reference voltage", {}};
    if (w.IdivMinUA > w.IdivMaxUA)
        return InputFault{"Min divider current is higher than max", {}};
    // Passing this makes IdivMax greater than 0 and greater than IrefNom, which the divisions for
    // MinR1 and MinR2 rely on. The absolute values cover reference currents that flow the other
    // way.
    if (std::abs(ref.IrefMin) >= w.IdivMax || std::abs(ref.IrefMax) >= w.IdivMax)
        return InputFault{"reference current is higher than max current", {}};
    // Without reference current the divider multiplies the reference voltage by a fixed factor, so
    // its relative spread reaches the output undiminished even with perfect resistors.
    if (w.VoutRelSpan < w.VrefRelSpan)
        return InputFault{"reference voltage tolerance range is wider than required output range", {}};
    return std::nullopt;
}

// The top arm's range from the inputs alone, before any part is chosen. With the default inputs
// the two upper limits are 2.38 V / 3 uA, about 793 kohm, and 0.2 V / 3 uA, about 66.7 kohm, so
// the second one holds; the lower limit is 2.62 V / 1 mA = 2620 ohm.
void DeriveTopBounds(PsuWork& w)
{
    using namespace fp;
    w.MaxR1 = Div(Sub(w.VoutMin, w.Reference.VrefMax), NonZero(w.Reference.IrefMax));
    // The spread of the reference current alone moves the output by that spread times the top arm,
    // which must not exceed the whole output window. NonZero keeps a spread of 0 from dividing by
    // zero and makes the limit very large instead.
    const double spanLimit = Div(w.VoutSpan, NonZero(w.IrefSpan));
    if (spanLimit < w.MaxR1)
        w.MaxR1 = spanLimit;
    w.MinR1 = Div(Sub(w.VoutMax, w.Reference.VrefMin), w.IdivMax);
}

// The default inputs give 2.52 V / (1000 - 1.5) uA * 0.7, about 1767 ohm. The factor 0.7 puts this
// bound below the point where the current limit takes effect, so it only trims the range and the
// current test in Judge decides.
void DeriveBottomBounds(PsuWork& w)
{
    using namespace fp;
    w.MaxR2 = 100000000.0;
    w.MinR2 = Mul(Div(w.Reference.VrefMax, Sub(w.IdivMax, w.IrefNom)), 0.7);
}

// Why the search cannot start, or nothing; once the checks pass, w holds the top part's bounds.
std::optional<InputFault> StopBeforeSearch(PsuWork& w)
{
    // The checks come first because DeriveTopBounds divides by IdivMax, which may be 0 until they
    // have passed.
    if (const auto fault = FailedInputCheck(w))
        return fault;
    DeriveTopBounds(w);
    if (w.MaxR1 < w.MinR1)
        return InputFault{"no possible solutions because min R1 > max R1",
                          " usually because the reference current is too high or the input voltage tolerance too small"};
    return std::nullopt;
}

void AddPonderings(const PsuWork& w, const NumberSeparators& separators, ResultSink& sink)
{
    sink.AddResult(FormatLine("MaxR1 = %12.4f", {w.MaxR1}, separators));
    sink.AddResult(FormatLine("MinR1 = %12.4f", {w.MinR1}, separators));
    sink.AddResult(FormatLine("MaxR2 = %12.4f", {w.MaxR2}, separators));
    sink.AddResult(FormatLine("MinR2 = %12.4f", {w.MinR2}, separators));
}

const LineFormat TwoResistorLine("V =%5.2f ..%5.2f, I =%7.1fuA, R1 =%12.2n (%1.1f%%)  R2 =%12.2n (%1.1f%%)");
const LineFormat ThreeResistorLine("V =%5.2f ..%5.2f, I =%7.1fuA, R1 =%12.2n (%1.1f%%)  R2 =%12.2n (%1.1f%%)"
                                    "  R3 =%12.2n (%1.1f%%)");

// Converts for display only: the current from amps to microamps and the tolerances from fractions
// to percent. The order of the values must match the order of the fields in the two formats above.
void AppendPsuResultLine(std::string& out, const PsuRange& r, const SearchSlots& slots, bool three,
                         const NumberSeparators& separators, const DriftedParts& parts)
{
    const TResistor r1 = parts.Listed(slots[0].Candidate), r2 = parts.Listed(slots[1].Candidate),
                    r3 = parts.Listed(slots[2].Candidate);
    if (!three)
        TwoResistorLine.Append(
            out, {r.MinVout, r.MaxVout, r.Current * 1000000, r1.Value, r1.Tol * 100, r2.Value, r2.Tol * 100},
            separators);
    else
        ThreeResistorLine.Append(out,
                                 {r.MinVout, r.MaxVout, r.Current * 1000000, r1.Value, r1.Tol * 100, r2.Value,
                                  r2.Tol * 100, r3.Value, r3.Tol * 100},
                                 separators);
}

// The record's figures come from the same range the line shows; what only the record has
// is plain arithmetic, so that nothing stops the search after its line is written.
void FillPsuRecord(ResultRecord& record, const PsuWork& w, const Arms& arms, const DividerSpans& spans,
                   const PsuRange& r)
{
    const TResistor &top = arms.Top, &bottom = arms.Bottom;
    const ReferenceWindows& ref = w.Reference;
    record.Kind = RecordKind::Psu;
    record.Target = w.VoutNom;
    record.WindowLow = w.VoutMin;
    record.WindowHigh = w.VoutMax;
    // The output with every part and reference at its nominal, by the same formula as BuildFigure;
    // the two need to change together.
    record.Nominal = w.VrefNom + (w.VrefNom / bottom.Value + w.IrefNom) * top.Value;
    record.WorstLow = r.MinVout;
    record.WorstHigh = r.MaxVout;
    record.NominalDeviation = DeviationPercent(record.Nominal, w.VoutNom);
    record.LowDeviation = DeviationPercent(r.MinVout, w.VoutNom);
    record.HighDeviation = DeviationPercent(r.MaxVout, w.VoutNom);
    record.MinCurrent = MinDividerCurrent(ref, spans.Bottom);
    record.MaxCurrent = r.Current;
}

// The feedback divider's tests, in the order the evaluator applies them.
constexpr FailedTestBits MinTopTest = 1 << 0;
constexpr FailedTestBits MaxTopTest = 1 << 1;
constexpr FailedTestBits MinBottomTest = 1 << 2;
constexpr FailedTestBits MaxBottomTest = 1 << 3;
constexpr FailedTestBits MinVoutTest = 1 << 4;
constexpr FailedTestBits MaxVoutTest = 1 << 5;
constexpr FailedTestBits CurrentTest = 1 << 6;

// References beyond this many volts or amps could overflow the worst-case formulas
// for arms the fast search considers.
constexpr double MaxPrunableReference = 1e100;

// The reference windows turned about: with them and the tolerances turned about, the
// worst-case formulas give the most favourable builds.
ReferenceWindows FarReferences(const ReferenceWindows& reference)
{
    // The fields are set by position, as VrefMax, VrefMin, IrefMax, IrefMin, so each maximum
    // receives the minimum and the reverse. Reordering the struct's fields would change the
    // meaning here without a compile error.
    return {reference.VrefMin, reference.VrefMax, reference.IrefMin, reference.IrefMax};
}

// Judge and Describe measure a combination and share Write for the output, while FailedTests and
// EveryBuildFailedTests test a pair of arms through FailedTestsWith, once at the worst case and
// once at the most favourable one. The limits in Judge and in FailedTestsWith must stay the same,
// or pruning would drop combinations that Judge accepts.
class PsuProblem final : public CalculatorProblem<PsuWork> {
public:
    using CalculatorProblem::CalculatorProblem;

    // Each test returns before anything is written, so `out` and the record are untouched when a
    // combination is turned down.
    bool Judge(const SearchSlots& slots, CornerRule rule, std::string& out, ResultRecord* record) const override
    {
        const Arms arms = DividerArms(Arrangement(), slots);
        if (!WithinArmBounds(arms))
            return false;
        const std::optional<DividerSpans> spans = Corners.DividerSpansOf(arms, slots, rule);
        if (!spans)
            return false;
        const PsuRange r = PsuRangeOf(Work.Reference, *spans);
        // The limits themselves pass: an output range that ends exactly at VoutMax is accepted.
        if (!r.Valid || r.MinVout < Work.VoutMin || r.MaxVout > Work.VoutMax || r.Current > Work.IdivMax)
            return false;
        // Compared as the records' current_min_ua figure shows it.
        if (Work.IdivMinUA != 0.0 && MinDividerCurrent(Work.Reference, spans->Bottom) * 1e6 < Work.IdivMinUA)
            return false;
        return Write(slots, arms, *spans, r, out, record);
    }

    // Reference voltages are positive once the input checks have passed, so with positive
    // arms and tolerances below 1 the output voltages and the current fall as the bottom
    // grows; as the top grows each moves one way, by the sign of what multiplies it.
    FailedTestBits FailedTests(ArmSide side, const TResistor& arm, const TResistor& other) const override
    {
        return FailedTestsWith(Work.Reference, side, Corners.Pruned(arm), Corners.Pruned(other));
    }

    // Judging every corner, the tests take narrower arms than the evaluator, which only
    // holds them to the evaluator's outcome while the lowest output voltage rises with the
    // top arm, as it does for reference currents of 0 and up.
    bool AllowsPruning() const override
    {
        const ReferenceWindows& ref = Work.Reference;
        if (Corners.Rule() == CornerRule::EveryCorner && ref.IrefMin < 0.0)
            return false;
        // A NaN reference fails these comparisons too, so pruning is then off.
        return std::abs(ref.VrefMax) <= MaxPrunableReference && std::abs(ref.VrefMin) <= MaxPrunableReference &&
               std::abs(ref.IrefMax) <= MaxPrunableReference && std::abs(ref.IrefMin) <= MaxPrunableReference;
    }

    // Judges one build with exact part values, so there is no worst case here: 10 kohm over 10
    // kohm at 2.5 V and 1.5 uA carries 251.5 uA and gives 5.015 V, which passes the default
    // limits. The resistance bounds and the power limit play no part, and a minimum current of 0
    // switches that test off, as in Judge.
    bool BuildPasses(const Build& build) const override
    {
        const double current = build.Vref / build.Bottom + build.Iref;
        const double vout = build.Vref + current * build.Top;
        return Work.VoutMin <= vout && vout <= Work.VoutMax && current <= Work.IdivMax &&
               (Work.IdivMinUA == 0.0 || current * 1e6 >= Work.IdivMinUA);
    }

    double BuildFigure(const Build& build) const override
    {
        return build.Vref + (build.Vref / build.Bottom + build.Iref) * build.Top;
    }

    // Each pair is a centre and half the width of its window: the defaults give 2.5 V with 0.02 V
    // and 1.5 uA with 1.5 uA.
    DrawnReferences References() const override
    {
        const ReferenceWindows& ref = Work.Reference;
        return {{Work.VrefNom, (ref.VrefMax - ref.VrefMin) / 2.0}, {Work.IrefNom, (ref.IrefMax - ref.IrefMin) / 2.0}};
    }

    // Leaves out Judge's output and current limits, so a combination that misses the window still
    // gets its line and record. The resistance bounds, an invalid range and the power limit still
    // make it return false.
    bool Describe(const SearchSlots& slots, std::string& out, ResultRecord* record) const override
    {
        const Arms arms = DividerArms(Arrangement(), slots);
        if (!WithinArmBounds(arms))
            return false;
        const std::optional<DividerSpans> spans = Corners.DividerSpansOf(arms, slots, Corners.Rule());
        if (!spans)
            return false;
        const PsuRange r = PsuRangeOf(Work.Reference, *spans);
        return r.Valid && Write(slots, arms, *spans, r, out, record);
    }

    // With everything turned about, MinVout is the highest output a build can reach, and MaxVout
    // and Current are the lowest. A limit missed even then is missed by every build of the two
    // arms.
    FailedTestBits EveryBuildFailedTests(ArmSide side, const TResistor& arm, const TResistor& other) const override
    {
        return FailedTestsWith(FarReferences(Work.Reference), side, FarSide(arm), FarSide(other));
    }

private:
    // Compares nominal values with the limits included, exactly as the first four bits of
    // FailedTestsWith do.
    [[nodiscard]] bool WithinArmBounds(const Arms& arms) const
    {
        return !(arms.Top.Value < Work.MinR1 || arms.Top.Value > Work.MaxR1) &&
               !(arms.Bottom.Value < Work.MinR2 || arms.Bottom.Value > Work.MaxR2);
    }

    // `side` says which arm `arm` is; `other` takes the remaining place. Every test is evaluated,
    // without stopping at the first failure, so the result names all the limits missed.
    FailedTestBits FailedTestsWith(const ReferenceWindows& reference, ArmSide side, const TResistor& arm,
                                   const TResistor& other) const
    {
        const TResistor& top = side == ArmSide::Top ? arm : other;
        const TResistor& bottom = side == ArmSide::Top ? other : arm;
        FailedTestBits failed = 0;
        failed |= top.Value < Work.MinR1 ? MinTopTest : 0u;
        failed |= top.Value > Work.MaxR1 ? MaxTopTest : 0u;
        failed |= bottom.Value < Work.MinR2 ? MinBottomTest : 0u;
        failed |= bottom.Value > Work.MaxR2 ? MaxBottomTest : 0u;
        const PsuRange r = CalcPsuRange(reference, top, bottom);
        // An invalid range sets no voltage or current bit, so a failed computation does not count
        // here as a missed limit; Judge turns such a combination down itself.
        if (r.Valid) {
            failed |= r.MinVout < Work.VoutMin ? MinVoutTest : 0u;
            failed |= r.MaxVout > Work.VoutMax ? MaxVoutTest : 0u;
            failed |= r.Current > Work.IdivMax ? CurrentTest : 0u;
        }
        return failed;
    }

    // The power limit, then the line and the record.
    bool Write(const SearchSlots& slots, const Arms& arms, const DividerSpans& spans, const PsuRange& r,
               std::string& out, ResultRecord* record) const
    {
        // The highest output voltage is what drives the most power into the divider. This runs
        // before the line is appended, so a combination over the limit leaves no partial output.
        const std::optional<PartPowers> powers = PowersWithinLimit(slots, r.MaxVout, Work.MaxPower, record != nullptr);
        if (!powers)
            return false;
        AppendPsuResultLine(out, r, slots, UsesThreeResistors(Arrangement()), Separators, Parts);
        if (record != nullptr) {
            SetListedParts(*record, slots, *powers);
            FillPsuRecord(*record, Work, arms, spans, r);
        }
        return true;
    }
};

}  // namespace

// Negative zero passes the first test as well, so both zeros become +1e-10, and -3e-11 becomes
// -1e-10. NaN comes back unchanged.
double NonZero(double x)
{
    constexpr double Epsilon = 1e-10;
    if (x >= 0.0)
        return x <= Epsilon ? Epsilon : x;
    return x >= -Epsilon ? -Epsilon : x;
}

// The lowest output pairs the lowest references with the highest bottom arm and the lowest top
// arm; the highest output takes the opposite ends. For two 10 kohm arms of 1% and the default
// references this gives 4.911 V to 5.121 V, so such a pair misses a maximum of 5.1 V although its
// nominal is near 5 V.
PsuRange PsuRangeOf(const ReferenceWindows& reference, const DividerSpans& spans)
{
    using namespace fp;
    const double topLow = spans.Top.Low, topHigh = spans.Top.High;
    const double bottomLow = spans.Bottom.Low, bottomHigh = spans.Bottom.High;
    try {
        PsuRange r;
        r.MinVout = Add(reference.VrefMin, Mul(Add(Div(reference.VrefMin, bottomHigh), reference.IrefMin), topLow));
        r.Current = Add(Div(reference.VrefMax, bottomLow), reference.IrefMax);
        // Builds on the current just worked out, so that line has to come first.
        r.MaxVout = Add(reference.VrefMax, Mul(r.Current, topHigh));
        r.Valid = true;
        return r;
    } catch (const FloatError&) {
        return {};
    }
}

PsuRange CalcPsuRange(const ReferenceWindows& reference, TResistor top, TResistor bottom)
{
    constexpr double NearZero = 1e-10;
    if (std::abs(top.Value) < NearZero || std::abs(bottom.Value) < NearZero || !top.Valid || !bottom.Valid)
        return {};
    // The spans are computed before PsuRangeOf enters its own try block, so a FloatError from them
    // has to be caught here.
    try {
        return PsuRangeOf(reference, {ToleranceSpan(top), ToleranceSpan(bottom)});
    } catch (const FloatError&) {
        return {};
    }
}

// Plain arithmetic, so an arm of zero gives an infinite current instead of an exception.
double MinDividerCurrent(const ReferenceWindows& reference, const ArmSpan& bottom)
{
    return reference.VrefMin / bottom.High + reference.IrefMin;
}

// Goes through the same steps in the same order as CalculatePsuDivider, so both report the same
// first reason. The bounds it derives on the way are dropped with the local copy.
std::optional<std::string> PsuInputFault(const PsuInputs& inputs)
{
    PsuWork w = ReadPsuWork(inputs);
    if (auto fault = DesignChecksFault(inputs.Checks, PartsVoltage::OwnFigure))
        return fault;
    const auto fault = StopBeforeSearch(w);
    return fault ? std::optional<std::string>(fault->Reason) : std::nullopt;
}

void CalculatePsuDivider(const PsuInputs& inputs, const CandidateTable& table, const NumberSeparators& separators,
                         ResultSink& sink, const SearchOptions& options)
{
    // Read before the search is set up, so that a FloatError from the inputs leaves the earlier
    // results in place.
    PsuWork w = ReadPsuWork(inputs);
    SearchCalculator<PsuProblem>(w, inputs, true, table, separators, sink, options, [&](PsuWork& work, ResultSink& out) {
        if (WroteInputFault(DesignChecksFault(inputs.Checks, PartsVoltage::OwnFigure), out))
            return false;
        if (const auto fault = StopBeforeSearch(work)) {
            out.AddResult(InputFaultLine(fault->Reason));
            if (!fault->Hint.empty())
                out.AddResult(std::string(fault->Hint));
            return false;
        }
        // Changes the search's own working set through the reference, and must follow
        // StopBeforeSearch, which ensures that IdivMax exceeds IrefNom.
        DeriveBottomBounds(work);
        if (inputs.ShowPonderings)
            AddPonderings(work, separators, out);
        return true;
    });
}

// The working set is only read, not checked or bounded, so its resistance bounds are still 0.
// BuildPasses, BuildFigure and References do not use them; Judge and Describe would turn down
// every arm with a positive value.
std::shared_ptr<const BuildModel> PsuBuildModel(const PsuInputs& inputs)
{
    return std::make_shared<OwnedBuildModel<PsuProblem, PsuWork>>(ReadPsuWork(inputs));
}

}  // namespace zarvell
