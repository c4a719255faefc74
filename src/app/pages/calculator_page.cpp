/*
 * Builds the widgets of a calculator tab from its description and turns their state into a search.
 * MakeField and MakeCheckBox pair each widget they create with its field description in two lists;
 * ReadInputs walks those lists and adds the arrangement and the fixed values, and SearchFromInputs
 * packs the result with its early verdicts and extra columns. The description and the separators
 * are held by reference, so both must outlive the page.
 */
#include "app/pages/calculator_page.h"

#include <QCheckBox>
#include <QPushButton>

#include "app/fields/numeric_field.h"
#include "app/fields/stored_widgets.h"
#include "app/pages/arrangement_buttons.h"
#include "app/pages/calculator_tab_layout.h"
#include "app/pages/design_checks_group.h"
#include "app/pages/diagram_view.h"
#include "app/pages/fixed_values_group.h"
#include "app/pages/inputs_scroll_area.h"
#include "app/pages/yield_group.h"
#include "calc/yield_settings.h"

namespace zarvell {
namespace {

QString Latin(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The field of the description with this role.
const FieldDescription& FieldNamed(const CalculatorDescription& description, std::string_view name)
{
    for (const FieldDescription& field : description.Fields)
        if (field.Name == name)
            return field;
    // A name must match exactly; a misspelt one throws while the page is being built instead of
    // leaving a field out.
    throw std::logic_error("the calculator describes no field " + std::string(name));
}

std::optional<QString> AsQString(const std::optional<std::string>& reason)
{
    if (!reason)
        return std::nullopt;
    return QString::fromStdString(*reason);
}

}  // namespace

// The two last groups receive the page while it is still being constructed, and as friends they
// can call its private MakeField and MakeCheckBox. Those need description_, separators_ and the
// two widget lists, which are declared first in the class and so are ready by then; keep that
// member order. The description must have at least one arrangement, as the first one is the
// diagram's starting picture.
CalculatorPage::CalculatorPage(const CalculatorDescription& description, const NumberSeparators& separators,
                               QWidget* parent)
    : QWidget(parent), description_(description), separators_(separators),
      diagram_(new DiagramView(Latin(description.DiagramObject), description.Arrangements.front().Arrangement, this)),
      arrangements_(new ArrangementButtons(description.Arrangements, this)),
      fixedValues_(new FixedValuesGroup(*description.Fixed, separators, this)),
      calculateButton_(MakeCalculateButton(Latin(description.CalculateObject), this)),
      designChecks_(new DesignChecksGroup(*this, this)),
      yield_(new YieldGroup(*this, this))
{
    setObjectName(Latin(description.TabObject));
    // The connection reaches the derived page's override. Nothing here calls UpdateControls
    // directly, since it is pure virtual until the derived constructor runs.
    connect(arrangements_, &ArrangementButtons::ArrangementSelected, this, &CalculatorPage::UpdateControls);
    connect(fixedValues_, &FixedValuesGroup::FixedToggled, this, &CalculatorPage::UpdateControls);
}

NumericField* CalculatorPage::MakeField(std::string_view name, QWidget* parent)
{
    return MakeField(FieldNamed(description_, name), parent != nullptr ? parent : this);
}

NumericField* CalculatorPage::MakeField(const FieldDescription& field, QWidget* parent)
{
    // A default-constructed StoredInputs supplies the field's initial value, so defaults live in
    // the inputs struct and not here.
    StoredInputs fresh;
    const double initial = field.Stored->Target.Number(fresh);
    NumericField* widget = field.Kind == FieldKind::Resistance
                               ? MakeResistanceField(*field.Stored, initial, separators_, parent)
                               : MakeStoredField(*field.Stored, initial, separators_, parent);
    // This entry is what makes ReadInputs see the widget. It keeps the field's address, so the
    // description's Fields must stay in place.
    numberFields_.emplace_back(&field, widget);
    return widget;
}

QCheckBox* CalculatorPage::MakeCheckBox(std::string_view name, QWidget* parent)
{
    return MakeCheckBox(FieldNamed(description_, name), parent != nullptr ? parent : this);
}

QCheckBox* CalculatorPage::MakeCheckBox(const FieldDescription& field, QWidget* parent)
{
    StoredInputs fresh;
    QCheckBox* box = MakeStoredCheckBox(*field.Stored, Latin(field.Caption), field.Stored->Target.Truth(fresh), parent);
    boxes_.emplace_back(&field, box);
    return box;
}

StoredInputs CalculatorPage::ReadInputs() const
{
    StoredInputs inputs;
    for (const auto& [field, widget] : numberFields_)
        field->Stored->Target.Number(inputs) = widget->Value();
    for (const auto& [field, box] : boxes_)
        field->Stored->Target.Truth(inputs) = box->isChecked();
    // These go in through a reference to this calculator's own part of inputs; the arrangement may
    // be empty when none is selected.
    CalculatorInputs& common = description_.Inputs(inputs);
    common.Arrangement = arrangements_->Selected();
    common.Fixed = fixedValues_->Values();
    return inputs;
}

PageSearch CalculatorPage::SearchFromInputs() const
{
    const StoredInputs inputs = ReadInputs();
    const CalculatorDescription& description = description_;
    PageSearch search;
    // The inputs are captured by value, so edits made on the page afterwards do not alter a search
    // already handed out. The description is captured by reference and must outlive it.
    search.Search = [&description, inputs](const CandidateTable& table, const NumberSeparators& separators,
                                           ResultSink& sink, const SearchOptions& options) {
        description.Search(inputs, table, separators, sink, options);
    };
    // Both checks are optional in a description; a null one leaves its reason empty.
    if (description.InputFault != nullptr)
        search.InputFault = AsQString(description.InputFault(inputs));
    if (description.Unreachable != nullptr)
        search.Unreachable = AsQString(description.Unreachable(inputs));
    const CalculatorInputs& common = description.InputsIn(inputs);
    if (HasDesignChecks(common.Checks))
        search.Columns = ColumnSet::Extended;
    // This comes after the design checks' choice because WithYieldColumn starts from the set
    // chosen so far: with both in use, the yield is added to Extended.
    if (EstimatesYield(common.Yield)) {
        search.Columns = WithYieldColumn(search.Columns);
        search.Builds = description.Builds(inputs);
    }
    return search;
}

int CalculatorPage::InputsHeightFor(int width) const
{
    // The scroll area exists only once the tab has been laid out; until then the size hint stands
    // in.
    const auto* inputs = findChild<const InputsScrollArea*>();
    return inputs != nullptr ? inputs->HeightFor(width) : sizeHint().height();
}

void CalculatorPage::ShowArrangement(bool r3InUse)
{
    // With nothing selected the diagram keeps its last picture, while the rows below are still
    // updated.
    if (const auto arrangement = arrangements_->Selected())
        diagram_->ShowDiagram(*arrangement);
    fixedValues_->EnableR3(r3InUse);
    fixedValues_->EnableRowByFixedBox(0);
    fixedValues_->EnableRowByFixedBox(1);
}

}  // namespace zarvell
