#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>

#include <QString>
#include <QWidget>

#include "engine/arrangement.h"
#include "engine/result_sink.h"
#include "engine/search_options.h"
#include "library/number_format.h"
#include "library/resistor_table.h"
#include "records/record_columns.h"
#include "settings/stored_properties.h"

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
    // The columns the results' CSV gets: the design checks' too once one of them is set.
    ColumnSet Columns = ColumnSet::Standard;
};

[[nodiscard]] constexpr ColumnSet ColumnSetFor(bool designChecks)
{
    return designChecks ? ColumnSet::Extended : ColumnSet::Standard;
}

class ArrangementButtons;
class DiagramView;
class FixedValuesGroup;

// The parts every calculator tab is built around, by the names the settings and the tests
// know them by: the arrangement's diagram and buttons, the "Fixed Values" group and the
// Calculate button.
struct CalculatorParts {
    QString DiagramName;
    ArrangementKind FirstShown;
    std::span<const StoredProperty> Arrangements;
    const StoredFixedRows& Fixed;
    QString CalculateName;
};

// What the main window needs of a calculator tab, and the parts every tab shares. A change
// of the arrangement or of a "Fixed" box updates the tab's controls.
class CalculatorPage : public QWidget {
    Q_OBJECT

public:
    [[nodiscard]] QPushButton* CalculateButton() const { return calculateButton_; }
    // The search the fields ask for, read now.
    [[nodiscard]] virtual PageSearch SearchFromInputs() const = 0;
    // Redraws the diagram and enables the fields that the choices on the page call for.
    virtual void UpdateControls() = 0;

protected:
    CalculatorPage(const CalculatorParts& parts, const NumberSeparators& separators, QWidget* parent);

    [[nodiscard]] DiagramView* Diagram() const { return diagram_; }
    [[nodiscard]] ArrangementButtons* Arrangements() const { return arrangements_; }
    [[nodiscard]] FixedValuesGroup* FixedValues() const { return fixedValues_; }

    // Draws the arrangement chosen, if any, and enables the fixed rows: R3 where the page
    // says it is in use, R1 and R2 as their "Fixed" boxes say.
    void ShowArrangement(bool r3InUse);

private:
    DiagramView* diagram_;
    ArrangementButtons* arrangements_;
    FixedValuesGroup* fixedValues_;
    QPushButton* calculateButton_;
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
