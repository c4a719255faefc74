/*
 * Builds the tab for a regulator's feedback divider and reads its inputs back. The fields are made
 * first, then MakeGroups and MakeStrip place them while the arguments of LayOutCalculatorTab are
 * evaluated, and the tab order and signals follow. The voltage and reference groups go to the
 * layout as a single GroupPair, which keeps them equally wide. Picking a known device copies its
 * reference figures into four ordinary fields, and nothing here locks them afterwards.
 */
#include "app/pages/psu_page.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "app/fields/numeric_field.h"
#include "app/fields/stored_widgets.h"
#include "app/pages/arrangement_buttons.h"
#include "app/pages/calculate_keys.h"
#include "app/pages/calculator_tab_layout.h"
#include "app/pages/design_checks_group.h"
#include "app/pages/fixed_values_group.h"
#include "app/pages/tab_flow_layout.h"
#include "app/pages/unit_label.h"
#include "app/pages/yield_group.h"
#include "calc/known_devices.h"
#include "calculators/psu_description.h"

namespace zarvell {
namespace {

// Hands back two things: the group as the result, and its empty grid through the reference, for
// the caller to add rows to. The group owns the grid.
QGroupBox* MakeGroup(const QString& title, QWidget* parent, QGridLayout*& grid)
{
    auto* group = new QGroupBox(title, parent);
    grid = new QGridLayout(group);
    grid->setAlignment(Qt::AlignTop);
    return group;
}

// The voltage and reference groups stand side by side as one pair, on whichever row the
// tab puts them: the same width and height, their rows starting at the same height. The
// width is matched whenever their contents ask anew (once styled, at a font change).
class GroupPair final : public QWidget {
public:
    GroupPair(QGroupBox* first, QGroupBox* second, QWidget* parent) : QWidget(parent), first_(first), second_(second)
    {
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(TabPartSpacing(*this).width());
        row->addWidget(first);
        row->addWidget(second);
        MatchWidths();
    }

protected:
    bool event(QEvent* event) override
    {
        // A LayoutRequest comes when the contents' hints change, a Polish when the style is
        // applied. Setting an unchanged minimum width does nothing in Qt, so the matching settles
        // and does not keep asking for new layouts.
        if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Polish)
            MatchWidths();
        return QWidget::event(event);
    }

private:
    void MatchWidths()
    {
        // Unpolished widgets can give hints that miss the style sheet's fonts and padding, and the
        // constructor measures before the pair is shown.
        first_->ensurePolished();
        second_->ensurePolished();
        // A group's title can be wider than its rows: its least width says so.
        const auto wanted = [](const QGroupBox* box) {
            return std::max(box->sizeHint().width(), box->minimumSizeHint().width());
        };
        // With one group's rows asking 240 but its title 310, and the other group asking 280, both
        // get 310. The hints leave out the minimum set here, so the pair can also narrow again.
        const int width = std::max(wanted(first_), wanted(second_));
        first_->setMinimumWidth(width);
        second_->setMinimumWidth(width);
    }

    QGroupBox* first_;
    QGroupBox* second_;
};

}  // namespace

PsuPage::PsuPage(const NumberSeparators& separators, QWidget* parent)
    : CalculatorPage(PsuDescription, separators, parent),
      voutMaxField_(MakeField("vout-max")),
      voutMinField_(MakeField("vout-min")),
      idivMaxField_(MakeField("idiv-max")),
      idivMinField_(MakeField("idiv-min")),
      vrefMaxField_(MakeField("vref-max")),
      vrefMinField_(MakeField("vref-min")),
      irefMaxField_(MakeField("iref-max")),
      irefMinField_(MakeField("iref-min")),
      showPonderingsBox_(MakeCheckBox("show-ponderings")),
      knownDevices_(new QComboBox(this))
{
    // The list is made directly, not by MakeField or MakeCheckBox, so it is given its object name
    // here.
    knownDevices_->setObjectName(ObjectName(PsuControls.KnownDevice));
    // Items follow the table's order, so a position in the list is also an index into
    // KnownDevices. FillReferenceFromDevice relies on it: sorting the list or adding a heading
    // would pick the wrong device.
    for (const KnownDevice& device : KnownDevices)
        knownDevices_->addItem(QString::fromUtf8(device.Name.data(), static_cast<qsizetype>(device.Name.size())));
    // Shows the default device without filling the reference fields, since a change from code does
    // not send activated.
    knownDevices_->setCurrentIndex(DefaultKnownDevice);
    LayOutCalculatorTab(this, QString::fromUtf8(PsuDescription.Title.data()), Diagram(), Arrangements(), MakeGroups(),
                        MakeStrip(), Yield(), DesignChecks());
    AddCalculateKeys(this, CalculateButton());
    // The keyboard visits the strip and the arrangement buttons between the voltage and reference
    // fields, though those two groups stand side by side.
    ChainTabOrder({{voutMaxField_, voutMinField_, idivMaxField_, idivMinField_},
                   {CalculateButton(), showPonderingsBox_, knownDevices_},
                   Arrangements()->TabChain(),
                   {vrefMaxField_, vrefMinField_, irefMaxField_, irefMinField_},
                   FixedValues()->TabChain(),
                   Yield()->TabChain(),
                   DesignChecks()->TabChain()});

    // Also sent when the same entry is chosen again, which puts a device's figures back after they
    // were edited.
    connect(knownDevices_, &QComboBox::activated, this, &PsuPage::FillReferenceFromDevice);
}

