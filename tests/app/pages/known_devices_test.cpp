/*
 * Tests that choosing a known device in the PSU tab's list copies its reference voltage and
 * current limits into four fields and leaves the other numeric fields and the results alone. The
 * parametrised test compares the fields after the choice with a snapshot taken before it, in which
 * the four expected values were replaced. Two further tests pin one device's numbers and show that
 * setting the list's index from code writes nothing.
 */
#include <map>
#include <string>

#include <gtest/gtest.h>

#include <QComboBox>

#include "calc/known_devices.h"
#include "window_fixture.h"

namespace zarvell::testing {
namespace {

const char* const ReferenceFields[] = {"rcePSU_RV_Max", "rcePSU_RV_Min", "rcePSU_RI_Max", "rcePSU_RI_Min"};

class KnownDeviceChoice : public WindowTest, public ::testing::WithParamInterface<int> {
protected:
    // Keyed by object name, so two fields of the same name would count as one.
    [[nodiscard]] std::map<std::string, double> AllFieldValues() const
    {
        std::map<std::string, double> values;
        for (const NumericField* field : Form->findChildren<NumericField*>())
            values[field->objectName().toStdString()] = field->Value();
        return values;
    }
};

TEST_P(KnownDeviceChoice, WritesExactlyTheFourReferenceFields)
{
    // The parameter is an index into both KnownDevices and the combo box, so the two must keep the
    // same order.
    const KnownDevice& device = KnownDevices[static_cast<std::size_t>(GetParam())];
    // Without this, a device whose minimum current is 0 would leave the field looking untouched,
    // and a missed write would pass.
    Field("rcePSU_RI_Min")->SetValue(-7);
    std::map<std::string, double> expected = AllFieldValues();
    expected["rcePSU_RV_Max"] = device.VrefMax;
    expected["rcePSU_RV_Min"] = device.VrefMin;
    expected["rcePSU_RI_Max"] = device.IrefMaxUA;
    expected["rcePSU_RI_Min"] = device.IrefMinUA;
    Memo("mResults")->setPlainText(QStringLiteral("earlier results"));

    Choose("cobPSUChips", GetParam());

    EXPECT_EQ(AllFieldValues(), expected);
    EXPECT_EQ(Find<QComboBox>("cobPSUChips")->currentIndex(), GetParam());
    EXPECT_EQ(MemoText(*Memo("mResults")), "earlier results");
}

INSTANTIATE_TEST_SUITE_P(EachDevice, KnownDeviceChoice, ::testing::Range(0, static_cast<int>(KnownDevices.size())),
                         [](const auto& info) { return RowName(std::string(KnownDevices[info.param].Name)); });

TEST_F(WindowTest, LM2597At25CGivesItsFourValues)
{
    Choose("cobPSUChips", 4);
    EXPECT_EQ(Field("rcePSU_RV_Max")->Value(), 1.267);
    EXPECT_EQ(Field("rcePSU_RV_Min")->Value(), 1.193);
    EXPECT_EQ(Field("rcePSU_RI_Max")->Value(), 0.05);
    EXPECT_EQ(Field("rcePSU_RI_Min")->Value(), 0.0);
    // A value of 0 is shown as an empty field.
    EXPECT_EQ(Field("rcePSU_RI_Min")->text(), "");
}

TEST_F(WindowTest, ChoosingFromCodeWritesNothing)
{
    // setCurrentIndex does not emit activated, the signal QComboBox keeps for a user's choice.
    Find<QComboBox>("cobPSUChips")->setCurrentIndex(0);
    // at() throws for a name the map lacks, so a field added to ReferenceFields needs its text
    // here.
    for (const char* name : ReferenceFields)
        EXPECT_EQ(Field(name)->text(), (std::map<std::string, QString>{{"rcePSU_RV_Max", "2.52"},
                                                                       {"rcePSU_RV_Min", "2.48"},
                                                                       {"rcePSU_RI_Max", "3"},
                                                                       {"rcePSU_RI_Min", ""}}
                                            .at(name)));
}

}  // namespace
}  // namespace zarvell::testing
