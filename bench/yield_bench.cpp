#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "calculators/calculator_registry.h"
#include "calculators/stored_inputs.h"
#include "library/builtin_list.h"
#include "library/values_considered.h"

// The yield of the best 1,000 results of a search, when every one of them is sampled (no
// corner check settles it): the records of a search with a minimum yield, ranked, the best
// 1,000 of those it sampled, their yields worked out again as a front end does for the
// records it keeps.
namespace zarvell::bench {
namespace {

class Collect final : public ResultSink {
public:
    void ClearResults() override {}
    void AddResult(std::string) override {}
    [[nodiscard]] bool WantsRecords() const override { return true; }
    void AddRecord(const ResultRecord& record, std::string_view) override
    {
        if (record.YieldPercent < 100.0)
            Records.push_back(record);
    }
    std::vector<ResultRecord> Records;
};

struct YieldCase {
    const char* Name;
    const char* Command;
    ArrangementKind Arrangement;
    double MinPercent;
    bool Uniform;
    // The calculator's own inputs where its defaults find too little.
    void (*Prepare)(StoredInputs& inputs) = nullptr;
};

void YieldOfTheBest(benchmark::State& state, const YieldCase& c)
{
    const CalculatorDescription& calculator = *FindCalculator(c.Command);
    StoredInputs inputs;
    CalculatorInputs& shared = calculator.Inputs(inputs);
    shared.Arrangement = c.Arrangement;
    shared.Yield = {true, c.Uniform, c.MinPercent, false};
    if (c.Prepare != nullptr)
        c.Prepare(inputs);
    CandidateTable table;
    std::vector<std::string> report;
    ListValuesConsidered(std::string(BuiltinResistorList()), table, {".", ","}, report);
    Collect sink;
    calculator.Search(inputs, table, {".", ","}, sink, {});
    std::vector<ResultRecord> best = sink.Records;
    std::sort(best.begin(), best.end(), [](const ResultRecord& a, const ResultRecord& b) {
        return a.YieldPercent > b.YieldPercent;
    });
    best.resize(std::min<std::size_t>(best.size(), 1000));
    for (ResultRecord& record : best)
        record.YieldPercent = NoFigure;
    shared.Yield.MinPercent = 0.0;
    const RecordBuilds builds = calculator.Builds(inputs);
    for (auto _ : state) {
        std::vector<ResultRecord> records = best;
        FillYields(&builds, records);
        benchmark::DoNotOptimize(records.data());
    }
    state.counters["records"] = static_cast<double>(best.size());
}

const YieldCase Cases[] = {
    {"divider-builtin-3RSP-normal", "divider", ArrangementKind::R3SP, 90.0, false},
    {"divider-builtin-3RSP-uniform", "divider", ArrangementKind::R3SP, 90.0, true},
    {"divider-builtin-3RS2S-normal", "divider", ArrangementKind::R3S2S, 90.0, false},
    {"value-builtin-3RP-normal", "value", ArrangementKind::R3P, 50.0, false,
     [](StoredInputs& in) {
         in.Value.Value = 4321.0;
         in.Value.TolPercent = 1.0;
     }},
    {"psu-builtin-3RS2S-normal", "psu", ArrangementKind::R3S2S, 90.0, false},
    {"psu-builtin-3RS2S-uniform", "psu", ArrangementKind::R3S2S, 90.0, true},
};

const bool Registered = [] {
    for (const YieldCase& c : Cases)
        benchmark::RegisterBenchmark(("YieldOfTheBest1000/" + std::string(c.Name)).c_str(), YieldOfTheBest, c)
            ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
}  // namespace zarvell::bench

BENCHMARK_MAIN();
