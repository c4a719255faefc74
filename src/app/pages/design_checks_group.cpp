#include "app/pages/design_checks_group.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>

#include "app/fields/numeric_field.h"
#include "app/pages/calculator_page.h"
#include "app/pages/unit_label.h"
#include "calculators/design_check_fields.h"

namespace zarvell {
namespace {

// Between the two columns of fields, as between the tab's groups.
constexpr int ColumnGapFactor = 2;

const QString TemperatureFlag = QStringLiteral("Min temperature is higher than max: Calculate stops there");

QString Utf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

// One column beside the tab's groups and its strip, or two below them on a narrower tab;
// with the units in the labels, narrow enough for the widest tab to fit a laptop's screen.
DesignChecksGroup::DesignChecksGroup(CalculatorPage& page, QWidget* parent)
    : QGroupBox(Utf8(DesignChecksTitle), parent), grid_(new QGridLayout(this))
{
    QGridLayout* grid = grid_;
    grid->setAlignment(Qt::AlignTop);
    int row = 0;
    for (const FieldDescription& field : page.Description().Fields) {
        if (field.Group != DesignChecksTitle)
            continue;
        if (field.Kind == FieldKind::Flag) {
            QCheckBox* box = page.MakeCheckBox(field, this);
            // A word a line, no wider than the arrangement buttons it stands under.
            box->setText(box->text().replace(' ', '\n'));
            box->setToolTip(Utf8(field.ToolTip));
            boxes_.push_back(box);
            continue;
        }
        NumericField* widget = page.MakeField(field, this);
        if (!field.ToolTip.empty())
            widget->setToolTip(Utf8(field.ToolTip));
        AddFieldRow(grid, row, Utf8(field.Caption), widget);
        captions_.push_back(qobject_cast<QLabel*>(grid->itemAtPosition(row++, 0)->widget()));
        fields_.push_back(widget);
        if (field.Name == SharedDesignChecks[2].Name)
            tempMin_ = widget;
        if (field.Name == SharedDesignChecks[3].Name)
            tempMax_ = widget;
    }
    // Their numbers are short: the fields need not be as wide as a resistance's.
    for (QWidget* field : fields_)
        field->setMaximumWidth(field->sizeHint().width() * 3 / 5);
    grid->setHorizontalSpacing(grid->horizontalSpacing() / 2);
    for (int columns : {2, 1}) {
        Arrange(columns);
        shapes_[static_cast<std::size_t>(columns - 1)] = sizeHint();
    }
    connect(tempMin_, &QLineEdit::textChanged, this, &DesignChecksGroup::FlagTemperatures);
    connect(tempMax_, &QLineEdit::textChanged, this, &DesignChecksGroup::FlagTemperatures);
}

QSize DesignChecksGroup::SizeHintIn(int columns) const { return shapes_[columns == 2 ? 1 : 0]; }

void DesignChecksGroup::SetColumns(int columns)
{
    if (columns != columns_)
        Arrange(columns);
}

void DesignChecksGroup::Arrange(int columns)
{
    columns_ = columns;
    const int perColumn = (static_cast<int>(fields_.size()) + columns - 1) / columns;
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        grid_->removeWidget(captions_[i]);
        grid_->removeWidget(fields_[i]);
    }
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        const int index = static_cast<int>(i);
        const int column = index / perColumn * 3;
        grid_->addWidget(captions_[i], index % perColumn, column);
        grid_->addWidget(fields_[i], index % perColumn, column + 1);
    }
    grid_->setColumnMinimumWidth(2, columns > 1 ? grid_->horizontalSpacing() * ColumnGapFactor * 2 : 0);
    grid_->invalidate();
}

bool DesignChecksGroup::TemperaturesFlagged() const { return tempMin_->Value() > tempMax_->Value(); }

std::vector<QWidget*> DesignChecksGroup::TabChain() const
{
    std::vector<QWidget*> chain(fields_.begin(), fields_.end());
    chain.insert(chain.end(), boxes_.begin(), boxes_.end());
    return chain;
}

// Calculate stops with the core's message while the range is upside down; the flag says
// so before it is pressed.
void DesignChecksGroup::FlagTemperatures()
{
    const bool flagged = TemperaturesFlagged();
    for (NumericField* field : {tempMin_, tempMax_}) {
        QPalette colours = palette();
        if (flagged)
            colours.setColor(QPalette::Text, Qt::red);
        field->setPalette(colours);
        field->setToolTip(flagged ? TemperatureFlag : QString());
    }
}

}  // namespace zarvell
