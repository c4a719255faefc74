/*
 * Builds a complete calculator tab from a description alone. The constructor makes the strip, then
 * one group box for each title OwnGroups finds, hands them to the shared tab layout, and finally
 * sets up the Enter key and the Tab order. MakeStrip and MakeGroup append each control to a chain
 * as they create it, so both the placing and the Tab order follow the order of the description's
 * Fields.
 */
#include "app/pages/described_page.h"

#include <algorithm>

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>

#include "app/fields/numeric_field.h"
#include "app/pages/arrangement_buttons.h"
#include "app/pages/calculate_keys.h"
#include "app/pages/calculator_tab_layout.h"
#include "app/pages/design_checks_group.h"
#include "app/pages/fixed_values_group.h"
#include "app/pages/unit_label.h"
#include "app/pages/yield_group.h"
#include "calculators/design_check_fields.h"
#include "calculators/yield_fields.h"

namespace zarvell {
namespace {

QString Utf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The groups of the tab's own fields, in the order their first fields come: not the
// strip's, the fixed rows', the yield's or the design checks'.
std::vector<std::string_view> OwnGroups(const CalculatorDescription& description)
{
    std::vector<std::string_view> groups;
    for (const FieldDescription& field : description.Fields) {
        const std::string_view group = field.Group;
        // Titles that other parts of the tab show are skipped, as are repeats: fields grouped A,
        // B, A give A, B. The --fix test looks at the field and not its title, so a group is left
        // out only if all its fields are fixed-row ones.
        if (group == description.StripTitle || group == YieldTitle || group == DesignChecksTitle ||
            field.CliOption == "--fix" || std::find(groups.begin(), groups.end(), group) != groups.end())
            continue;
        groups.push_back(group);
    }
    return groups;
}

}  // namespace

DescribedPage::DescribedPage(const CalculatorDescription& description, const NumberSeparators& separators,
                             QWidget* parent)
    : CalculatorPage(description, separators, parent)
{
    std::vector<QWidget*> stripChain;
    QGroupBox* strip = MakeStrip(stripChain);
    std::vector<QWidget*> groups;
    std::vector<QWidget*> groupsChain;
    for (const std::string_view title : OwnGroups(description))
        groups.push_back(MakeGroup(title, groupsChain));
    // The fixed values stand last among the groups, and their own chain follows groupsChain below
    // to match.
    groups.push_back(FixedValues());
    LayOutCalculatorTab(this, Utf8(description.Title), Diagram(), Arrangements(), groups, strip, Yield(),
                        DesignChecks());
    AddCalculateKeys(this, CalculateButton());
    // This has to follow the calls that fill the chains, which are empty until the strip and
    // groups are made.
    ChainTabOrder({stripChain, Arrangements()->TabChain(), groupsChain, FixedValues()->TabChain(),
                   Yield()->TabChain(), DesignChecks()->TabChain()});
}

QGroupBox* DescribedPage::MakeStrip(std::vector<QWidget*>& chain)
{
    const CalculatorStrip strip = MakeCalculatorStrip(Utf8(Description().StripTitle), this);
    strip.Row->addWidget(CalculateButton());
    for (const FieldDescription& field : Description().Fields) {
        if (field.Group != Description().StripTitle)
            continue;
        if (field.Kind == FieldKind::Flag) {
            QCheckBox* box = MakeCheckBox(field.Name, strip.Box);
            strip.Row->addWidget(box);
            chain.push_back(box);
            continue;
        }
        // MakeField looks the field up again by name and takes the first match, so names must be
        // unique within a description.
        NumericField* widget = MakeField(field.Name, strip.Box);
        AddStripField(strip.Row, Utf8(field.Caption), widget);
        chain.push_back(widget);
    }
    // The button is first in the row but last in the chain, so Tab goes through the strip's fields
    // before reaching it.
    chain.push_back(CalculateButton());
    strip.Row->addStretch();
    return strip.Box;
}

QGroupBox* DescribedPage::MakeGroup(std::string_view title, std::vector<QWidget*>& chain)
{
    auto* group = new QGroupBox(Utf8(title), this);
    auto* grid = new QGridLayout(group);
    grid->setAlignment(Qt::AlignTop);
    int row = 0;
    for (const FieldDescription& field : Description().Fields) {
        if (field.Group != title)
            continue;
        if (field.Kind == FieldKind::Flag) {
            QCheckBox* box = MakeCheckBox(field.Name, group);
            box->setToolTip(Utf8(field.ToolTip));
            // A flag carries its caption itself, so its box spans columns 0 to 2; row advances
            // once per field of either kind.
            grid->addWidget(box, row++, 0, 1, 3);
            chain.push_back(box);
            continue;
        }
        NumericField* widget = MakeField(field.Name, group);
        widget->setToolTip(Utf8(field.ToolTip));
        AddFieldRow(grid, row++, Utf8(field.Caption), widget, Utf8(field.Unit));
        chain.push_back(widget);
    }
    return group;
}

void DescribedPage::UpdateControls()
{
    const auto arrangement = Arrangements()->Selected();
    // With no arrangement selected the left side is false, so the empty optional is not read and
    // R3 counts as unused.
    ShowArrangement(arrangement && UsesThreeResistors(*arrangement));
}

}  // namespace zarvell
