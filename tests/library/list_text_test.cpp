/*
 * Pins down the text steps beneath list reading: splitting into lines, turning line breaks into
 * LF, and decoding bytes to UTF-8.
 */
#include <gtest/gtest.h>

#include "library/list_text.h"

namespace zarvell {
namespace {

using Lines = std::vector<std::string_view>;

TEST(SplitLines, AnyLineEndEndsALineAndAFinalBreakAddsNone)
{
    EXPECT_EQ(SplitLines("a\r\nb\nc\rd"), (Lines{"a", "b", "c", "d"}));
    EXPECT_EQ(SplitLines("a\n"), (Lines{"a"}));
    EXPECT_EQ(SplitLines("a\n\n"), (Lines{"a", ""}));
    EXPECT_EQ(SplitLines("\n"), (Lines{""}));
    EXPECT_EQ(SplitLines(""), Lines{});
    // Only CR followed by LF is one break. LF followed by CR is two, with an empty line between
    // them.
    EXPECT_EQ(SplitLines("a\n\rb"), (Lines{"a", "", "b"}));
}

TEST(NormalizeLineBreaks, WritesEveryBreakAsLineFeed)
{
    EXPECT_EQ(NormalizeLineBreaks("a\r\nb\rc\nd\r"), "a\nb\nc\nd\n");
    EXPECT_EQ(NormalizeLineBreaks("\r\r\n"), "\n\n");
}

TEST(DecodeText, KeepsUtf8AndReadsOtherBytesAsWindows1252)
{
    // The literal is split so that the 7 is not taken as a further digit of the hex escape.
    EXPECT_EQ(DecodeText("4\xC2\xB5" "7"), "4\u00B57");
    EXPECT_EQ(DecodeText("10\xB5\x80"), "10\u00B5\u20AC");
    EXPECT_EQ(DecodeText("\xE2\x82"), "\u00E2\u201A");  // a UTF-8 sequence cut short
    EXPECT_EQ(DecodeText("\xED\xA0\x80"), "\u00ED\u00A0\u20AC");  // an encoded surrogate is not UTF-8
    // The explicit length carries the zero byte through; a plain C string would end at it.
    EXPECT_EQ(DecodeText(std::string_view("a\0b", 3)), std::string("a\0b", 3));
}

TEST(DecodeText, DropsAByteOrderMarkOnlyAtTheStart)
{
    EXPECT_EQ(DecodeText("\xEF\xBB\xBF" "begin\n"), "begin\n");
    EXPECT_EQ(DecodeText("a\xEF\xBB\xBF"), "a\uFEFF");
    // Two of the mark's three bytes are no mark, so they are read as Windows-1252 characters.
    EXPECT_EQ(DecodeText("\xEF\xBB"), "\u00EF\u00BB");
}

}  // namespace
}  // namespace zarvell
