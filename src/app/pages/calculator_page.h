#pragma once

#include <functional>
#include <optional>
#include <string>

#include <QString>
#include <QWidget>

#include "engine/result_sink.h"
#include "engine/search_options.h"
#include "library/number_format.h"
#include "library/resistor_table.h"

class QPushButton;

// The calculator tabs: Divider, PSU Divider and Resistor Value, each a page of fields, an
// arrangement chooser with its diagram, the fixed values and a Calculate button. A page
// reads its fields into the core calculator's inputs and hands the window a search over
// them; the window rebuilds the candidate table from the list and runs it.
namespace zarvell {

// A calculator run with a page's inputs as they were read, waiting for the candidate table.
using CalculatorSearch = std::function<void(const CandidateTable& table, const NumberSeparators& separators,
                                            ResultSink& sink, const SearchOptions& options)>;

// What a Calculate press asks for: the search, why it will stop before searching, if the
// inputs already say it will, and why no combination can pass, if the target says so.
struct PageSearch {
    CalculatorSearch Search;
    std::optional<QString> InputFault;
    std::optional<QString> Unreachable;
};

// What the main window needs of a calculator tab.
class CalculatorPage : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

    [[nodiscard]] virtual QPushButton* CalculateButton() const = 0;
    // The search the fields ask for, read now.
    [[nodiscard]] virtual PageSearch SearchFromInputs() const = 0;
    // Redraws the diagram and enables the fields that the choices on the page call for.
    virtual void UpdateControls() = 0;
};

// A reason from the core, for the status line.
[[nodiscard]] inline std::optional<QString> AsQString(const std::optional<std::string>& reason)
{
    if (!reason)
        return std::nullopt;
    return QString::fromStdString(*reason);
}

// The search of one core calculator with these inputs.
template <class CalculatorInputs>
[[nodiscard]] CalculatorSearch SearchWith(
    void (*calculator)(const CalculatorInputs& inputs, const CandidateTable& table, const NumberSeparators& separators,
                       ResultSink& sink, const SearchOptions& options),
    CalculatorInputs inputs)
{
    return [calculator, inputs = std::move(inputs)](const CandidateTable& table, const NumberSeparators& separators,
                                                    ResultSink& sink, const SearchOptions& options) {
        calculator(inputs, table, separators, sink, options);
    };
}

}  // namespace zarvell
