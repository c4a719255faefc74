/*
 * Drives real NumericField widgets with simulated keys, pastes and focus changes, and checks the
 * text shown, the value held, the refusals signalled and the notes that explain them. Most tests
 * build a FieldHost, focus its field, type, and then move the focus away, because leaving the
 * field is when shorthand is read and the grouped form returns. Two kinds of message are told
 * apart: a short-lived reason for a refused key, and a mark that stays while the field holds
 * something other than what was typed. The last suite repeats the decimal key checks in the
 * application's own window.
 */
#include <string>

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "app/fields/numeric_field.h"
#include "app/fields/typed_text_mark.h"
#include "support/row_names.h"
#include "window_fixture.h"

namespace zarvell::testing {
namespace {

// One numeric field and a plain line edit to move the focus to, in a window of their own.
class FieldHost {
public:
    // The initialisers run in the order the members are declared, so the field exists before the
    // spy is attached to it, and the spy counts from before the first key. The window has to be
    // active before a child can hold the focus, hence the wait. A constructor cannot use ASSERT,
    // so a failed wait is reported and the test goes on.
    FieldHost(const NumericFieldKind& kind, double initial, const NumberSeparators& separators)
        : field_(new NumericField(QStringLiteral("field"), kind, initial, separators, &window_)),
          other_(new QLineEdit(&window_)), refused_(field_, &NumericField::KeystrokeRefused)
    {
        auto* layout = new QVBoxLayout(&window_);
        layout->addWidget(field_);
        layout->addWidget(other_);
        window_.show();
        QApplication::setActiveWindow(&window_);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window_));
    }

    NumericField& Field() { return *field_; }
    QWidget& Window() { return window_; }
    // Counts KeystrokeRefused signals since the host was built; nothing resets it between steps.
    [[nodiscard]] int Refused() const { return static_cast<int>(refused_.count()); }

    // Returns once the field has the focus, so that keys sent next meet a field in editing. Tests
    // that type over the old text call selectAll() themselves, and so do not depend on what
    // gaining the focus selects.
    void FocusField()
    {
        field_->setFocus(Qt::TabFocusReason);
        EXPECT_TRUE(Eventually([&] { return field_->hasFocus(); }));
    }

    // Leaves the field as a user tabbing on would. Tests call this before they check anything that
    // is settled on leaving, such as 4k7 becoming 4,700.
    void FocusElsewhere()
    {
        other_->setFocus(Qt::TabFocusReason);
        EXPECT_TRUE(Eventually([&] { return !field_->hasFocus(); }));
    }

private:
    // Owns the two widgets below as their parent, so the raw pointers are not deleted here. It is
    // declared first and therefore destroyed last, after the spy that watches the field.
    QWidget window_;
    NumericField* field_;
    QLineEdit* other_;
    QSignalSpy refused_;
};

const NumberSeparators Point{".", ","};
const NumberSeparators Comma{",", "."};
// With a no-break space for thousands, the point is neither of the field's separators, yet typing
// it still has to give the comma.
const NumberSeparators CommaAndSpace{",", "\u00a0"};

// Text is what stands in the field while it is still focused, Value what it holds then and after
// leaving, and Refused the number of keys turned away.
struct TypingCase {
    const char* Name;
    NumericFieldKind Kind;
    NumberSeparators Separators;
    const char* Keys;
    const char* Text;
    double Value;
    int Refused;
};

class Typing : public ::testing::TestWithParam<TypingCase> {};

// Typed over the whole text, as after tabbing into the field.
TEST_P(Typing, KeepsTheFieldsRules)
{
    const TypingCase& row = GetParam();
    FieldHost host(row.Kind, 1000, row.Separators);
    host.FocusField();
    host.Field().selectAll();
    // Keys arrive one at a time, so a refused one is dropped and those after it still go in:
    // "1.2.3" loses its second point and becomes "1.23" with one refusal.
    QTest::keyClicks(&host.Field(), QString::fromUtf8(row.Keys));
    EXPECT_EQ(host.Field().text().toStdString(), row.Text);
    EXPECT_EQ(host.Field().Value(), row.Value);
    EXPECT_EQ(host.Refused(), row.Refused);
    // Leaving must not change the value already reported during typing, so it is checked on both
    // sides of the focus change.
    host.FocusElsewhere();
    EXPECT_EQ(host.Field().Value(), row.Value);
}

