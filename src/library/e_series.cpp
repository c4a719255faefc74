/*
 * Answers questions about the preferred-number series from constant tables. Lookups by series go
 * through FactsOf, which uses the enumerator's value as an index into Facts, so the enum,
 * AllESeries and Facts must keep the same order. ESeriesNamed goes the other way, trying the name
 * of each series in turn. The tables have static storage, so the spans and names handed out stay
 * valid for the whole program.
 */
#include "library/e_series.h"

#include <algorithm>
#include <cctype>

namespace zarvell {
namespace {

// The tables are written out, not computed: several values (27 to 47 and 82 in E24, 920 in
// E192) are not the rounded geometric ones, and E3 to E12 are the standard's picks from E24.
constexpr std::array<int, 3> E3{10, 22, 47};
constexpr std::array<int, 6> E6{10, 15, 22, 33, 47, 68};
// Every second value of E24, as E6 is of E12 and E3 of E6.
constexpr std::array<int, 12> E12{10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82};
constexpr std::array<int, 24> E24{10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                                  33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};
constexpr std::array<int, 48> E48{100, 105, 110, 115, 121, 127, 133, 140, 147, 154, 162, 169,
                                  178, 187, 196, 205, 215, 226, 237, 249, 261, 274, 287, 301,
                                  316, 332, 348, 365, 383, 402, 422, 442, 464, 487, 511, 536,
                                  562, 590, 619, 649, 681, 715, 750, 787, 825, 866, 909, 953};
constexpr std::array<int, 96> E96{
    100, 102, 105, 107, 110, 113, 115, 118, 121, 124, 127, 130, 133, 137, 140, 143, 147, 150, 154, 158,
    162, 165, 169, 174, 178, 182, 187, 191, 196, 200, 205, 210, 215, 221, 226, 232, 237, 243, 249, 255,
    261, 267, 274, 280, 287, 294, 301, 309, 316, 324, 332, 340, 348, 357, 365, 374, 383, 392, 402, 412,
    422, 432, 442, 453, 464, 475, 487, 499, 511, 523, 536, 549, 562, 576, 590, 604, 619, 634, 649, 665,
    681, 698, 715, 732, 750, 768, 787, 806, 825, 845, 866, 887, 909, 931, 953, 976};
// Every second value here is the E96 table and every fourth the E48 one, so an edit has to be
// matched there. E24 is not contained: its 27 would be 270, which falls between 267 and 271.
constexpr std::array<int, 192> E192{
    100, 101, 102, 104, 105, 106, 107, 109, 110, 111, 113, 114, 115, 117, 118, 120, 121, 123, 124, 126,
    127, 129, 130, 132, 133, 135, 137, 138, 140, 142, 143, 145, 147, 149, 150, 152, 154, 156, 158, 160,
    162, 164, 165, 167, 169, 172, 174, 176, 178, 180, 182, 184, 187, 189, 191, 193, 196, 198, 200, 203,
    205, 208, 210, 213, 215, 218, 221, 223, 226, 229, 232, 234, 237, 240, 243, 246, 249, 252, 255, 258,
    261, 264, 267, 271, 274, 277, 280, 284, 287, 291, 294, 298, 301, 305, 309, 312, 316, 320, 324, 328,
    332, 336, 340, 344, 348, 352, 357, 361, 365, 370, 374, 379, 383, 388, 392, 397, 402, 407, 412, 417,
    422, 427, 432, 437, 442, 448, 453, 459, 464, 470, 475, 481, 487, 493, 499, 505, 511, 517, 523, 530,
    536, 542, 549, 556, 562, 569, 576, 583, 590, 597, 604, 612, 619, 626, 634, 642, 649, 657, 665, 673,
    681, 690, 698, 706, 715, 723, 732, 741, 750, 759, 768, 777, 787, 796, 806, 816, 825, 835, 845, 856,
    866, 876, 887, 898, 909, 920, 931, 942, 953, 965, 976, 988};

struct SeriesFacts {
    std::string_view Name;
    std::span<const int> Mantissas;
    double UsualTolerance;
};

// The array size catches an entry too many, but one too few would compile and leave an empty name
// and no mantissas at the end.
constexpr std::array<SeriesFacts, AllESeries.size()> Facts{{
    {"E3", E3, 20.0},
    {"E6", E6, 20.0},
    {"E12", E12, 10.0},
    {"E24", E24, 5.0},
    {"E48", E48, 2.0},
    {"E96", E96, 1.0},
    {"E192", E192, 0.5},
}};

const SeriesFacts& FactsOf(ESeries series) { return Facts[static_cast<std::size_t>(series)]; }

}  // namespace

std::string_view ESeriesName(ESeries series) { return FactsOf(series).Name; }

std::optional<ESeries> ESeriesNamed(std::string_view name)
{
    for (const ESeries series : AllESeries) {
        const std::string_view known = ESeriesName(series);
        // Whole names are compared, so "E9" does not match E96, and "E24 " with a blank after it
        // matches nothing.
        if (std::equal(known.begin(), known.end(), name.begin(), name.end(), [](char a, char b) {
                return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
            }))
            return series;
    }
    return std::nullopt;
}

std::span<const int> ESeriesMantissas(ESeries series) { return FactsOf(series).Mantissas; }

// The first mantissa decides for the whole table: 10 gives 2, 100 gives 3. That holds because no
// table is empty or mixes widths.
int ESeriesDigits(ESeries series) { return ESeriesMantissas(series).front() < 100 ? 2 : 3; }

double ESeriesUsualTolerance(ESeries series) { return FactsOf(series).UsualTolerance; }

}  // namespace zarvell
