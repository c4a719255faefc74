#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <QString>
#include <QWidget>

#include "engine/arrangement.h"
#include "engine/result_sink.h"
#include "engine/search_options.h"
#include "library/number_format.h"
#include "library/resistor_table.h"
#include "records/record_columns.h"
#include "calculators/calculator_description.h"

class QCheckBox;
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
    // The columns the results' CSV gets: the design checks' too once one of them is set, and
    // the yield's once the search works it out.
    ColumnSet Columns = ColumnSet::Standard;
    // The builds of the records it finds, where a yield is worked out: their yields and the
    // plot's spread of the selected row.
    std::optional<RecordBuilds> Builds;
};

class ArrangementButtons;
class DesignChecksGroup;
class DiagramView;
class FixedValuesGroup;
class NumericField;
class YieldGroup;

// A calculator tab, built around its description: the arrangement's diagram and buttons,
// the "Fixed Values" group, the Design checks and Yield groups and the Calculate button, by the names
// the settings and the tests know them by; the tab lays out the rest of its fields, made
// here from the description. A change of the arrangement or of a "Fixed" box updates the
// tab's controls.
class CalculatorPage : public QWidget {
    Q_OBJECT

public:
    [[nodiscard]] QPushButton* CalculateButton() const { return calculateButton_; }
    [[nodiscard]] const CalculatorDescription& Description() const { return description_; }
    // Every input of the page, read now, within all the calculators' inputs.
    [[nodiscard]] StoredInputs ReadInputs() const;
    // The search the fields ask for, read now.
    [[nodiscard]] PageSearch SearchFromInputs() const;
    // Redraws the diagram and enables the fields that the choices on the page call for.
    virtual void UpdateControls() = 0;
    // The height the page needs to show all its inputs at this width, without scroll bars.
    [[nodiscard]] int InputsHeightFor(int width) const;

Q_SIGNALS:
    // The area that shows the inputs was shown with this size, or took it while shown.
    void InputsResized(QSize size);

protected:
    CalculatorPage(const CalculatorDescription& description, const NumberSeparators& separators, QWidget* parent);

    [[nodiscard]] DiagramView* Diagram() const { return diagram_; }
    [[nodiscard]] ArrangementButtons* Arrangements() const { return arrangements_; }
    [[nodiscard]] FixedValuesGroup* FixedValues() const { return fixedValues_; }
    [[nodiscard]] DesignChecksGroup* DesignChecks() const { return designChecks_; }
    [[nodiscard]] YieldGroup* Yield() const { return yield_; }

    // The field the description names, made with its stored name, rule and initial value
    // and read with the page's inputs.
    [[nodiscard]] NumericField* MakeField(std::string_view name, QWidget* parent = nullptr);
    [[nodiscard]] QCheckBox* MakeCheckBox(std::string_view name, QWidget* parent = nullptr);

    // Draws the arrangement chosen, if any, and enables the fixed rows: R3 where the page
    // says it is in use, R1 and R2 as their "Fixed" boxes say.
    void ShowArrangement(bool r3InUse);

private:
    friend class DesignChecksGroup;
    friend class YieldGroup;
    [[nodiscard]] NumericField* MakeField(const FieldDescription& field, QWidget* parent);
    [[nodiscard]] QCheckBox* MakeCheckBox(const FieldDescription& field, QWidget* parent);

    const CalculatorDescription& description_;
    const NumberSeparators& separators_;
    std::vector<std::pair<const FieldDescription*, NumericField*>> numberFields_;
    std::vector<std::pair<const FieldDescription*, QCheckBox*>> boxes_;
    DiagramView* diagram_;
    ArrangementButtons* arrangements_;
    FixedValuesGroup* fixedValues_;
    QPushButton* calculateButton_;
    DesignChecksGroup* designChecks_;
    YieldGroup* yield_;
};

}  // namespace zarvell