// Text and Value may part: 150 in a tolerance field stays as typed while the value is held at 100,
// and no key is refused. ".1234567" is just eight characters long, so its last digit is refused
// for being a seventh decimal, not for length. A typed point or comma becomes the field's own
// decimal separator, which is why "1,5" reads as 1.5 with no refusal, and a second one of either
// sort is turned away.
INSTANTIATE_TEST_SUITE_P(
    Table, Typing,
    ::testing::Values(
        TypingCase{"a third decimal is refused", PlainEdit, Point, "1.234", "1.23", 1.23, 1},
        TypingCase{"a ninth character is refused", PlainEdit, Point, "123456789", "12345678", 12345678, 1},
        TypingCase{"a minus sign is refused in a tolerance field", FixedTolEdit, Point, "-5", "5", 5, 1},
        TypingCase{"150 in a tolerance field reads as 100", FixedTolEdit, Point, "150", "150", 100, 0},
        TypingCase{"a tolerance field takes three decimals", FixedTolEdit, Point, "1.2345", "1.234", 1.234, 1},
        TypingCase{"a plain field takes a negative number", PlainEdit, Point, "-2.5", "-2.5", -2.5, 0},
        TypingCase{"a minus sign is refused in a design check's field", NonNegativeEdit, Point, "-100", "100", 100, 1},
        TypingCase{"a design check's voltage or power takes four decimals", NonNegativeFineEdit, Point, "0.06255",
                   "0.0625", 0.0625, 1},
        TypingCase{"a lone minus reads as 0", PlainEdit, Point, "-", "-", 0, 0},
        TypingCase{"letters are refused", PlainEdit, Point, "1k5", "15", 15, 1},
        TypingCase{"a second decimal separator is refused", PlainEdit, Point, "1.2.3", "1.23", 1.23, 1},
        TypingCase{"a ratio field takes six decimals", RatioEdit, Point, ".1234567", ".123456", 0.123456, 1},
        TypingCase{"the comma types the point where the point is the decimal separator", PlainEdit, Point, "1,5", "1.5",
                   1.5, 0},
        TypingCase{"a comma after the point is refused", PlainEdit, Point, "1.5,2", "1.52", 1.52, 1},
        TypingCase{"the comma is the decimal separator in a comma locale", PlainEdit, Comma, "2,5", "2,5", 2.5, 0},
        TypingCase{"the point types the comma where the comma is the decimal separator", PlainEdit, Comma, "2.5", "2,5",
                   2.5, 0},
        TypingCase{"a point after the comma is refused", PlainEdit, Comma, "2,5.1", "2,51", 2.51, 1},
        TypingCase{"the comma types the point in a tolerance field", FixedTolEdit, Point, "1,5", "1.5", 1.5, 0},
        TypingCase{"the point types the comma where a space groups thousands", PlainEdit, CommaAndSpace, "2.5",
                    "2,5", 2.5, 0},
        TypingCase{"the comma types the comma where a space groups thousands", PlainEdit, CommaAndSpace, "3,7",
                    "3,7", 3.7, 0}),
    ByRowName());

// ResistanceKind() adds the multiplier letters to the kind it is given and keeps that kind's
// decimals: two from PlainEdit, six from RatioEdit.
const NumericFieldKind Resistance = ResistanceKind(PlainEdit);
const NumericFieldKind SixDecimalResistance = ResistanceKind(RatioEdit);

// Unlike TypingCase, the text is expected after leaving, in its grouped display form, since that
// is when shorthand gives way to a number.
struct ShorthandCase {
    const char* Name;
    NumericFieldKind Kind;
    NumberSeparators Separators;
    const char* Keys;
    const char* Shown;  // once the field has lost the focus
    double Value;
    int Refused;
};

class Shorthand : public ::testing::TestWithParam<ShorthandCase> {};

TEST_P(Shorthand, IsTakenInAResistanceFieldAndReadWhenTheFieldIsLeft)
{
    const ShorthandCase& row = GetParam();
    FieldHost host(row.Kind, 1000, row.Separators);
    host.FocusField();
    host.Field().selectAll();
    QTest::keyClicks(&host.Field(), QString::fromUtf8(row.Keys));
    // Counted before the focus moves, so the figure covers the typing alone.
    EXPECT_EQ(host.Refused(), row.Refused);
    host.FocusElsewhere();
    EXPECT_EQ(host.Field().text().toStdString(), row.Shown);
    EXPECT_EQ(host.Field().Value(), row.Value);
}

