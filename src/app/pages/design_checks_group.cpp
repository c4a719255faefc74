#include "app/pages/design_checks_group.h"

#include <QGridLayout>
#include <QLabel>

#include "app/fields/numeric_field.h"
#include "app/pages/unit_label.h"
#include "app/window/stored_widgets.h"

namespace zarvell {
namespace {

const TemperatureDrift NoDrift;

const QString TemperatureFlag = QStringLiteral("The lowest temperature is above the highest");

// "label:" at column, its field and unit beside it, in one row of the grid.
void AddPair(QGridLayout* grid, int row, int column, const QString& label, NumericField* field, const QString& unit)
{
    auto* caption = new QLabel(label, field->parentWidget());
    caption->setBuddy(field);
    grid->addWidget(caption, row, column);
    grid->addWidget(field, row, column + 1);
    grid->addWidget(MakeUnitLabel(unit, field->parentWidget()), row, column + 2);
}

}  // namespace

// Three rows, as the "Fixed Values" group beside it has, so the tab grows no taller.
DesignChecksGroup::DesignChecksGroup(const StoredProperty* voltage, const StoredDesignChecks& stored,
                                     const NumberSeparators& separators, QWidget* parent)
    : QGroupBox(QStringLiteral("Design checks"), parent),
      maxPower_(MakeStoredField(stored.MaxPower, 0.0, separators, this)),
      tcr_(MakeStoredField(stored.Tcr, NoDrift.TcrPpm, separators, this)),
      tempMin_(MakeStoredField(stored.TempMin, NoDrift.TempMin, separators, this)),
      tempMax_(MakeStoredField(stored.TempMax, NoDrift.TempMax, separators, this))
{
    auto* grid = new QGridLayout(this);
    if (voltage != nullptr) {
        voltage_ = MakeStoredField(*voltage, 0.0, separators, this);
        voltage_->setToolTip(QStringLiteral("The voltage across the resistors, for their worst-case power; "
                                            "empty or 0 for none"));
        AddPair(grid, 0, 0, QStringLiteral("Voltage:"), voltage_, QStringLiteral("V"));
    }
    const int powerColumn = voltage != nullptr ? 3 : 0;
    maxPower_->setToolTip(QStringLiteral("Drop combinations in which a resistor may dissipate more, at the worst "
                                         "corner of the tolerances; empty or 0 for no limit"));
    AddPair(grid, 0, powerColumn, QStringLiteral("Max power:"), maxPower_, QStringLiteral("W"));
    tcr_->setToolTip(QStringLiteral("Every tolerance widens by TCR × the larger distance of the temperatures "
                                    "from 25 °C, each resistor drifting on its own"));
    AddPair(grid, 1, 0, QStringLiteral("TCR:"), tcr_, QStringLiteral("ppm/K"));
    AddPair(grid, 2, 0, QStringLiteral("Temp. min:"), tempMin_, QStringLiteral("°C"));
    AddPair(grid, 2, 3, QStringLiteral("max:"), tempMax_, QStringLiteral("°C"));
    grid->setColumnStretch(6, 1);
    connect(tempMin_, &QLineEdit::textChanged, this, &DesignChecksGroup::FlagTemperatures);
    connect(tempMax_, &QLineEdit::textChanged, this, &DesignChecksGroup::FlagTemperatures);
}

double DesignChecksGroup::Voltage() const { return voltage_ != nullptr ? voltage_->Value() : 0.0; }

double DesignChecksGroup::MaxPower() const { return maxPower_->Value(); }

TemperatureDrift DesignChecksGroup::Drift() const { return {tcr_->Value(), tempMin_->Value(), tempMax_->Value()}; }

bool DesignChecksGroup::TemperaturesFlagged() const { return tempMin_->Value() > tempMax_->Value(); }

std::vector<QWidget*> DesignChecksGroup::TabChain() const
{
    std::vector<QWidget*> chain;
    if (voltage_ != nullptr)
        chain.push_back(voltage_);
    chain.insert(chain.end(), {maxPower_, tcr_, tempMin_, tempMax_});
    return chain;
}

// The search still runs, with the drift of the farther end from 25 °C; the flag asks the
// user to look again.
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
