#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "calc/calculator_inputs.h"
#include "calc/record_builds.h"
#include "calculators/field_description.h"
#include "engine/record_column.h"
#include "engine/result_record.h"
#include "engine/result_sink.h"
#include "engine/search_options.h"
#include "library/number_format.h"
#include "library/resistor_table.h"

namespace zarvell {

// The figure a calculator's records are about (a ratio, a resistance, a voltage): the
// unit its table headings carry, the decimals the table shows and the plot's axis title.
struct FigureDescription {
    std::string_view HeadingUnit;  // " ratio", " (Ω)", " (V)"
    std::string_view Unit;  // "", "Ω", "V"
    int Decimals = 2;
    std::string_view PlotAxis;
};

using CalculatorSearchFunction = void (*)(const StoredInputs& inputs, const CandidateTable& table,
                                          const NumberSeparators& separators, ResultSink& sink,
                                          const SearchOptions& options);
using InputReason = std::optional<std::string> (*)(const StoredInputs& inputs);

// One calculator, described once for every front end: the window's tab and zarvell-cli's
// command, its fields in order, its arrangements and fixed rows, its record columns and
// figure, and what it does with its inputs. The stored-control table, the CLI's options,
// the window's pages, the table and plot and `zarvell-cli describe` read these.
struct CalculatorDescription {
    RecordKind Kind = RecordKind::Divider;
    std::string_view Command;  // zarvell-cli's command and the page's link: "divider"
    std::string_view Caption;  // the tab's caption: "Divider"
    std::string_view TabObject;  // the tab page's object name: "tsDiv"
    std::string_view Title;  // the heading above the diagram
    std::string_view StripTitle;  // the title of the strip with Calculate
    std::string_view DiagramObject;
    std::string_view CalculateObject;
    // Whether its arrangements build a divider (two arms) or one combined resistor.
    bool Divider = true;
    std::span<const FieldDescription> Fields;
    std::span<const StoredProperty> Arrangements;  // the radio buttons, in their column's order
    const StoredFixedRows* Fixed = nullptr;
    FigureDescription Figure;
    std::span<const RecordColumn> Columns;  // the standard columns of its records, in order

    // The inputs every calculator shares, within all the stored inputs.
    CalculatorInputs& (*Inputs)(StoredInputs& inputs) = nullptr;
    CalculatorSearchFunction Search = nullptr;
    // The builds of the records a search with these inputs finds: their yields and spreads.
    RecordBuilds (*Builds)(const StoredInputs& inputs) = nullptr;
    // Why the search will stop before searching, if the inputs already say so (null: never).
    InputReason InputFault = nullptr;
    // Why no combination can meet the target, if the target says so (null: any can).
    InputReason Unreachable = nullptr;
    // Fills in a known device's reference figures (null: the calculator has no devices).
    void (*ApplyDevice)(StoredInputs& inputs, std::size_t device) = nullptr;

    [[nodiscard]] const CalculatorInputs& InputsIn(const StoredInputs& inputs) const
    {
        return Inputs(const_cast<StoredInputs&>(inputs));
    }
};

}  // namespace zarvell
