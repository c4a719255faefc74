#include "cli/settings_inputs.h"

#include <functional>
#include <map>

#include "library/numeric_field.h"

namespace zarvell {
namespace {

using TApply = std::function<void(TStoredInputs&, const TStoredValue&)>;

template <class TField>
TApply Check(TField field)
{
    return [field](TStoredInputs& in, const TStoredValue& v) { std::invoke(field, in) = std::get<bool>(v); };
}

template <class TField>
TApply Number(TField field, const TFieldSpec& spec)
{
    return [field, spec](TStoredInputs& in, const TStoredValue& v) {
        std::invoke(field, in) = HeldValue(std::get<double>(v), spec);
    };
}

template <class TSelected>
TApply Radio(TSelected selected, TArrangement arrangement)
{
    return [selected, arrangement](TStoredInputs& in, const TStoredValue& v) {
        std::optional<TArrangement>& current = std::invoke(selected, in);
        if (std::get<bool>(v))
            current = arrangement;
        else if (current == arrangement)
            current.reset();
    };
}

// The three "Fixed Values" rows of a tab: tag "Div", "PSU" or "RV".
void AddFixedRows(std::map<std::string, TApply>& table, const std::string& tag,
                  std::function<TFixedValues&(TStoredInputs&)> rows)
{
    for (std::size_t i = 0; i < 3; ++i) {
        const std::string row = tag + "_R" + std::to_string(i + 1);
        table["cb" + row + "_F"] = [rows, i](TStoredInputs& in, const TStoredValue& v) {
            rows(in)[i].Fixed = std::get<bool>(v);
        };
        table["rce" + row] = [rows, i](TStoredInputs& in, const TStoredValue& v) {
            rows(in)[i].Value = HeldValue(std::get<double>(v), PlainField);
        };
        table["rce" + row + "_T"] = [rows, i](TStoredInputs& in, const TStoredValue& v) {
            rows(in)[i].TolPercent = HeldValue(std::get<double>(v), FixedTolField);
        };
    }
}

std::map<std::string, TApply> DividerAppliers()
{
    const auto div = [](TStoredInputs& in) -> TDivInputs& { return in.Divider; };
    const auto arrangement = [div](TStoredInputs& in) -> std::optional<TArrangement>& { return div(in).Arrangement; };
    std::map<std::string, TApply> table = {
        {"cbDiv_IR", Check([div](TStoredInputs& in) -> bool& { return div(in).InputImpedance.DontCare; })},
        {"cbDiv_OR", Check([div](TStoredInputs& in) -> bool& { return div(in).OutputImpedance.DontCare; })},
        {"rceDiv_MinIR", Number([div](TStoredInputs& in) -> double& { return div(in).InputImpedance.Min; }, PlainField)},
        {"rceDiv_MaxIR", Number([div](TStoredInputs& in) -> double& { return div(in).InputImpedance.Max; }, PlainField)},
        {"rceDiv_MinOR", Number([div](TStoredInputs& in) -> double& { return div(in).OutputImpedance.Min; }, PlainField)},
        {"rceDiv_MaxOR", Number([div](TStoredInputs& in) -> double& { return div(in).OutputImpedance.Max; }, PlainField)},
        {"rceDiv_Ratio", Number([div](TStoredInputs& in) -> double& { return div(in).Ratio; }, RatioField)},
        {"rceDiv_Tol", Number([div](TStoredInputs& in) -> double& { return div(in).TolPercent; }, PlainField)},
        {"rbDiv2R", Radio(arrangement, TArrangement::R2)},
        {"rbDiv3RSP", Radio(arrangement, TArrangement::R3SP)},
        {"rbDiv3RPS", Radio(arrangement, TArrangement::R3PS)},
        {"rbDiv3R2SS", Radio(arrangement, TArrangement::R3_2SS)},
        {"rbDiv3RS2S", Radio(arrangement, TArrangement::R3S2S)},
    };
    AddFixedRows(table, "Div", [](TStoredInputs& in) -> TFixedValues& { return in.Divider.Fixed; });
    return table;
}

std::map<std::string, TApply> PsuAppliers()
{
    const auto psu = [](TStoredInputs& in) -> TPsuInputs& { return in.Psu; };
    const auto arrangement = [psu](TStoredInputs& in) -> std::optional<TArrangement>& { return psu(in).Arrangement; };
    const auto field = [psu](double TPsuInputs::*member) {
        return [psu, member](TStoredInputs& in) -> double& { return psu(in).*member; };
    };
    std::map<std::string, TApply> table = {
        {"rcePSU_IV_Max", Number(field(&TPsuInputs::VoutMax), VoltageField)},
        {"rcePSU_IV_Min", Number(field(&TPsuInputs::VoutMin), VoltageField)},
        {"rcePSU_I", Number(field(&TPsuInputs::IdivMaxUA), PlainField)},
        {"rcePSU_RV_Max", Number(field(&TPsuInputs::VrefMax), VoltageField)},
        {"rcePSU_RV_Min", Number(field(&TPsuInputs::VrefMin), VoltageField)},
        {"rcePSU_RI_Max", Number(field(&TPsuInputs::IrefMaxUA), PlainField)},
        {"rcePSU_RI_Min", Number(field(&TPsuInputs::IrefMinUA), PlainField)},
        {"cbPSU_ShowPond", Check([psu](TStoredInputs& in) -> bool& { return psu(in).ShowPonderings; })},
        {"rbPSU2R", Radio(arrangement, TArrangement::R2)},
        {"rbPSU3RSP", Radio(arrangement, TArrangement::R3SP)},
        {"rbPSU3RPS", Radio(arrangement, TArrangement::R3PS)},
        {"rbPSU3R2SS", Radio(arrangement, TArrangement::R3_2SS)},
        {"rbPSU3RS2S", Radio(arrangement, TArrangement::R3S2S)},
    };
    AddFixedRows(table, "PSU", [](TStoredInputs& in) -> TFixedValues& { return in.Psu.Fixed; });
    return table;
}

std::map<std::string, TApply> ValueAppliers()
{
    const auto rv = [](TStoredInputs& in) -> TRVInputs& { return in.Value; };
    const auto arrangement = [rv](TStoredInputs& in) -> std::optional<TArrangement>& { return rv(in).Arrangement; };
    std::map<std::string, TApply> table = {
        {"rceResValue", Number([rv](TStoredInputs& in) -> double& { return rv(in).Value; }, RatioField)},
        {"rceResValTol", Number([rv](TStoredInputs& in) -> double& { return rv(in).TolPercent; }, PlainField)},
        {"rbRV_2RP", Radio(arrangement, TArrangement::R2P)},
        {"rbRV_2RS", Radio(arrangement, TArrangement::R2S)},
        {"rbRV_3RP", Radio(arrangement, TArrangement::R3P)},
        {"mResistors", [](TStoredInputs& in, const TStoredValue& v) { in.ListText = std::get<TListText>(v).Text; }},
    };
    AddFixedRows(table, "RV", [](TStoredInputs& in) -> TFixedValues& { return in.Value.Fixed; });
    return table;
}

const std::map<std::string, TApply>& Appliers()
{
    static const std::map<std::string, TApply> table = [] {
        auto all = DividerAppliers();
        all.merge(PsuAppliers());
        all.merge(ValueAppliers());
        return all;
    }();
    return table;
}

}  // namespace

void ApplyStoredValues(const std::vector<TRestoredValue>& values, TStoredInputs& inputs)
{
    for (const TRestoredValue& value : values) {
        const auto apply = Appliers().find(std::string(value.Property->Component));
        if (apply != Appliers().end())
            apply->second(inputs, value.Value);
    }
}

}  // namespace zarvell
