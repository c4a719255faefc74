/*
 * Checks that what the window saves on closing can be read back by both readers of the settings
 * file. Both tests walk StoredProperties, the table that names each stored control and its kind,
 * and change the controls through it. One test compares the inputs the pages gave with those
 * ReadSettingsInputs finds; the other compares the controls of the old window with those of a new
 * one. The values shown must be captured before the window closes.
 */
#include <string>
#include <vector>

#include <QComboBox>
#include <QTabWidget>

#include "app/pages/divider_page.h"
#include "app/pages/psu_page.h"
#include "app/pages/value_page.h"
#include "app/window/stored_controls.h"
#include "cli/cli_run.h"
#include "calculators/stored_properties.h"
#include "window_fixture.h"

namespace zarvell::testing {
namespace {

// Every stored control goes through the settings file: the window closes with each one
// changed, and zarvell-cli's reader and the next window must both find what it showed.
class StoredRoundTrip : public WindowTest {
protected:
    // Numbers with more decimals than any field keeps, each box toggled, each column left
    // on the last of its buttons in the file's order, another device, tab and list (ending
    // in a line break, as a list file does).
    void ChangeEveryControl() const
    {
        // The row number goes into the numeric values, so two fields under the same rule get
        // different numbers and a mix-up of keys would show. Row 3 gives 13.123456789 under
        // FixedTol and 3000.123456789 otherwise.
        int row = 0;
        for (const StoredProperty& property : StoredProperties)
            ChangeControl(property, ++row);
    }

    // Asks the pages for their inputs, so the comparison starts from what a calculation would be
    // given and not from the raw numbers set above.
    [[nodiscard]] StoredInputs PagesInputs() const
    {
        return {Find<DividerPage>("tsDiv")->Inputs(), Find<PsuPage>("TabSheet1")->Inputs(),
                Find<ValuePage>("tsResValue")->Inputs(), Find<CalculatorPage>("tsGain")->ReadInputs().Gain,
                MemoText(*Memo("mResistors")).toStdString()};
    }

    [[nodiscard]] std::vector<StoredValue> StoredValues() const
    {
        // Filled in table order, so index i here belongs to StoredProperties[i].
        std::vector<StoredValue> values;
        for (const StoredProperty& property : StoredProperties)
            values.push_back(StoredValueOf(*Form, property));
        return values;
    }

private:
    void ChangeControl(const StoredProperty& property, int row) const
    {
        const std::string name = property.ObjectName();
        switch (property.Control) {
        case StoredControlKind::NumericField:
            Field(name)->SetValue(property.Rule == NumericRule::FixedTol ? 10.0 + row + 0.123456789
                                                                         : 1000.0 * row + 0.123456789);
            break;
        case StoredControlKind::CheckBox:
            Button(name)->setChecked(!Button(name)->isChecked());
            break;
        case StoredControlKind::RadioButton:
            // A real click sends the button's signals. Within a group each click releases the
            // button before it, so the last one in the table stays checked.
            Click(name);
            break;
        case StoredControlKind::ComboBox:
            Find<QComboBox>(name)->setCurrentIndex(2);
            break;
        case StoredControlKind::TabPages:
            Find<QTabWidget>(name)->setCurrentIndex(2);
            break;
        case StoredControlKind::Memo:
            Memo(name)->setPlainText(QStringLiteral("begin\n4700,1\n 10000 , 5\nend\n"));
            break;
        }
    }
};

TEST_F(StoredRoundTrip, CliReadsBackEveryInputThePagesShowed)
{
    ChangeEveryControl();
    StoredInputs shown = PagesInputs();
    Form->close();
    StoredInputs read = ReadSettingsInputs(SettingsPath().toStdString());

    // Default inputs, for the inequality checks below: a value that was never changed would agree
    // with the file even if it had not been saved.
    StoredInputs start;
    for (const StoredProperty& property : StoredProperties) {
        SCOPED_TRACE(property.Key());
        const StoredTarget& target = property.Target;
        // The target's first accessor that is set picks the comparison. A property with none of
        // the four is passed over here.
        if (target.Number != nullptr) {
            EXPECT_EQ(target.Number(read), target.Number(shown));
            EXPECT_NE(target.Number(read), target.Number(start));
        } else if (target.Truth != nullptr) {
            EXPECT_EQ(target.Truth(read), target.Truth(shown));
            EXPECT_NE(target.Truth(read), target.Truth(start));
        } else if (target.Selection != nullptr) {
            EXPECT_EQ(target.Selection(read), target.Selection(shown));
            EXPECT_NE(target.Selection(read), target.Selection(start));
        } else if (target.Text != nullptr) {
            EXPECT_EQ(target.Text(read), target.Text(shown));
        }
    }
}

TEST_F(StoredRoundTrip, NextWindowRestoresEveryStoredControl)
{
    ChangeEveryControl();
    const std::vector<StoredValue> closedWith = StoredValues();
    Form->close();
    // The first window is destroyed before the second opens, so the restored values have to come
    // from the file.
    Form.reset();
    OpenWindow({".", ","});

    const std::vector<StoredValue> restored = StoredValues();
    for (std::size_t i = 0; i < StoredProperties.size(); ++i)
        EXPECT_TRUE(restored[i] == closedWith[i]) << StoredProperties[i].Key();
}

}  // namespace
}  // namespace zarvell::testing
