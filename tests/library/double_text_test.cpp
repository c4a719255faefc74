/*
 * Compares the library's text for a double, and its reading of text, with what std::to_chars and
 * std::from_chars give for the same input. The numbers flow from EdgeDoubles, DrawnDoubles and
 * EverydayDoubles through AllDoubles into the writing tests and the read-back test. FixedDigits
 * follows another tie rule than to_chars, so RoundedAwayFromTies builds its expected text from the
 * exact digits. Reading goes through ExpectReadAsFromChars, which runs both readers on one word
 * and compares their outcomes.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "library/double_text.h"
#include "library/number_format.h"

// The core writes and reads doubles through fmt and fast_float so that the WebAssembly
// build gives the same bytes; natively the standard library's own conversions are at
// hand to hold them to, over edge cases and doubles drawn from every exponent.
namespace zarvell {
namespace {

std::string StdChars(double x, std::chars_format format)
{
    // The longest shortest forms are those of the smallest doubles in fixed notation, with some
    // 325 places after the point; the largest doubles have 309 digits before it. Both fit in 400
    // characters.
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, x, format);
    return std::string(buffer, result.ptr);
}

std::string StdChars(double x, std::chars_format format, int precision)
{
    // The largest precision asked for here is 1100. With a sign, up to 309 whole digits and the
    // point that makes 1411 characters, so a higher precision would need a larger buffer.
    char buffer[1500];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, x, format, precision);
    EXPECT_EQ(result.ec, std::errc()) << x;
    return std::string(buffer, result.ptr);
}

std::vector<double> EdgeDoubles()
{
    using Limits = std::numeric_limits<double>;
    // Some literals are not the double they spell: 9007199254740993 is 2^53 + 1 and becomes 2^53,
    // and 2.675 is held as slightly less, so it rounds to 2.67. 0.125, 0.5 and 2.5 are exact and
    // give true ties.
    return {0.0,       -0.0,      1.0,          -1.0,         0.1,          0.5,          1.0 / 3.0,
            2.5,       1e-5,      9.9999e-6,    1e15,         1e16,         1e17,         123456789012345678.0,
            1e22,      1e23,      9007199254740993.0,         4.35,         2.675,        0.125,
            1e-7,      1e-300,    Limits::min(), Limits::denorm_min(), Limits::max(), Limits::lowest(),
            Limits::epsilon(),    1e100,        5e-324,       0.30000000000000004,        1234.5678};
}

// Doubles from every exponent, finite ones only, drawn from their bits with a fixed seed.
std::vector<double> DrawnDoubles(int count)
{
    std::mt19937_64 random(20070108);
    std::vector<double> drawn;
    while (static_cast<int>(drawn.size()) < count) {
        // Random bits make the 2048 exponent fields equally likely, so tiny and huge sizes come up
        // as often as ordinary ones. The field of all ones means infinity or NaN; such a draw is
        // dropped and the loop draws again, so the list still reaches its count.
        const std::uint64_t bits = random();
        double x = 0.0;
        std::memcpy(&x, &bits, sizeof x);
        if (std::isfinite(x))
            drawn.push_back(x);
    }
    return drawn;
}

// Doubles of the sizes the program's numbers have: resistances, ratios, percentages.
std::vector<double> EverydayDoubles(int count)
{
    std::mt19937_64 random(1234);
    // The power of ten is drawn evenly, not the number, so small sizes are as frequent as large
    // ones. Signs alternate by position.
    std::uniform_real_distribution<double> power(-9.0, 19.0);
    std::vector<double> drawn;
    for (int i = 0; i < count; ++i)
        drawn.push_back(std::pow(10.0, power(random)) * (i % 2 == 0 ? 1.0 : -1.0));
    return drawn;
}

std::vector<double> AllDoubles()
{
    std::vector<double> all = EdgeDoubles();
    for (const double x : DrawnDoubles(20000))
        all.push_back(x);
    for (const double x : EverydayDoubles(20000))
        all.push_back(x);
    return all;
}

TEST(DoubleText, ShortestFormsAreThoseOfToChars)
{
    for (const double x : AllDoubles()) {
        ASSERT_EQ(ShortestScientificText(x), StdChars(x, std::chars_format::scientific)) << x;
        ASSERT_EQ(ShortestFixedText(x), StdChars(x, std::chars_format::fixed)) << x;
    }
}

TEST(DoubleText, NonFiniteNumbersAreWrittenAsToCharsWritesThem)
{
    // The comparison is between texts, so NaN needs no special care although it is unequal to
    // itself.
    for (const double x : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_EQ(ShortestScientificText(x), StdChars(x, std::chars_format::scientific));
        EXPECT_EQ(ShortestFixedText(x), StdChars(x, std::chars_format::fixed));
    }
}

TEST(DoubleText, FixedDigitsAreThoseOfToChars)
{
    for (const double x : AllDoubles()) {
        // Zero passes the filter although it is below 1e-30; other numbers outside 1e-30 to 1e30
        // are left out.
        if (std::fabs(x) > 1e30 || (x != 0.0 && std::fabs(x) < 1e-30))
            continue;
        // FixedText has to agree with to_chars on exact ties too, which go to the even digit: 2.5
        // with no places is 2 here, while FixedDigits gives 3.
        for (const int precision : {0, 1, 2, 3, 4, 6, 9, 30, 33, 36})
            ASSERT_EQ(FixedText(x, precision), StdChars(x, std::chars_format::fixed, precision)) << x << " " << precision;
    }
}

// x to `decimals` places as the standard library rounds it, but an exact tie away from
// zero: its exact digits cut after the last one kept and that one raised by one.
std::string RoundedAwayFromTies(double x, int decimals)
{
    // A double has at most 1074 decimal places, so 1100 places show its exact value with nothing
    // rounded away.
    const std::string exact = StdChars(x, std::chars_format::fixed, 1100);
    // Index of the first digit that is not kept. For 0.125 to 2 places the point is at 1, so this
    // is 4, where the 5 stands.
    const std::size_t dropped = exact.find('.') + 1 + static_cast<std::size_t>(decimals);
    // Only a 5 followed by nothing but zeros is a tie. In the other cases the nearest value is
    // unambiguous and to_chars already gives it.
    const bool tie = exact[dropped] == '5' && exact.find_first_not_of('0', dropped + 1) == std::string::npos;
    std::string text = StdChars(x, std::chars_format::fixed, decimals);
    if (tie) {
        // With no decimals the point has to go as well, so the cut is one character earlier: 2.5
        // leaves 2, not 2 with a point.
        text = exact.substr(0, decimals == 0 ? dropped - 1 : dropped);
        std::size_t at = text.size();
        // Carries leftwards: nines become zeros and the point is stepped over until a digit below
        // nine, the sign or the start is reached.
        for (; at > 0 && (text[at - 1] == '9' || text[at - 1] == '.'); --at)
            if (text[at - 1] == '9')
                text[at - 1] = '0';
        // The carry ran out of digits, so a new leading 1 is put in after any sign: 9.5 goes from
        // 9 to 0 to 10, and -9.5 to -10.
        if (at == 0 || text[at - 1] == '-')
            text.insert(at, 1, '1');
        else
            ++text[at - 1];
    }
    // A negative number that rounds to zero loses its sign, so -0.0 to 2 places is expected as
    // 0.00.
    if (text.find_first_not_of("-0.") == std::string::npos && text.front() == '-')
        text.erase(0, 1);
    return text;
}

TEST(DoubleText, FixedDigitsRoundExactlyWithTiesAwayFromZero)
{
    std::mt19937_64 random(60063);
    std::vector<double> numbers = EverydayDoubles(20000);
    for (int i = 0; i < 20000; ++i) {
        const auto odd = static_cast<double>(2 * (random() % 1000000) + 1);
        // An odd number over 2^k has exactly k decimals, the last one a 5, so it is a tie at k - 1
        // places. With k from 1 to 10 ties arise at 0 to 9 places; 3/4 gives 0.8 at one place.
        numbers.push_back((i % 2 == 0 ? 1 : -1) * std::ldexp(odd, -static_cast<int>(random() % 10) - 1));
    }
    for (const double x : EdgeDoubles())
        if (std::fabs(x) < 1e30)
            numbers.push_back(x);
    for (const double x : numbers)
        for (int decimals = 0; decimals <= 12; ++decimals)
            ASSERT_EQ(FixedDigits(x, decimals), RoundedAwayFromTies(x, decimals)) << x << " " << decimals;
}

struct ReadOutcome {
    std::errc Error;
    std::ptrdiff_t Used;
    // Kept as bits so that -0 and 0, which compare equal as doubles, count as different.
    std::uint64_t Bits;
};

ReadOutcome Outcome(std::from_chars_result result, const char* first, double value)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return {result.ec, result.ptr - first, bits};
}

void ExpectReadAsFromChars(const std::string& word)
{
    double ours = 7.0, theirs = 7.0;
    const char* first = word.data();
    const char* last = first + word.size();
    const ReadOutcome a = Outcome(ReadDouble(first, last, ours), first, ours);
    const ReadOutcome b = Outcome(std::from_chars(first, last, theirs), first, theirs);
    EXPECT_EQ(a.Error, b.Error) << word;
    EXPECT_EQ(a.Used, b.Used) << word;
    // On an error just the code and the length used have to agree; what each reader leaves in the
    // value is not compared.
    if (b.Error == std::errc()) {
        EXPECT_EQ(a.Bits, b.Bits) << word;
    }
}

TEST(DoubleText, ReadsEveryWordAsFromCharsDoes)
{
    // Covers words read in part, such as 2.5e, where from_chars takes 2.5 and leaves the e, and
    // words it refuses, such as +1. 2.4e-324 is less than half the smallest double and
    // 1.7976931348623159e308 rounds past the largest, so both are out of range.
    const char* const words[] = {"0",       "-0",      "1",       "0.5",     ".5",      "5.",     "1e3",     "1E3",
                                 "1e+3",    "1e-3",    "2.5e",    "2.5e+",   "-",       ".",      "",        "+1",
                                 " 1",      "1 ",      "1x",      "12abc",   "0x10",    "inf",    "-inf",    "nan",
                                 "infinity", "1e400",  "-1e400",  "1e-400",  "-1e-400", "0e999",  "0.000e-999",
                                 "4.9e-324", "2.4e-324", "1.7976931348623157e308", "1.7976931348623159e308",
                                 "123456789012345678901234567890", "0.30000000000000004", "1_000"};
    for (const char* word : words)
        ExpectReadAsFromChars(word);
}

TEST(DoubleText, ReadsBackWhatItWrites)
{
    for (const double x : AllDoubles()) {
        ExpectReadAsFromChars(ShortestScientificText(x));
        ExpectReadAsFromChars(ShortestFixedText(x));
        // Three places lose digits, 0.0004 becoming 0.000, so the reading is held to from_chars on
        // the same text and not to x.
        ExpectReadAsFromChars(FixedText(x, 3));
    }
}

}  // namespace
}  // namespace zarvell
