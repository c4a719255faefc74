#pragma once

#include <memory>
#include <vector>

#include "calc/build_yield.h"
#include "calc/calculator_inputs.h"
#include "engine/result_record.h"

namespace zarvell {

// The builds of a finished search's records: the calculator's requirement as it searched,
// the drift and the distribution of its inputs, kept so that a front end can work out a
// record's yield, or the spread of its figure, for the records it shows. A record's yield
// here is the one the search gives it.
class RecordBuilds {
public:
    RecordBuilds(std::shared_ptr<const BuildModel> model, const CalculatorInputs& inputs);

    [[nodiscard]] YieldDistribution Distribution() const { return distribution_; }
    [[nodiscard]] DrawnCombination CombinationOf(const ResultRecord& record) const;
    // NaN where no yield was asked for.
    [[nodiscard]] double YieldOf(const ResultRecord& record) const;
    // The figure of every drawn build (normal parts where no yield was asked for).
    [[nodiscard]] std::vector<double> FiguresOf(const ResultRecord& record) const;

private:
    std::shared_ptr<const BuildModel> model_;
    TemperatureDrift drift_;
    YieldDistribution distribution_;
};

// Fills in each record's yield where the inputs ask for one and the search left it out.
void FillYields(const RecordBuilds* builds, std::span<ResultRecord> records);

}  // namespace zarvell
