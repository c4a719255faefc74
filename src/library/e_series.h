#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace zarvell {

// The IEC 60063 preferred-number series in which resistors are made.
enum class ESeries { E3, E6, E12, E24, E48, E96, E192 };

inline constexpr std::array AllESeries{ESeries::E3,  ESeries::E6,  ESeries::E12, ESeries::E24,
                                       ESeries::E48, ESeries::E96, ESeries::E192};

[[nodiscard]] std::string_view ESeriesName(ESeries series);

// The series of a name such as "E96" or "e96"; nothing for any other word.
[[nodiscard]] std::optional<ESeries> ESeriesNamed(std::string_view name);

// One decade of the series as the standard lists it, ascending: two significant digits
// (10 to 91) up to E24, three (100 to 988) from E48 on.
[[nodiscard]] std::span<const int> ESeriesMantissas(ESeries series);

// How many digits each of the series' mantissas has: 2 or 3.
[[nodiscard]] int ESeriesDigits(ESeries series);

// The tolerance, in per cent, that parts of the series are usually sold with.
[[nodiscard]] double ESeriesUsualTolerance(ESeries series);

}  // namespace zarvell
