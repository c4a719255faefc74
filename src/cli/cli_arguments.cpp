#include "cli/cli_arguments.h"

#include "library/plain_number.h"

namespace zarvell {
namespace {

// The options of one command, each added only where its input differs from the default.
class OptionList {
public:
    void Number(const char* name, double value, double initial)
    {
        if (value != initial)
            options_.push_back({name, PlainNumberText(value)});
    }

    void Pair(const char* name, double first, double second)
    {
        options_.push_back({name, PlainNumberText(first) + ":" + PlainNumberText(second)});
    }

    void Flag(const char* name, bool set)
    {
        if (set)
            options_.push_back({name, std::nullopt});
    }

    void Arrangement(std::optional<ArrangementKind> arrangement, std::optional<ArrangementKind> initial)
    {
        if (arrangement && arrangement != initial)
            options_.push_back({"--arrangement", std::string(FactsOf(*arrangement).CliName)});
    }

    void Fixed(const FixedValues& fixed)
    {
        for (std::size_t row = 0; row < fixed.size(); ++row)
            if (fixed[row].Fixed)
                options_.push_back({"--fix", "R" + std::to_string(row + 1) + "=" + PlainNumberText(fixed[row].Value) +
                                                 ":" + PlainNumberText(fixed[row].TolPercent)});
    }

    void Impedance(const char* name, const ImpedanceWindow& window)
    {
        if (!window.DontCare)
            Pair(name, window.Min, window.Max);
    }

    // The design checks every calculator has: the power limit and the drift.
    void Checks(double maxPower, const TemperatureDrift& drift)
    {
        const TemperatureDrift initial;
        Number("--max-power", maxPower, 0.0);
        Number("--tcr", drift.TcrPpm, initial.TcrPpm);
        if (drift.TempMin != initial.TempMin || drift.TempMax != initial.TempMax)
            Pair("--temp", drift.TempMin, drift.TempMax);
    }

    [[nodiscard]] std::vector<CliOption> Take() { return std::move(options_); }

private:
    std::vector<CliOption> options_;
};

std::vector<CliOption> DividerOptions(const DivInputs& inputs)
{
    const DivInputs initial;
    OptionList options;
    options.Number("--ratio", inputs.Ratio, initial.Ratio);
    options.Number("--tol", inputs.TolPercent, initial.TolPercent);
    options.Impedance("--input-impedance", inputs.InputImpedance);
    options.Impedance("--output-impedance", inputs.OutputImpedance);
    options.Arrangement(inputs.Arrangement, initial.Arrangement);
    options.Fixed(inputs.Fixed);
    options.Number("--vin", inputs.VinVolts, initial.VinVolts);
    options.Checks(inputs.MaxPowerW, inputs.Drift);
    return options.Take();
}

std::vector<CliOption> ValueOptions(const RVInputs& inputs)
{
    const RVInputs initial;
    OptionList options;
    options.Number("--value", inputs.Value, initial.Value);
    options.Number("--tol", inputs.TolPercent, initial.TolPercent);
    options.Arrangement(inputs.Arrangement, initial.Arrangement);
    options.Fixed(inputs.Fixed);
    options.Number("--vin", inputs.Volts, initial.Volts);
    options.Checks(inputs.MaxPowerW, inputs.Drift);
    return options.Take();
}

std::vector<CliOption> PsuOptions(const PsuInputs& inputs)
{
    const PsuInputs initial;
    OptionList options;
    options.Number("--vout-max", inputs.VoutMax, initial.VoutMax);
    options.Number("--vout-min", inputs.VoutMin, initial.VoutMin);
    options.Number("--idiv-max", inputs.IdivMaxUA, initial.IdivMaxUA);
    options.Number("--vref-max", inputs.VrefMax, initial.VrefMax);
    options.Number("--vref-min", inputs.VrefMin, initial.VrefMin);
    options.Number("--iref-max", inputs.IrefMaxUA, initial.IrefMaxUA);
    options.Number("--iref-min", inputs.IrefMinUA, initial.IrefMinUA);
    options.Flag("--show-ponderings", inputs.ShowPonderings);
    options.Arrangement(inputs.Arrangement, initial.Arrangement);
    options.Fixed(inputs.Fixed);
    options.Number("--idiv-min", inputs.IdivMinUA, initial.IdivMinUA);
    options.Checks(inputs.MaxPowerW, inputs.Drift);
    return options.Take();
}

}  // namespace

std::vector<CliOption> CliOptionsFor(CliAction action, const StoredInputs& inputs)
{
    switch (action) {
    case CliAction::Divider:
        return DividerOptions(inputs.Divider);
    case CliAction::Value:
        return ValueOptions(inputs.Value);
    case CliAction::Psu:
        return PsuOptions(inputs.Psu);
    default:
        return {};
    }
}

}  // namespace zarvell
