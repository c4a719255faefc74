// Any bytes as a small resistor list, one calculator's inputs and the values already on a
// board: the literal and the fast search must leave the same lines, in the same order, the
// same best records with the same counts of new values, and end with the same error.
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "calc/divider.h"
#include "calc/psu_divider.h"
#include "calc/resistor_value.h"
#include "calculators/gain/gain_search.h"
#include "library/resistor_table.h"
#include "engine/result_sink.h"
#include "library/zarvell_error.h"
#include "records/board_values.h"
#include "records/results_queue.h"

namespace {

using namespace zarvell;

// Reads the fuzzer's bytes from the front; past their end every read gives zero.
class ByteReader {
public:
    ByteReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    std::uint8_t Byte() { return offset_ < size_ ? data_[offset_++] : 0; }

    // Any finite double; a list or a field never holds infinities or NaN.
    double Raw()
    {
        std::array<std::uint8_t, 8> bytes{};
        for (std::uint8_t& b : bytes)
            b = Byte();
        const double x = std::bit_cast<double>(bytes);
        return std::isfinite(x) ? x : 0.0;
    }

    // Mostly a value from a table of stock and extreme values, now and then any double.
    double Value()
    {
        static constexpr double Values[] = {0.0,  1.0,  4.7,    10.0,   47.0,   100.0,  220.0,  470.0,
                                            1e3,  2.2e3, 4.7e3, 1e4,   3.3e4,  1e5,    1e6,    -1e3,
                                            -4.7, 1e-6, 1e-7,   5e-11, 1e-12,  1e-300, 1e15,   2e15,
                                            1e16, 1e300, -1e300, 0.5,  2.48,   5.1,    1e-3,   -0.0};
        const std::uint8_t pick = Byte();
        if (pick < 224)
            return Values[pick % std::size(Values)];
        return Raw();
    }