// The eight-character limit applies to what is typed, not to the number it makes: "1234567k" fits
// and gives 1,234,567,000, whereas in "12345678k" the k is the ninth character and is dropped,
// leaving 12,345,678. Likewise "0R1234567" loses its 7 to the limit and not to the decimals.
// "0R125" is accepted whole and rounds to 0.13 at two decimals. After a refused letter the
// remaining digits close up, so "4x7" becomes 47 and not 4.
INSTANTIATE_TEST_SUITE_P(
    Table, Shorthand,
    ::testing::Values(
        ShorthandCase{"4k7", Resistance, Point, "4k7", "4,700", 4700, 0},
        ShorthandCase{"4K7", Resistance, Point, "4K7", "4,700", 4700, 0},
        ShorthandCase{"4.7k", Resistance, Point, "4.7k", "4,700", 4700, 0},
        ShorthandCase{"4,7k where the comma is the decimal separator", Resistance, Comma, "4,7k", "4.700", 4700, 0},
        ShorthandCase{"2M2", Resistance, Point, "2M2", "2,200,000", 2200000, 0},
        ShorthandCase{"1M", Resistance, Point, "1M", "1,000,000", 1000000, 0},
        ShorthandCase{"4R7", Resistance, Point, "4R7", "4.7", 4.7, 0},
        ShorthandCase{"470R", Resistance, Point, "470R", "470", 470, 0},
        ShorthandCase{"0R1", Resistance, Point, "0R1", "0.1", 0.1, 0},
        ShorthandCase{"a plain number", Resistance, Point, "1500.25", "1,500.25", 1500.25, 0},
        ShorthandCase{"digits after R beyond the field's decimals are rounded", Resistance, Point, "0R125", "0.13",
                      0.13, 0},
        ShorthandCase{"a six-decimal field keeps six after R", SixDecimalResistance, Point, "0R1234567", "0.123456",
                      0.123456, 1},
        ShorthandCase{"eight typed characters make a longer number", Resistance, Point, "1234567k", "1,234,567,000",
                      1234567000, 0},
        ShorthandCase{"a ninth typed character is refused", Resistance, Point, "12345678k", "12,345,678", 12345678,
                      1},
        ShorthandCase{"m is refused", Resistance, Point, "4m7", "47", 47, 1},
        ShorthandCase{"another letter is refused", Resistance, Point, "4x7", "47", 47, 1},
        ShorthandCase{"a second letter is refused", Resistance, Point, "4k7k", "4,700", 4700, 1},
        ShorthandCase{"a sign is refused before a letter", Resistance, Point, "-4k7", "-47", -47, 1},
        ShorthandCase{"a field that holds no resistance refuses the letter", PlainEdit, Point, "4k7", "47", 47, 1}),
    ByRowName());

// Enter reads the shorthand at once but keeps the focus, so the text is the plain 2200 and not the
// grouped 2,200 seen after leaving.
TEST(NumericField, EnterTurnsShorthandIntoThePlainNumberAndKeepsEditing)
{
    FieldHost host(Resistance, 1000, Point);
    host.FocusField();
    host.Field().selectAll();
    QTest::keyClicks(&host.Field(), "2k2");
    QTest::keyClick(&host.Field(), Qt::Key_Return);
    EXPECT_EQ(host.Field().text(), "2200");
    EXPECT_EQ(host.Field().Value(), 2200.0);
    EXPECT_TRUE(host.Field().hasFocus());
    // Enter also moved the value that Escape goes back to: it is now 2200, no longer the 1000 the
    // field started with.
    QTest::keyClicks(&host.Field(), "5");
    QTest::keyClick(&host.Field(), Qt::Key_Escape);
    EXPECT_EQ(host.Field().text(), "2200");
}

// Text has to be accepted in full and Key refused, so that Why belongs to that one key.
struct RefusedKeyCase {
    const char* Name;
    NumericFieldKind Kind;
    NumberSeparators Separators;
    const char* Text;  // typed into the empty field first
    const char* Key;
    const char* Why;
};

class RefusedKey : public ::testing::TestWithParam<RefusedKeyCase> {};

