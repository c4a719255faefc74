#include "result_numbers.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace zarvell::bench {
namespace {

// The line formats of the calculators' three-resistor lines, by how their lines start.
constexpr std::pair<std::string_view, std::string_view> Formats[] = {
    {"Ratio =", "Ratio = %3.4f (%6.2f%%, %6.2f%%)   R1 = %12.2n (%1.1f%%)  R2 = %12.2n (%1.1f%%)  R3 = %12.2n (%1.1f%%)"},
    {"Value =", "Value = %3.4f (%6.2f%%, %6.2f%%) R1 = %12.2n (%1.1f%%) R2 = %12.2n (%1.1f%%) R3 = %12.2n (%1.1f%%)"},
    {"V =", "V =%5.2f ..%5.2f, I =%7.1fuA, R1 =%12.2n (%1.1f%%)  R2 =%12.2n (%1.1f%%)  R3 =%12.2n (%1.1f%%)"},
};

// The numbers of a line: runs of digits, "." and "," (a thousands separator), with an
// optional minus sign, that do not follow a letter (the 1 of "R1").
std::vector<double> NumbersOf(std::string_view line)
{
    std::vector<double> numbers;
    for (std::size_t i = 0; i < line.size();) {
        const bool starts = (std::isdigit(static_cast<unsigned char>(line[i])) || line[i] == '-') &&
                            (i == 0 || !std::isalpha(static_cast<unsigned char>(line[i - 1])));
        if (!starts) {
            ++i;
            continue;
        }
        std::string digits;
        for (; i < line.size() && (std::isdigit(static_cast<unsigned char>(line[i])) || line[i] == '.' ||
                                   line[i] == ',' || line[i] == '-');
             ++i)
            if (line[i] != ',')
                digits += line[i];
        double number = 0;
        std::from_chars(digits.data(), digits.data() + digits.size(), number);
        numbers.push_back(number);
    }
    return numbers;
}

}  // namespace

ResultLines ReadResultLines(std::string_view text)
{
    ResultLines result;
    for (std::size_t begin = 0, end; begin < text.size(); begin = end + 1) {
        end = std::min(text.find('\n', begin), text.size());
        const std::string_view line = text.substr(begin, end - begin);
        for (const auto& [start, format] : Formats) {
            if (line.starts_with(start)) {
                result.Format = format;
                result.Numbers.push_back(NumbersOf(line));
            }
        }
    }
    return result;
}

}  // namespace zarvell::bench
