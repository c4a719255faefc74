/*
 * Checks that a double is written with the fewest digits that read back to the same double, in
 * plain decimals where its size allows. Each NumberCase row drives two tests, one for
 * PlainNumberText and one for the same number inside JSON from JsonText. Both parse the text again
 * and compare bits through SameDouble. A last test covers the JSON values that are not finite
 * floats.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

#include <nlohmann/json.hpp>

#include "library/json_text.h"
#include "library/plain_number.h"
#include "support/row_names.h"

namespace zarvell {
namespace {

using testing::PrintTo;

struct NumberCase {
    const char* Name;
    double Number;
    const char* Text;
    // Where JSON writes it otherwise.
    const char* Json = nullptr;
};

// Plain decimals run from 1e-6 up to, but not including, 1e15; beyond either end an exponent is
// used. So 2.5e-6 is written 0.0000025, while 1e-7 becomes 1e-07 and 1e15 becomes 1e+15.
const NumberCase NumberCases[] = {
    {"Hundreds of thousands stay whole", 300000.0, "300000"},
    {"Its neighbour in the column alike", 470000.0, "470000"},
    {"A half", 0.5, "0.5"},
    {"A thousandth in plain decimals", 0.001, "0.001"},
    {"A millionth is still plain", 1e-6, "0.000001"},
    {"Two and a half millionths", 2.5e-6, "0.0000025"},
    {"Below a millionth takes an exponent", 1e-7, "1e-07"},
    {"Seventeen digits below 1e15", 1.2345678901234567e14, "123456789012345.67"},
    {"From 1e15 on an exponent", 1e15, "1e+15"},
    {"Many digits from 1e15 on", 1.2345678901234567e15, "1.2345678901234568e+15"},
    {"A third keeps its shortest digits", 1.0 / 3.0, "0.3333333333333333"},
    {"A tenth is not 0.1000000000000000055", 0.1, "0.1"},
    {"Negative whole", -300000.0, "-300000"},
    {"Negative small", -2.5e-6, "-0.0000025"},
    {"Negative tiny", -1e-7, "-1e-07"},
    {"Zero", 0.0, "0"},
    {"Negative zero", -0.0, "-0", "-0.0"},
    {"The smallest double", 5e-324, "5e-324"},
    {"The largest double", 1.7976931348623157e308, "1.7976931348623157e+308"},
};

class PlainNumber : public ::testing::TestWithParam<NumberCase> {};

// Bit for bit, so that -0 is not taken for 0.
bool SameDouble(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST_P(PlainNumber, IsWrittenPlainAndReadsBackExactly)
{
    const NumberCase& row = GetParam();
    const std::string text = PlainNumberText(row.Number);
    EXPECT_EQ(text, row.Text);
    double back = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), back);
    // from_chars stops at the first character it cannot use, so reaching the end shows that the
    // whole text is one number.
    ASSERT_EQ(result.ptr, text.data() + text.size()) << text;
    EXPECT_TRUE(SameDouble(back, row.Number)) << text;
}

TEST_P(PlainNumber, JsonWritesItTheSameAndStaysValid)
{
    const NumberCase& row = GetParam();
    const nlohmann::ordered_json object{{"value", row.Number}};
    const std::string text = JsonText(object);
    // The row's own JSON text is used where it has one, which is the case for negative zero.
    EXPECT_EQ(text, std::string("{\"value\":") + (row.Json != nullptr ? row.Json : row.Text) + "}");
    // A bare -0 would be parsed as an integer and lose its sign, so JSON needs -0.0 for the bits
    // to come back.
    const nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(text);
    EXPECT_TRUE(SameDouble(parsed["value"].get<double>(), row.Number)) << text;
}

INSTANTIATE_TEST_SUITE_P(Cases, PlainNumber, ::testing::ValuesIn(NumberCases), testing::ByRowName());

TEST(JsonText, WritesAllButFloatsAsDumpDoes)
{
    // An ordered object keeps the order of assignment, and the expected text relies on it.
    nlohmann::ordered_json value = nlohmann::ordered_json::object();
    value["name \"quoted\""] = "3R S P";
    value["count"] = std::uint64_t{7};
    value["none"] = nullptr;
    // 300000.0 is a float and is written without the \".0\" that dump would add; the integer -1 is
    // unaffected.
    value["list"] = {300000.0, true, -1};
    value["nested"] = {{"ratio", 0.25}};
    // JSON has no NaN, so null is written in its place.
    value["nan"] = std::nan("");
    EXPECT_EQ(JsonText(value), "{\"name \\\"quoted\\\"\":\"3R S P\",\"count\":7,\"none\":null,"
                               "\"list\":[300000,true,-1],\"nested\":{\"ratio\":0.25},\"nan\":null}");
}

}  // namespace
}  // namespace zarvell