// The note is read after the key's release, where a tooltip would already be gone.
TEST_P(RefusedKey, SaysWhyAtTheFieldAndLeavesItsText)
{
    const RefusedKeyCase& row = GetParam();
    // A starting value of 0 shows as empty text, so Text can be typed without selecting anything
    // first.
    FieldHost host(row.Kind, 0, row.Separators);
    host.FocusField();
    QTest::keyClicks(&host.Field(), QString::fromUtf8(row.Text));
    // Guards the setup: a refusal during Text would make the reason read below ambiguous.
    EXPECT_EQ(host.Field().ShownRefusal(), "");
    QTest::keyClicks(&host.Field(), QString::fromUtf8(row.Key));
    EXPECT_EQ(host.Field().text(), QString::fromUtf8(row.Text));
    EXPECT_EQ(host.Refused(), 1);
    EXPECT_EQ(host.Field().ShownRefusal(), QString::fromUtf8(row.Why));
}

// Several rows fix which reason wins when more than one could apply. A minus after a digit in a
// tolerance field is told that negatives are not taken, rather than where a minus goes. In
// "12.12345" the separator counts towards the eight characters, and a sixth decimal would still
// suit a ratio field, so length is the reason given. The letter e gets the exponent message in
// resistance fields too, and m has its own text apart from other letters.
INSTANTIATE_TEST_SUITE_P(
    Table, RefusedKey,
    ::testing::Values(
        RefusedKeyCase{"a ninth character", PlainEdit, Point, "12345678", "9", "At most 8 characters"},
        RefusedKeyCase{"a ninth character after a decimal separator", RatioEdit, Point, "12.12345", "6",
                       "At most 8 characters"},
        RefusedKeyCase{"a ninth character of shorthand", Resistance, Point, "1234567k", "1", "At most 8 characters"},
        RefusedKeyCase{"the e of an exponent", PlainEdit, Point, "1", "e",
                       "No exponents: type the number in full (1000000)"},
        RefusedKeyCase{"a capital E after decimals", RatioEdit, Point, "0.5", "E",
                       "No exponents: type the number in full (1000000)"},
        RefusedKeyCase{"an exponent in a resistance field", Resistance, Point, "1", "e",
                       "No exponents: type the number in full (1000000)"},
        RefusedKeyCase{"m in a resistance field", Resistance, Point, "1", "m",
                       "m is not a resistance multiplier: use k, M or R"},
        RefusedKeyCase{"a comma after the point", PlainEdit, Point, "1.2", ",", "Only one decimal separator"},
        RefusedKeyCase{"a point after the comma", PlainEdit, Comma, "1,2", ".", "Only one decimal separator"},
        RefusedKeyCase{"a letter in a plain field", PlainEdit, Point, "1", "k", "Not a number character"},
        RefusedKeyCase{"a blank", PlainEdit, Point, "1", " ", "Not a number character"},
        RefusedKeyCase{"a letter before any digit", VoltageEdit, Point, "", "x", "Not a number character"},
        RefusedKeyCase{"a second decimal separator", PlainEdit, Point, "1.2", ".", "Only one decimal separator"},
        RefusedKeyCase{"a second decimal separator where it is the comma", PlainEdit, Comma, "1,2", ",",
                       "Only one decimal separator"},
        RefusedKeyCase{"a third decimal", PlainEdit, Point, "1.23", "4", "At most 2 decimals"},
        RefusedKeyCase{"a fifth decimal of a voltage", VoltageEdit, Point, "5.1234", "5", "At most 4 decimals"},
        RefusedKeyCase{"a minus in a tolerance field", FixedTolEdit, Point, "", "-",
                       "This field takes no negative numbers"},
        RefusedKeyCase{"a minus after digits", PlainEdit, Point, "5", "-", "A minus sign goes only at the start"},
        RefusedKeyCase{"a minus after digits in a tolerance field", FixedTolEdit, Point, "5", "-",
                       "This field takes no negative numbers"},
        RefusedKeyCase{"another letter in a resistance field", Resistance, Point, "4", "x",
                       "Not a resistance multiplier: use k, M or R"},
        RefusedKeyCase{"a second multiplier", Resistance, Point, "4k7", "k", "Only one multiplier: k, M or R"},
        RefusedKeyCase{"a multiplier after a minus", Resistance, Point, "-4", "k", "No minus sign with k, M or R"},
        RefusedKeyCase{"a multiplier before any digit", Resistance, Point, "", "k",
                       "Type a resistance such as 4700, 4k7 or 4.7k"},
        RefusedKeyCase{"a third decimal of a resistance", Resistance, Point, "4.75", "1", "At most 2 decimals"}),
    ByRowName());

