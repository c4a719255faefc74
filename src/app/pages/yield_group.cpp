/*
 * Makes a group's controls from the page's field descriptions and arranges them in a grid, one or
 * two to a row. The constructor makes them once and measures both shapes; SetColumns later only
 * moves the same widgets. A change in any control runs EnableUniform, which reads the page's
 * inputs afresh.
 */
#include "app/pages/yield_group.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>

#include "app/fields/numeric_field.h"
#include "app/pages/calculator_page.h"
#include "calc/yield_settings.h"
#include "calculators/yield_fields.h"

namespace zarvell {
namespace {

// Between the two columns of controls, as between the tab's groups.
constexpr int ColumnGapFactor = 2;

QString Utf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

YieldGroup::YieldGroup(CalculatorPage& page, QWidget* parent)
    : QGroupBox(Utf8(YieldTitle), parent), page_(page), grid_(new QGridLayout(this))
{
    grid_->setAlignment(Qt::AlignTop);
    for (const FieldDescription& field : page.Description().Fields) {
        if (field.Group != YieldTitle)
            continue;
        Control control{nullptr, nullptr};
        if (field.Kind == FieldKind::Flag) {
            QCheckBox* box = page.MakeCheckBox(field, this);
            connect(box, &QCheckBox::toggled, this, &YieldGroup::EnableUniform);
            // uniform_ stays null when the description has no such flag, which EnableUniform
            // allows for.
            if (field.Name == YieldUniformName)
                uniform_ = box;
            control.Widget = box;
        } else {
            NumericField* number = page.MakeField(field, this);
            // A share in per cent is short: the field need not be as wide as a resistance's.
            number->setMaximumWidth(number->sizeHint().width() * 3 / 5);
            connect(number, &QLineEdit::textChanged, this, &YieldGroup::EnableUniform);
            control = {number, new QLabel(Utf8(field.Caption), this)};
            control.Caption->setBuddy(number);
        }
        control.Widget->setToolTip(Utf8(field.ToolTip));
        controls_.push_back(control);
    }
    // Two columns come last, so the group is left in the shape that columns_ starts with.
    for (int columns : {1, 2}) {
        Arrange(columns);
        shapes_[static_cast<std::size_t>(columns - 1)] = sizeHint();
    }
    // No signal has reported the starting values, so the first state is set here.
    EnableUniform();
}

std::vector<QWidget*> YieldGroup::TabChain() const
{
    std::vector<QWidget*> chain;
    for (const Control& control : controls_)
        chain.push_back(control.Widget);
    return chain;
}

QSize YieldGroup::SizeHintIn(int columns) const { return shapes_[columns == 2 ? 1 : 0]; }

void YieldGroup::SetColumns(int columns)
{
    if (columns != columns_)
        Arrange(columns);
}

void YieldGroup::Arrange(int columns)
{
    columns_ = columns;
    // removeWidget takes a widget out of the grid without deleting it; it stays a child of the
    // group.
    for (const Control& control : controls_) {
        grid_->removeWidget(control.Widget);
        if (control.Caption != nullptr)
            grid_->removeWidget(control.Caption);
    }
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        const Control& control = controls_[i];
        const int index = static_cast<int>(i);
        const int row = index / columns;
        // Each control has three grid columns: caption, field and gap. In two columns, index 3
        // goes to row 1 with its caption in grid column 3 and its field in 4; in one column, to
        // row 3, grid columns 0 and 1.
        const int column = index % columns * 3;
        if (control.Caption == nullptr) {
            grid_->addWidget(control.Widget, row, column, 1, 2);
        } else {
            grid_->addWidget(control.Caption, row, column);
            grid_->addWidget(control.Widget, row, column + 1);
        }
    }
    // A minimum width outlasts the widgets in its column, so one column has to set it back to 0.
    grid_->setColumnMinimumWidth(2, columns > 1 ? grid_->horizontalSpacing() * ColumnGapFactor : 0);
    grid_->invalidate();
}

void YieldGroup::EnableUniform()
{
    if (uniform_ != nullptr)
        uniform_->setEnabled(EstimatesYield(page_.Description().InputsIn(page_.ReadInputs()).Yield));
}

}  // namespace zarvell