    double TolPercent()
    {
        static constexpr double Tolerances[] = {0.0, 0.1, 1.0, 1.0, 2.0, 5.0, 5.0, 10.0, 20.0, 50.0,
                                                98.9, 99.0, 99.5, 100.0, 150.0, -1.0};
        const std::uint8_t pick = Byte();
        if (pick < 240)
            return Tolerances[pick % std::size(Tolerances)];
        return Raw();
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t offset_ = 0;
};

FixedValues ReadFixed(ByteReader& in)
{
    FixedValues fixed;
    const std::uint8_t flags = in.Byte();
    for (std::size_t n = 0; n < fixed.size(); ++n) {
        fixed[n].Fixed = (flags >> n) & 1u;
        fixed[n].Value = in.Value();
        fixed[n].TolPercent = in.TolPercent();
    }
    return fixed;
}

constexpr ArrangementKind DividerArrangements[] = {ArrangementKind::R2, ArrangementKind::R3SP, ArrangementKind::R3PS,
                                                   ArrangementKind::R32SS, ArrangementKind::R3S2S};
constexpr ArrangementKind ValueArrangements[] = {ArrangementKind::R2P, ArrangementKind::R2S, ArrangementKind::R3P};

// The design checks, each off half the time: the voltage and the power limit (from the
// table of values, so that some limits bite and some do not, and now and then a limit
// without a voltage, which stops the search), the drift (now and then with the range
// upside down, which stops it too), the least divider current and every corner judged.
DesignChecks ReadDesignChecks(ByteReader& in)
{
    DesignChecks checks;
    const std::uint8_t on = in.Byte();
    if ((on & 1) != 0)
        checks.Volts = in.Value();
    if ((on & 2) != 0)
        checks.MaxPowerW = in.Value() / 1000.0;
    if ((on & 4) != 0) {
        const double tcr = static_cast<double>(in.Byte()) * 4.0;
        const double tempMin = -55.0 + in.Byte();
        checks.Drift = {tcr, tempMin, tempMin - 16.0 + in.Byte()};
    }
    if ((on & 8) != 0)
        checks.IdivMinUA = in.Value();
    checks.EveryCorner = (on & 16) != 0;
    return checks;
}

// The yield asked for, off half the time: estimated with either distribution, a minimum
// yield that lets combinations whose worst case fails in (from a few per cent to all of
// their builds), and the loosest tolerances.
YieldSettings ReadYield(ByteReader& in)
{
    static constexpr double MinPercents[] = {0.0, 0.0, 1.0, 50.0, 90.0, 99.0, 99.73, 100.0};
    const std::uint8_t on = in.Byte();
    YieldSettings yield;
    if ((on & 1) == 0)
        return yield;
    yield.Estimate = (on & 2) != 0;
    yield.Uniform = (on & 4) != 0;
    yield.MinPercent = MinPercents[(on >> 3) % std::size(MinPercents)];
    yield.Loosest = (on & 64) != 0;
    return yield;
}

using Calculate = std::function<void(ResultSink&, const SearchOptions&)>;

Calculate ReadCalculation(ByteReader& in, const CandidateTable& table, const NumberSeparators& separators,
                          YieldSettings& yield)
{
    const std::uint8_t kind = in.Byte();
    const std::uint8_t arrangement = in.Byte();
    if (kind % 4 == 3) {
        GainInputs inputs;
        inputs.Arrangement = DividerArrangements[arrangement % std::size(DividerArrangements)];
        inputs.Fixed = ReadFixed(in);
        inputs.Inverting = in.Byte() % 2 == 0;
        inputs.Gain = in.Value() / 100.0;
        inputs.TolPercent = in.TolPercent();
        inputs.Checks = ReadDesignChecks(in);
        inputs.Yield = yield = ReadYield(in);
        return [=, &table, &separators](ResultSink& sink, const SearchOptions& options) {
            CalculateGain(inputs, table, separators, sink, options);
        };
    }
    if (kind % 4 == 0) {
        RVInputs inputs;
        inputs.Arrangement = ValueArrangements[arrangement % std::size(ValueArrangements)];
        inputs.Fixed = ReadFixed(in);
        inputs.Value = in.Value();
        inputs.TolPercent = in.TolPercent();
        inputs.Checks = ReadDesignChecks(in);
        inputs.Yield = yield = ReadYield(in);
        return [=, &table, &separators](ResultSink& sink, const SearchOptions& options) {
            CalculateResistorValue(inputs, table, separators, sink, options);
        };
    }
    if (kind % 4 == 1) {
        DivInputs inputs;
        inputs.Arrangement = DividerArrangements[arrangement % std::size(DividerArrangements)];
        inputs.Fixed = ReadFixed(in);
        inputs.Ratio = static_cast<double>(in.Byte()) / 255.0;
        inputs.TolPercent = in.TolPercent();
        inputs.InputImpedance = {in.Byte() % 2 == 0, in.Value(), in.Value()};
        inputs.OutputImpedance = {in.Byte() % 2 == 0, in.Value(), in.Value()};
        inputs.Checks = ReadDesignChecks(in);
        inputs.Yield = yield = ReadYield(in);
        return [=, &table, &separators](ResultSink& sink, const SearchOptions& options) {
            CalculateDivider(inputs, table, separators, sink, options);
        };
    }
    PsuInputs inputs;
    inputs.Arrangement = DividerArrangements[arrangement % std::size(DividerArrangements)];
    inputs.Fixed = ReadFixed(in);
    inputs.VoutMax = 2.6 + in.Byte() / 16.0;
    inputs.VoutMin = inputs.VoutMax * (0.8 + in.Byte() / 1280.0);
    inputs.IdivMaxUA = 10.0 + in.Byte() * 40.0;
    inputs.IrefMaxUA = in.Byte() / 32.0;
    inputs.Checks = ReadDesignChecks(in);
    inputs.Yield = yield = ReadYield(in);
    return [=, &table, &separators](ResultSink& sink, const SearchOptions& options) {
        CalculatePsuDivider(inputs, table, separators, sink, options);
    };
}

// The values already on a board, none half the time: a few of the list's values (so that
// some parts are on it) or of the table of values, each with or without a tolerance; and
// how many new values a result may add to be kept, or any number.
struct DrawnBoard {
    BoardValues Board;
    std::optional<int> MaxNew;
};

DrawnBoard ReadBoard(ByteReader& in, const CandidateTable& table)
{
    std::vector<BoardPart> parts;
    for (int count = in.Byte() % 8 - 3; count > 0; --count) {
        const std::uint8_t pick = in.Byte();
        const bool fromList = table.ResistorCount() > 0 && pick < 192;
        const double ohms = fromList ? table[pick % table.ResistorCount()].Value : in.Value();
        const bool withTolerance = in.Byte() % 3 != 0;
        parts.push_back({ohms, withTolerance ? std::optional<double>(in.TolPercent() / 100.0) : std::nullopt});
    }
    const int maxNew = in.Byte() % 5;
    return {BoardValues(std::move(parts)), maxNew == 4 ? std::nullopt : std::optional<int>(maxNew)};
}

// The results text, without records (the quicker way, when no board is drawn).
class TextSink final : public ResultSink {
public:
    void ClearResults() override { Text.clear(); }
    void AddResult(std::string line) override { Text += line + "\n"; }
    std::string Text;
};

// The search into the sink, and the error that ended it as a line.
std::string Ending(const Calculate& calculate, ResultSink& sink, SearchPath path, unsigned threads)
{
    SearchOptions options;
    options.Path = path;
    options.Threads = threads;
    try {
        calculate(sink, options);
    } catch (const FloatError& error) {
        return "float error " + std::to_string(static_cast<int>(error.Fault())) + "\n";
    } catch (const std::exception& error) {
        return std::string("error ") + error.what() + "\n";
    }
    return {};
}

// The results text and the error that ended the search as one string; with a board or a
// yield, the text the window's queue keeps and the new values and yields of the best
// records too.
std::string Outcome(const Calculate& calculate, SearchPath path, unsigned threads, const DrawnBoard& board,
                    bool yield)
{
    if (board.Board.Empty() && !yield) {
        TextSink sink;
        const std::string ending = Ending(calculate, sink, path, threads);
        return sink.Text + ending;
    }
    ResultsQueue queue({".", ","});
    queue.NameBoard(board.Board, board.MaxNew);
    const std::string ending = Ending(calculate, queue, path, threads);
    queue.HandOverBest();
    const QueuedResults taken = queue.Take();
    std::string outcome = taken.Lines + ending + "new values of the best:";
    for (const ResultRecord& record : taken.Best ? *taken.Best : std::vector<ResultRecord>())
        outcome += " " + std::to_string(record.NewValues) + "/" + std::to_string(record.YieldPercent);
    return outcome;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ByteReader in(data, size);
    const unsigned threads = 1 + in.Byte() % 3;
    CandidateTable table;
    for (int count = in.Byte() % 9; count > 0; --count) {
        const double value = in.Value();
        table.AddResistor({value, in.TolPercent() / 100.0, true});
    }
    const NumberSeparators separators{".", ","};
    YieldSettings yield;
    const Calculate calculate = ReadCalculation(in, table, separators, yield);
    const DrawnBoard board = ReadBoard(in, table);
    const std::string literal = Outcome(calculate, SearchPath::Literal, 1, board, EstimatesYield(yield));
    const std::string fast = Outcome(calculate, SearchPath::Fast, threads, board, EstimatesYield(yield));
    if (fast != literal) {
        std::fprintf(stderr, "literal search:\n%s\nfast search (%u threads):\n%s\n", literal.c_str(), threads,
                     fast.c_str());
        std::abort();
    }
    return 0;
}