PsuInputs PsuPage::Inputs() const { return ReadInputs().Psu; }

void PsuPage::UpdateControls()
{
    ShowArrangement(!Arrangements()->IsSelected(ArrangementKind::R2));
}

std::vector<QWidget*> PsuPage::MakeGroups()
{
    QGridLayout* voltage = nullptr;
    QGroupBox* voltageGroup = MakeGroup(QStringLiteral("Voltage spec (output voltage must be positive):"), this, voltage);
    AddFieldRow(voltage, 0, QStringLiteral("Output voltage (max):"), voutMaxField_, QStringLiteral("V"));
    AddFieldRow(voltage, 1, QStringLiteral("Output voltage (min):"), voutMinField_, QStringLiteral("V"));
    AddFieldRow(voltage, 2, QStringLiteral("Divider current (max):"), idivMaxField_, QStringLiteral("uA"));
    AddFieldRow(voltage, 3, QStringLiteral("Divider current (min):"), idivMinField_, QStringLiteral("uA"));
    QGridLayout* reference = nullptr;
    QGroupBox* referenceGroup = MakeGroup(QStringLiteral("Reference spec (ref voltage must be positive):"), this, reference);
    AddFieldRow(reference, 0, QStringLiteral("Ref voltage (max):"), vrefMaxField_, QStringLiteral("V"));
    AddFieldRow(reference, 1, QStringLiteral("Ref voltage (min):"), vrefMinField_, QStringLiteral("V"));
    AddFieldRow(reference, 2, QStringLiteral("Ref current (max):"), irefMaxField_, QStringLiteral("uA"));
    AddFieldRow(reference, 3, QStringLiteral("Ref current (min):"), irefMinField_, QStringLiteral("uA"));
    return {new GroupPair(voltageGroup, referenceGroup, this), FixedValues()};
}

QGroupBox* PsuPage::MakeStrip()
{
    const CalculatorStrip strip = MakeCalculatorStrip(QString::fromUtf8(PsuDescription.StripTitle.data()), this);
    strip.Row->addWidget(CalculateButton());
    strip.Row->addSpacing(strip.Row->spacing() * 4);
    strip.Row->addWidget(showPonderingsBox_);
    strip.Row->addStretch();
    auto* devicesLabel = new QLabel(QStringLiteral("Known devices:"), this);
    devicesLabel->setBuddy(knownDevices_);
    strip.Row->addWidget(devicesLabel);
    strip.Row->addWidget(knownDevices_);
    return strip.Box;
}

// Only the user's choice lands here (the list's activation, not a change of its current
// item from code), and it writes the four reference fields and nothing else.
void PsuPage::FillReferenceFromDevice()
{
    // The index is -1 when nothing is selected, which must be ruled out before the cast to an
    // unsigned type.
    const int position = knownDevices_->currentIndex();
    if (position < 0 || position >= static_cast<int>(KnownDevices.size()))
        return;
    const KnownDevice& device = KnownDevices[static_cast<std::size_t>(position)];
    vrefMaxField_->SetValue(device.VrefMax);
    vrefMinField_->SetValue(device.VrefMin);
    // Already in microamps, the unit these fields show, so nothing is scaled.
    irefMaxField_->SetValue(device.IrefMaxUA);
    irefMinField_->SetValue(device.IrefMinUA);
}

}  // namespace zarvell
