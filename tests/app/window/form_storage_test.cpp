/*
 * Checks that the window writes its placement, inputs and resistor list to an INI file and takes
 * them up again at the next start. Restart plays a whole cycle of closing, destroying and opening,
 * after which a test looks at the new window or reads the file through SavedFile. Other tests put
 * a file of their own in place with WriteFile while no window exists. Platform lives on from one
 * window to the next, so its error count adds up over restarts.
 */
#include <QFile>
#include <QScreen>
#include <QTabWidget>

#include "app/pages/diagram_view.h"
#include "library/builtin_list.h"
#include "settings/ini_file.h"
#include "support/scoped_umask.h"
#include "window_fixture.h"

namespace zarvell::testing {
namespace {

class FormStorageTest : public WindowTest {
protected:
    // Closing saves the settings, and the old window is destroyed before the new one is built and
    // reads them. The separators apply to the new window alone.
    void Restart(const NumberSeparators& separators = {".", ","})
    {
        Form->close();
        Form.reset();
        OpenWindow(separators);
    }

    [[nodiscard]] IniFile SavedFile() const
    {
        // A function that returns a value cannot use ASSERT_TRUE, so a file that does not open is
        // only noted here and the test goes on.
        QFile file(SettingsPath());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return IniFile::Parse(file.readAll().toStdString());
    }