// Shift alone types nothing, so the reason for the refused e stays through it; the accepted 6 then
// clears it.
TEST(NumericField, TheReasonForARefusedKeyGoesAtTheNextKey)
{
    FieldHost host(PlainEdit, 0, Point);
    host.FocusField();
    QTest::keyClicks(&host.Field(), "1e");
    QTest::keyClick(&host.Field(), Qt::Key_Shift);
    EXPECT_NE(host.Field().ShownRefusal(), "");
    QTest::keyClicks(&host.Field(), "6");
    EXPECT_EQ(host.Field().text(), "16");
    EXPECT_EQ(host.Field().ShownRefusal(), "");
}

// This covers the short-lived reason, not the mark: TypedTextNote() survives the same focus
// change, as the TypedTextMark suite shows.
TEST(NumericField, TheReasonForARefusedKeyGoesWhenTheFocusMoves)
{
    FieldHost host(PlainEdit, 0, Point);
    host.FocusField();
    QTest::keyClicks(&host.Field(), "1x");
    EXPECT_NE(host.Field().ShownRefusal(), "");
    host.FocusElsewhere();
    EXPECT_EQ(host.Field().ShownRefusal(), "");
}

// Left and End change no text, so the reason has to remain readable while the user looks for the
// spot to correct.
TEST(NumericField, TheReasonForARefusedKeyStaysWhileTheCursorMoves)
{
    FieldHost host(PlainEdit, 0, Point);
    host.FocusField();
    QTest::keyClicks(&host.Field(), "1.5,");
    QTest::keyClick(&host.Field(), Qt::Key_Left);
    QTest::keyClick(&host.Field(), Qt::Key_End);
    EXPECT_EQ(host.Field().ShownRefusal(), "Only one decimal separator");
}

// Note is the lasting message, empty when the field holds what was typed.
struct MarkCase {
    const char* Name;
    NumericFieldKind Kind;
    NumberSeparators Separators;
    const char* Keys;
    const char* Note;  // once the field has lost the focus
};

class TypedTextMark : public ::testing::TestWithParam<MarkCase> {};

// Typed over the whole text; what the field says about it stays after the focus moves.
TEST_P(TypedTextMark, SaysWhenTheFieldHoldsOtherThanWasTyped)
{
    const MarkCase& row = GetParam();
    FieldHost host(row.Kind, 1000, row.Separators);
    host.FocusField();
    host.Field().selectAll();
    QTest::keyClicks(&host.Field(), QString::fromUtf8(row.Keys));
    host.FocusElsewhere();
    // Read after leaving, because shorthand is turned into a number only then, and the note quotes
    // the value the field ended up with.
    EXPECT_EQ(host.Field().TypedTextNote(), QString::fromUtf8(row.Note));
}

// Three causes lead to a note: a key was refused, the number was above the field's range, or
// shorthand was finer than the field keeps. The last two refuse no key; "0R001" is typed whole,
// but 0.001 is 0 at two decimals. The value in a note is written with the field's own decimal
// separator, so the comma field says 0,13. Swapping one decimal key for the other loses nothing
// and leaves no note.
INSTANTIATE_TEST_SUITE_P(
    Table, TypedTextMark,
    ::testing::Values(
        MarkCase{"a number typed as it is held", PlainEdit, Point, "12.5", ""},
        MarkCase{"the other decimal key taken as the point", PlainEdit, Point, "1,5", ""},
        MarkCase{"the other decimal key taken as the comma", PlainEdit, Comma, "1.5", ""},
        MarkCase{"a second decimal key refused", PlainEdit, Point, "1.5,2",
                 "Part of what was typed is not in the field: Only one decimal separator"},
        MarkCase{"a second decimal key refused in a comma field", PlainEdit, Comma, "1,5.2",
                 "Part of what was typed is not in the field: Only one decimal separator"},
        MarkCase{"a third decimal refused", PlainEdit, Point, "1.234", "Part of what was typed is not in the field: "
                                                                         "At most 2 decimals"},
        MarkCase{"a tolerance above 100", FixedTolEdit, Point, "150", "150 is more than this field takes: it holds 100"},
        MarkCase{"shorthand finer than the field", Resistance, Point, "0R125",
                 "0R125 has more decimals than this field keeps (2): it holds 0.13"},
        MarkCase{"shorthand finer than the field in a comma field", Resistance, Comma, "0R125",
                 "0R125 has more decimals than this field keeps (2): it holds 0,13"},
        MarkCase{"shorthand below the field's resolution", Resistance, Point, "0R001",
                 "0R001 has more decimals than this field keeps (2): it holds 0"},
        MarkCase{"shorthand read whole", Resistance, Point, "4k7", ""}),
    ByRowName());

