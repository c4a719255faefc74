/*
 * Checks the ini file from both sides: parsed text is looked up by section and key, and written
 * values are compared with what Text returns. Lookups disregard case, and entries keep the order
 * in which they first appeared. Values that would lose blanks or quotes on reading are wrapped in
 * quotes, so writing and parsing have to change together.
 */
#include <gtest/gtest.h>

#include "settings/ini_file.h"
#include "support/row_names.h"

namespace zarvell {
namespace {

using testing::PrintTo;

TEST(IniFile, FindsSectionsAndKeysWithoutRegardToCase)
{
    const IniFile ini = IniFile::Parse("[Misc]\nrceDiv_Ratio_Value=0.5\n");
    EXPECT_EQ(ini.ReadString("MISC", "RCEDIV_RATIO_VALUE"), "0.5");
    EXPECT_EQ(ini.ReadString("misc", "missing"), std::nullopt);
    EXPECT_EQ(ini.ReadString("other", "rceDiv_Ratio_Value"), std::nullopt);
}

TEST(IniFile, ReadsAnyLineEndsAndStripsBlanks)
{
    // Mixes CRLF, a lone CR and LF. Blanks are stripped around a section's name as well, inside
    // the brackets and outside.
    const IniFile ini = IniFile::Parse("[A]\r\nx =  1 \r\ny=2\rz=3\n  [ B ]  \nw=\t4\t\n");
    EXPECT_EQ(ini.ReadString("A", "x"), "1");
    EXPECT_EQ(ini.ReadString("A", "y"), "2");
    EXPECT_EQ(ini.ReadString("A", "z"), "3");
    EXPECT_EQ(ini.ReadString("B", "w"), "4");
}

TEST(IniFile, FirstOfDuplicateSectionsAndKeysWins)
{
    // The second [A] is passed over whole and not merged, so y is not found.
    const IniFile ini = IniFile::Parse("[A]\nx=1\nx=2\n[A]\nx=3\ny=4\n");
    EXPECT_EQ(ini.ReadString("A", "x"), "1");
    EXPECT_EQ(ini.ReadString("A", "y"), std::nullopt);
}

TEST(IniFile, IgnoresLinesThatAreNoEntries)
{
    // The entry before any section, the line without an equals sign and the comment are dropped,
    // and Text does not bring them back. An empty key is still an entry, and only the first equals
    // sign splits a line.
    const IniFile ini = IniFile::Parse("x=0\n[A]\ngarbage\n;c=1\n=5\nk=v=w\n");
    EXPECT_EQ(ini.ReadString("A", "c"), std::nullopt);
    EXPECT_EQ(ini.ReadString("A", ""), "5");
    EXPECT_EQ(ini.ReadString("A", "k"), "v=w");
    EXPECT_EQ(ini.Text(), "[A]\n=5\nk=v=w\n");
}

TEST(IniFile, KeepsFirstWrittenOrderAndAppendsNewSections)
{
    IniFile ini;
    ini.WriteString("Misc", "b", "1");
    ini.WriteString("List", "Count", "0");
    ini.WriteString("Misc", "a", "2");
    // Replaces the value of b in place, and the first spelling of section and key stays.
    ini.WriteString("MISC", "B", "3");
    EXPECT_EQ(ini.Text(), "[Misc]\nb=3\na=2\n\n[List]\nCount=0\n");
}

TEST(IniFile, ErasedAndRewrittenSectionMovesToTheEnd)
{
    IniFile ini = IniFile::Parse("[List]\nCount=2\nItem0=x\nItem1=y\n[Misc]\na=1\n");
    // Erasing first keeps the old Item0 and Item1 from outliving a list that has become shorter.
    ini.EraseSection("list");
    ini.WriteString("List", "Count", "1");
    EXPECT_EQ(ini.Text(), "[Misc]\na=1\n\n[List]\nCount=1\n");
}

struct QuoteCase {
    const char* Name;
    const char* Value;
    const char* Stored;
};

class IniQuoting : public ::testing::TestWithParam<QuoteCase> {};

TEST_P(IniQuoting, WritesValuesSoTheyReadBackExactly)
{
    IniFile ini;
    ini.WriteString("S", "k", GetParam().Value);
    EXPECT_EQ(ini.Text(), std::string("[S]\nk=") + GetParam().Stored + "\n");
    EXPECT_EQ(IniFile::Parse(ini.Text()).ReadString("S", "k"), GetParam().Value);
}

// Quotes are added when a value has a blank at either end, or begins and ends with the same quote
// mark, since parsing takes off one such pair. Differing marks at the ends, or quotes at one end
// only, need none.
const QuoteCase QuoteCases[] = {
    {"Plain", "10000,1", "10000,1"},
    {"DoubleQuoted", "\"begin\"", "\"\"begin\"\""},
    {"SingleQuoted", "'x'", "\"'x'\""},
    {"MixedQuotesStayAsTheyAre", "\"x'", "\"x'"},
    {"QuoteInside", "begin \"0.125W\"", "begin \"0.125W\""},
    {"LoneSpace", " ", "\" \""},
    {"LeadingBlank", "  10,1", "\"  10,1\""},
    {"TrailingTab", "x\t", "\"x\t\""},
    {"Empty", "", ""},
};

INSTANTIATE_TEST_SUITE_P(Values, IniQuoting, ::testing::ValuesIn(QuoteCases), testing::ByRowName());

TEST(IniFile, ReadSectionGivesEntriesInFileOrder)
{
    const IniFile ini = IniFile::Parse("[L]\nCount=2\nItem1=\"\"a\"\"\nItem0= b \n");
    using Entries = std::vector<std::pair<std::string, std::string>>;
    // Item1 stays ahead of Item0, as entries are not sorted by number.
    EXPECT_EQ(ini.ReadSection("l"), (Entries{{"Count", "2"}, {"Item1", "\"a\""}, {"Item0", "b"}}));
    EXPECT_TRUE(ini.ReadSection("none").empty());
}

}  // namespace
}  // namespace zarvell