    void WriteFile(const QByteArray& text) const
    {
        QFile file(SettingsPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    // Pages are told apart by object name, the form in which the file stores them too, and not by
    // position.
    [[nodiscard]] QString ActivePage() const { return Find<QTabWidget>("PageControl1")->currentWidget()->objectName(); }
};

TEST_F(FormStorageTest, FirstCloseWritesPlacementPropertiesAndList)
{
    Form->close();
    const IniFile ini = SavedFile();
    const auto misc = ini.ReadSection("Misc");
    // The sum follows the blocks of the section: 0 to 7 placement, 8 Visible, 9 to 68 the 60
    // inputs, 69 to 72 the results view, 73 the splitter, 74 and 75 the board. That makes 76 keys,
    // and the fixed indexes below rest on this order.
    ASSERT_EQ(misc.size(), 8u + 1u + 60u + 4u + 1u + 2u);
    const std::vector<std::string> first = {"FormVersion", "Flags", "ShowCmd", "PixelsPerInch"};
    for (std::size_t i = 0; i < first.size(); ++i)
        EXPECT_EQ(misc[i].first, first[i]);
    EXPECT_EQ(misc[0].second, "1");
    EXPECT_EQ(misc[7].first, "NormPos");
    EXPECT_EQ(misc[8].first, "Visible");
    EXPECT_EQ(misc[8].second, "0");
    EXPECT_EQ(misc[9].first, "cbDiv_IR_Checked");
    EXPECT_EQ(misc[9].second, "True");
    EXPECT_EQ(misc[68].first, "rceRV_R3_T_Value");
    EXPECT_EQ(misc[69].first, "ResultsView");
    EXPECT_EQ(misc[69].second, "Text");
    EXPECT_EQ(misc[72].first, "ResultsHideEquivalentOrderings");
    EXPECT_EQ(misc[73].first, "ResultsSplitterSizes");
    // The board's keys come after every older one, empty while no board was named.
    EXPECT_EQ(misc[74], (std::pair<std::string, std::string>{"BoardValues", ""}));
    EXPECT_EQ(misc[75], (std::pair<std::string, std::string>{"BoardMaxNew", ""}));
    EXPECT_EQ(ini.ReadString("Misc", "rceDiv_Ratio_Value"), "0.5");
    EXPECT_EQ(ini.ReadString("Misc", "PageControl1_ActivePage"), "tsDiv");
    EXPECT_EQ(ini.ReadString("Misc", "cobPSUChips_ItemIndex"), "7");
    EXPECT_EQ(ini.ReadString("Misc.mResistors_Lines", "Count"), "1307");
    // A line holding a single space is kept as it is and not trimmed to nothing.
    EXPECT_EQ(ini.ReadString("Misc.mResistors_Lines", "Item12"), " ");
}

// The settings hold the user's list and work: readable by the user alone, whatever the umask.
TEST_F(FormStorageTest, TheSettingsFileStaysPrivate)
{
    // With this mask a file created in the ordinary way would get 0666 without 022, that is 0644,
    // so 0600 can only come from the program itself.
    const ScopedUmask umask(022);
    Form->close();
    EXPECT_EQ(FileMode(QFile::encodeName(SettingsPath()).constData()), 0600);
}

TEST_F(FormStorageTest, NextStartRestoresEveryKindOfInput)
{
    Click("rbDiv3RPS");
    // The box starts checked, as the first close shows by writing True, so this click clears it.
    Click("cbDiv_IR");
    Field("rceDiv_Ratio")->SetValue(0.123456);
    Click("cbPSU_R1_F");
    Field("rcePSU_RI_Min")->SetValue(-5);
    Find<QComboBox>("cobPSUChips")->setCurrentIndex(2);
    Click("rbRV_3RP");
    // Quotes, leading spaces and the last line end are what an INI reader is likely to strip, so
    // the list carries all three.
    Memo("mResistors")->setPlainText(QStringLiteral("begin\n\"quoted\"\n  100,1\n"));
    Find<QTabWidget>("PageControl1")->setCurrentIndex(1);
    Restart();

    EXPECT_EQ(ActivePage(), "TabSheet1");
    EXPECT_TRUE(Button("rbDiv3RPS")->isChecked());
    EXPECT_FALSE(Button("rbDiv2R")->isChecked());
    // From here on the test also looks at what depends on an input, such as the diagram and which
    // fields are usable. Restoring the inputs alone would leave these as they were at the start.
    EXPECT_EQ(Find<DiagramView>("Div_Image")->Shown(), ArrangementKind::R3PS);
    EXPECT_TRUE(Button("cbDiv_R3_F")->isEnabled());
    EXPECT_TRUE(Field("rceDiv_MinIR")->isEnabled());
    EXPECT_EQ(Field("rceDiv_Ratio")->Value(), 0.123456);
    EXPECT_TRUE(Field("rcePSU_R1")->isEnabled());
    EXPECT_FALSE(Field("rcePSU_R2")->isEnabled());
    EXPECT_EQ(Field("rcePSU_RI_Min")->Value(), -5);
    // Not touched by the test, so it shows that restoring the fields around it leaves its starting
    // value alone.
    EXPECT_EQ(Field("rcePSU_RV_Max")->Value(), 2.52);
    EXPECT_EQ(Find<QComboBox>("cobPSUChips")->currentIndex(), 2);
    EXPECT_EQ(Find<DiagramView>("RV_Image")->Shown(), ArrangementKind::R3P);
    // The empty last entry stands for the line end after "100,1".
    EXPECT_EQ(Lines("mResistors"), (std::vector<std::string>{"begin", "\"quoted\"", "  100,1", ""}));
}

// The place is one that fits the test screen (800 x 800 offscreen): a place off the
// screen is brought back onto it, which the placement tests check.
TEST_F(FormStorageTest, WindowComesBackWhereItWasLeft)
{
    Form->setGeometry(50, 60, 700, 600);
    Restart();
    EXPECT_EQ(Form->geometry(), QRect(50, 60, 700, 600));
    const QSize screen = Form->screen()->geometry().size();
    // The key carries the size of the screen, so the place is stored for that size in particular.
    const std::string sized = "NormPos(" + std::to_string(screen.width()) + "x" + std::to_string(screen.height()) + ")";
    Form->close();
    // The file holds the edges and not the size: right is 50 + 700 = 750 and bottom is 60 + 600 =
    // 660.
    EXPECT_EQ(SavedFile().ReadString("Misc", sized), "50,60,750,660");
}

TEST_F(FormStorageTest, EmptyListComesBackAsTheBuiltinList)
{
    Memo("mResistors")->clear();
    Form->close();
    // An empty list leaves no section behind, which is how the next start comes to fall back on
    // the built-in list.
    EXPECT_FALSE(SavedFile().SectionExists("Misc.mResistors_Lines"));
    Restart();
    EXPECT_EQ(MemoText(*Memo("mResistors")).toStdString(), BuiltinResistorList());
}

// A no-break space is no word separator: the line fails before the restart and after it.
TEST_F(FormStorageTest, TheListComesBackByteForByteWithNoBreakSpaces)
{
    // Qt's toPlainText turns no-break spaces into ordinary ones, so a list saved through it would
    // come back changed.
    const QString list = QStringLiteral("begin\n4700\u00a01\n\u00a0\nend\n");
    Memo("mResistors")->setPlainText(list);
    Calculate("btnDivCalc");
    ASSERT_EQ(Platform.Errors.size(), 1u);
    Restart();
    EXPECT_EQ(MemoText(*Memo("mResistors")).toUtf8(), list.toUtf8());
    Calculate("btnDivCalc");
    // The error from before the restart is still counted, so the second entry is the one raised by
    // the restored list.
    ASSERT_EQ(Platform.Errors.size(), 2u);
    EXPECT_EQ(Platform.Errors[1], QStringLiteral("'4700\u00a01' is not a valid floating point value."));
}

TEST_F(FormStorageTest, NumbersUsePointWhateverTheLocale)
{
    // This window writes its decimals with a comma. If the file did the same, the next window,
    // which uses a point, could not read 0.25 back.
    Restart({",", "."});
    Field("rceDiv_Ratio")->SetValue(0.25);
    Form->close();
    EXPECT_EQ(SavedFile().ReadString("Misc", "rceDiv_Ratio_Value"), "0.25");
    Restart();
    EXPECT_EQ(Field("rceDiv_Ratio")->Value(), 0.25);
}

// The Yield groups' keys stay out of the file until their control is set, and in it from
// then on, so that a file written before they existed reads as it did.
TEST_F(FormStorageTest, TheYieldControlsAreWrittenOnceSet)
{
    const std::vector<std::string> keys{
        "DividerYield_Checked", "DividerYieldUniform_Checked", "DividerMinYield_Value", "DividerLoosest_Checked",
        "PsuYield_Checked",     "PsuMinYield_Value",           "ValueLoosest_Checked",  "ValueMinYield_Value"};
    // Makes the window write its file once with none of these controls touched.
    Restart();
    // ReadString yields a value that tests false when the key is missing, which is different from
    // a key that is there but empty.
    for (const std::string& key : keys)
        EXPECT_FALSE(SavedFile().ReadString("Misc", key)) << key;

    Click("DividerYield");
    Click("DividerYieldUniform");
    Field("PsuMinYield")->SetValue(75.5);
    Click("ValueLoosest");
    Restart();
    const IniFile set = SavedFile();
    EXPECT_EQ(set.ReadString("Misc", "DividerYield_Checked"), "True");
    EXPECT_EQ(set.ReadString("Misc", "DividerYieldUniform_Checked"), "True");
    EXPECT_EQ(set.ReadString("Misc", "PsuMinYield_Value"), "75.5");
    EXPECT_EQ(set.ReadString("Misc", "ValueLoosest_Checked"), "True");
    EXPECT_FALSE(set.ReadString("Misc", "PsuYield_Checked"));
    EXPECT_TRUE(Button("DividerYieldUniform")->isChecked());
    EXPECT_TRUE(Button("DividerYieldUniform")->isEnabled());
    EXPECT_EQ(Field("PsuMinYield")->Value(), 75.5);
    EXPECT_TRUE(Button("PsuYieldUniform")->isEnabled()) << "a minimum yield works the yield out";

    // The second click clears the box. Both controls are back where they began, yet their keys
    // stay in the file, now as False and 0.
    Click("DividerYield");
    Field("PsuMinYield")->SetValue(0);
    Restart();
    const IniFile cleared = SavedFile();
    EXPECT_EQ(cleared.ReadString("Misc", "DividerYield_Checked"), "False");
    EXPECT_EQ(cleared.ReadString("Misc", "PsuMinYield_Value"), "0");
    EXPECT_FALSE(Button("DividerYield")->isChecked());
    // Its own check mark was saved as True, but the box is usable only while the yield is worked
    // out, and that has just been turned off.
    EXPECT_FALSE(Button("DividerYieldUniform")->isEnabled());
}

TEST_F(FormStorageTest, BadValuesAreSkippedAndTheRestRestored)
{
    // Destroying a window saves its settings, so the old one has to go before the file is written,
    // or it would overwrite this text.
    Form.reset();
    WriteFile("[Misc]\nFormVersion=1\nrceDiv_Ratio_Value=half\nrceDiv_Tol_Value=2\ncobPSUChips_ItemIndex=x\n"
              "PageControl1_ActivePage=tsResValue\nrbDiv2R_Checked=False\nrbDiv3R2SS_Checked=False\n"
              "rbDiv3RPS_Checked=False\nrbDiv3RS2S_Checked=False\nrbDiv3RSP_Checked=False\n"
              "cbDiv_R1_F_Checked=True\n");
    OpenWindow({".", ","});
    // Each bad value costs only itself: "half" leaves the ratio at its starting 0.5 and "x" leaves
    // the chip list on its first entry, while the tolerance between them is read as 2.
    EXPECT_EQ(Field("rceDiv_Ratio")->Value(), 0.5);
    EXPECT_EQ(Field("rceDiv_Tol")->Value(), 2);
    EXPECT_EQ(Find<QComboBox>("cobPSUChips")->currentIndex(), 0);
    EXPECT_EQ(ActivePage(), "tsResValue");
    for (const char* radio : {"rbDiv2R", "rbDiv3RSP", "rbDiv3RPS", "rbDiv3R2SS", "rbDiv3RS2S"})
        EXPECT_FALSE(Button(radio)->isChecked()) << radio;
    // Clearing a radio button fires nothing; the R1 box that follows brings the tab into
    // line, and with no arrangement selected the R3 row is usable.
    EXPECT_TRUE(Field("rceDiv_R1")->isEnabled());
    EXPECT_TRUE(Button("cbDiv_R3_F")->isEnabled());
}

TEST_F(FormStorageTest, OldVersionOrDamagedFileRestoresNothing)
{
    // The first text is well formed but carries version 0, so its tolerance of 2 must not replace
    // the 5 the window starts with. The second begins with a zero byte, which is why its length is
    // given: taken as a C string it would be empty.
    for (const QByteArray& text : {QByteArray("[Misc]\nFormVersion=0\nrceDiv_Tol_Value=2\n"),
                                   QByteArray("\x00\xff[Misc\n=\n\x01", 9)}) {
        Form.reset();
        WriteFile(text);
        OpenWindow({".", ","});
        EXPECT_EQ(Field("rceDiv_Tol")->Value(), 5);
        EXPECT_EQ(ActivePage(), "tsDiv");
    }
}

TEST_F(FormStorageTest, UnwritableFileIsReportedAndTheWindowStillCloses)
{
    // The old window writes its file when it goes, so it is destroyed first and the file removed
    // after it, which frees the path for the folder. A folder cannot be opened for writing even by
    // a user whom file permissions do not stop.
    Form.reset();
    QFile::remove(SettingsPath());
    ASSERT_TRUE(QDir().mkpath(SettingsPath()));  // a folder where the file should be
    OpenWindow({".", ","});
    // The failed save must not veto the close, or the user could not leave the program.
    EXPECT_TRUE(Form->close());
    ASSERT_EQ(Platform.Errors.size(), 1u);
    EXPECT_EQ(Platform.Errors[0], "Unable to write to " + SettingsPath() + ".");
    // Destroying the window tries to save once more, and that failure is reported as well.
    Form.reset();
    EXPECT_EQ(Platform.Errors.size(), 2u);
}

}  // namespace
}  // namespace zarvell::testing