// The comma is refused, which sets both messages; the 2 after it is accepted and clears the
// short-lived reason, while the mark stays.
TEST(NumericField, TheMarkOfARefusedKeyOutlastsItsNoteUntilTextIsTakenOut)
{
    FieldHost host(PlainEdit, 0, Point);
    host.FocusField();
    QTest::keyClicks(&host.Field(), "1.5,2");
    EXPECT_EQ(host.Field().ShownRefusal(), "");
    EXPECT_NE(host.Field().TypedTextNote(), "");
    host.FocusElsewhere();
    host.FocusField();
    // home(false) puts the cursor at the start and drops any selection, so the 9 is inserted
    // before 1.52 instead of replacing it.
    host.Field().home(false);
    QTest::keyClicks(&host.Field(), "9");
    EXPECT_EQ(host.Field().text(), "91.52");
    EXPECT_NE(host.Field().TypedTextNote(), "") << "adding digits leaves the refused key out";
    // Backspace removes the 9 just typed. Taking text out counts as correcting the field, so the
    // mark goes even though the refused comma has not been dealt with directly.
    QTest::keyClick(&host.Field(), Qt::Key_Backspace);
    EXPECT_EQ(host.Field().TypedTextNote(), "");
    EXPECT_EQ(host.Field().text(), "1.52");
}

// Action is a plain function pointer, which the lambdas in the table convert to because they
// capture nothing.
struct UnmarkCase {
    const char* Name;
    void (*Action)(NumericField& field);
};

class Unmarking : public ::testing::TestWithParam<UnmarkCase> {};

TEST_P(Unmarking, TakesTheMarkAndTheNoteAway)
{
    FieldHost host(PlainEdit, 7, Point);
    host.FocusField();
    host.Field().selectAll();
    // The x is refused last, so both the mark and the short-lived reason are present when the
    // action runs.
    QTest::keyClicks(&host.Field(), "1x");
    // Stops the test here if no mark was set, since the checks after the action would then pass
    // without proving anything.
    ASSERT_NE(host.Field().TypedTextNote(), "");
    GetParam().Action(host.Field());
    EXPECT_EQ(host.Field().TypedTextNote(), "");
    EXPECT_EQ(host.Field().ShownRefusal(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Table, Unmarking,
    ::testing::Values(UnmarkCase{"escape", [](NumericField& field) { QTest::keyClick(&field, Qt::Key_Escape); }},
                      UnmarkCase{"a number put in", [](NumericField& field) { field.SetValue(3); }},
                      UnmarkCase{"typing over the whole text",
                                 [](NumericField& field) {
                                     // Replacing the whole selection removes the text the mark was
                                     // about, and 2 is itself accepted, so no new mark arises.
                                     field.selectAll();
                                     QTest::keyClicks(&field, "2");
                                 }},
                      UnmarkCase{"undo", [](NumericField& field) { field.undo(); }}),
    ByRowName());

// The colour is read from the rendered widget, at the left edge halfway down. The first comparison
// shows that an unmarked field does not have this colour there, so that the later match means
// something. In the tooltip the note comes first, on a line of its own, and the field's own words
// are kept below it.
TEST(NumericField, TheMarkIsAFrameInItsColourAndLeadsTheTooltip)
{
    FieldHost host(PlainEdit, 0, Point);
    host.Field().setToolTip(QStringLiteral("The field's own words"));
    const auto edgeColour = [&] { return host.Field().grab().toImage().pixelColor(0, host.Field().height() / 2); };
    EXPECT_NE(edgeColour(), TypedTextMarkColour());
    EXPECT_EQ(host.Field().ShownToolTip(), "The field's own words");
    host.FocusField();
    QTest::keyClicks(&host.Field(), "5x");
    EXPECT_EQ(edgeColour(), TypedTextMarkColour());
    EXPECT_EQ(host.Field().ShownToolTip(),
              "Part of what was typed is not in the field: Not a number character\nThe field's own words");
}

// A pasted text is not converted as a typed key is: a typed point would become the comma here, but
// "1.5" is refused as a whole. The selected 1000 therefore stays in place, and the reason names
// the separator to use.
TEST(NumericField, PastedTextWithTheOtherSeparatorSaysWhichIsTheDecimalOne)
{
    FieldHost host(PlainEdit, 1000, Comma);
    host.FocusField();
    QApplication::clipboard()->setText(QStringLiteral("1.5"));
    host.Field().selectAll();
    host.Field().paste();
    EXPECT_EQ(host.Field().text(), "1000");
    EXPECT_EQ(host.Field().ShownRefusal(), "The decimal separator is \",\"");
}

// The grouped form returns only after editing, so the cursor moves through text without separators
// that the user did not type.
TEST(NumericField, ShowsThePlainNumberWhileEditedAndTheGroupedOneOtherwise)
{
    FieldHost host(PlainEdit, 12345.5, Point);
    host.FocusElsewhere();
    EXPECT_EQ(host.Field().text(), "12,345.5");
    host.FocusField();
    EXPECT_EQ(host.Field().text(), "12345.5");
    // end(false) clears any selection, so the 1 is appended: 12345.5 becomes 12345.51 rather than
    // 1.
    host.Field().end(false);
    QTest::keyClicks(&host.Field(), "1");
    host.FocusElsewhere();
    EXPECT_EQ(host.Field().text(), "12,345.51");
    EXPECT_EQ(host.Field().Value(), 12345.51);
}

// A limit set below the four decimals a power field takes when typed (from the settings,
// the page or zarvell-cli) shows with its significant digits and keeps them all while the
// focus passes through; typing over it replaces it.
TEST(NumericField, ALimitFinerThanItsTypingKeepsEveryDigitUntilRetyped)
{
    const double limit = 0.025509242898235973;
    FieldHost host(NonNegativeFineEdit, 0.00004, Point);
    host.FocusElsewhere();
    EXPECT_EQ(host.Field().text(), "0.00004");
    host.Field().SetValue(limit);
    // Five decimals appear here, one more than can be typed: rounding to four significant digits
    // gives 0.02551, where four decimals would give 0.0255.
    EXPECT_EQ(host.Field().text(), "0.02551");
    host.FocusField();
    EXPECT_EQ(host.Field().text(), "0.02551");
    // Compared exactly. Had the field read its value back from the text on gaining or losing the
    // focus, it would now hold 0.02551.
    EXPECT_EQ(host.Field().Value(), limit);
    host.FocusElsewhere();
    EXPECT_EQ(host.Field().Value(), limit);
    host.FocusField();
    host.Field().selectAll();
    QTest::keyClicks(&host.Field(), "0.0255");
    host.FocusElsewhere();
    EXPECT_EQ(host.Field().Value(), 0.0255);
}

// Empty text is a valid state that means 0; leaving neither brings back 1000 nor writes a "0" into
// the field.
TEST(NumericField, AnEmptiedFieldReadsZeroAndStaysEmpty)
{
    FieldHost host(PlainEdit, 1000, Point);
    host.FocusField();
    host.Field().selectAll();
    QTest::keyClick(&host.Field(), Qt::Key_Backspace);
    EXPECT_EQ(host.Field().Value(), 0.0);
    host.FocusElsewhere();
    EXPECT_EQ(host.Field().text(), "");
    EXPECT_EQ(host.Field().Value(), 0.0);
}

// While the field keeps the focus, what was typed is provisional: Escape returns to the 1000 held
// when editing began.
TEST(NumericField, EscapePutsBackTheLastValue)
{
    FieldHost host(PlainEdit, 1000, Point);
    host.FocusField();
    host.Field().selectAll();
    QTest::keyClicks(&host.Field(), "42");
    QTest::keyClick(&host.Field(), Qt::Key_Escape);
    EXPECT_EQ(host.Field().text(), "1000");
    EXPECT_EQ(host.Field().Value(), 1000.0);
}

TEST(NumericField, EscapeAfterLeavingPutsBackTheValueLeftIn)
{
    FieldHost host(PlainEdit, 1000, Point);
    host.FocusField();
    host.Field().selectAll();
    QTest::keyClicks(&host.Field(), "42");
    // Leaving settles 42 as the new value to go back to, so Escape in the second visit gives 42
    // and not the original 1000.
    host.FocusElsewhere();
    host.FocusField();
    QTest::keyClicks(&host.Field(), "7");
    QTest::keyClick(&host.Field(), Qt::Key_Escape);
    EXPECT_EQ(host.Field().Value(), 42.0);
}

// A paste goes in whole or not at all: the leading 12 is not salvaged, the selected text survives,
// and the attempt counts as a single refusal.
TEST(NumericField, PastingTextThatIsNoNumberIsRefused)
{
    FieldHost host(PlainEdit, 1000, Point);
    host.FocusField();
    QApplication::clipboard()->setText(QStringLiteral("12abc"));
    host.Field().selectAll();
    host.Field().paste();
    EXPECT_EQ(host.Field().text(), "1000");
    EXPECT_EQ(host.Refused(), 1);
}

// The eight-character limit governs typing, not SetValue(), so all 12 characters are shown.
// Backspace leaves 11, still over the limit, and has to be accepted because it shortens the text;
// otherwise such a number could not be edited down step by step.
TEST(NumericField, ANumberPutInLongerThanEightCharactersIsShownWholeAndCanBeShortened)
{
    FieldHost host(PlainEdit, 0, Point);
    host.Field().SetValue(123456789.25);
    host.FocusField();
    EXPECT_EQ(host.Field().text(), "123456789.25");
    host.Field().end(false);
    QTest::keyClick(&host.Field(), Qt::Key_Backspace);
    EXPECT_EQ(host.Field().text(), "123456789.2");
    EXPECT_EQ(host.Refused(), 0);
}

TEST(NumericField, IsRightAligned)
{
    FieldHost host(PlainEdit, 1, Point);
    // alignment() also carries a vertical flag, so the right-hand flag is masked out instead of
    // comparing the whole value.
    EXPECT_TRUE(host.Field().alignment() & Qt::AlignRight);
}

// Edited is the text while the field still has the focus, with the typed key already turned into
// the locale's decimal separator.
struct WindowToleranceCase {
    const char* Name;
    NumberSeparators Separators;
    const char* Keys;
    const char* Edited;
};

// The window as it starts with the separators of the user's locale.
class WindowTolerance : public WindowTest, public ::testing::WithParamInterface<WindowToleranceCase> {
protected:
    // Parameters are available by the time SetUp() runs, so each case opens its window with its
    // own separators before the test body starts. WindowTest already is a gtest fixture, which is
    // why the parameter comes through WithParamInterface and not TestWithParam.
    void SetUp() override { OpenWindow(GetParam().Separators); }
};

TEST_P(WindowTolerance, ReadsOneAndAHalfWhicheverDecimalKeyIsTyped)
{
    const WindowToleranceCase& row = GetParam();
    QApplication::setActiveWindow(Form.get());
    // ASSERT is used for the waits because typing into a field without the focus would test
    // nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    NumericField* tol = Field("rceDiv_Tol");
    tol->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(Eventually([&] { return tol->hasFocus(); }));
    tol->selectAll();
    QTest::keyClicks(tol, QString::fromUtf8(row.Keys));
    EXPECT_EQ(tol->text(), QString::fromUtf8(row.Edited));
    // Moving to another field of the same window settles the value, as tabbing on would.
    Field("rceDiv_Ratio")->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(Eventually([&] { return !tol->hasFocus(); }));
    EXPECT_EQ(tol->Value(), 1.5);
    EXPECT_EQ(tol->TypedTextNote(), "");
}

// Each row has to end at 1.5 with no note. If the typed mark were taken for a thousands separator,
// the same keys would read as 15.
INSTANTIATE_TEST_SUITE_P(
    BothConventions, WindowTolerance,
    ::testing::Values(WindowToleranceCase{"point locale, comma typed", Point, "1,5", "1.5"},
                      WindowToleranceCase{"point locale, point typed", Point, "1.5", "1.5"},
                      WindowToleranceCase{"comma locale, point typed", Comma, "1.5", "1,5"},
                      WindowToleranceCase{"comma locale, comma typed", Comma, "1,5", "1,5"}),
    ByRowName());

}  // namespace
}  // namespace zarvell::testing
