#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "library/number_format.h"

// How a Calculate ended, as the status line tells it, in the window and on the browser page.
namespace zarvell {

enum class OutcomeKind { Completed, Unreachable, Cancelled, InputCheck, Failed, ListError };

// The status line's sentence. detail is, for Completed, FoundCountsText's counts; for
// Unreachable, why no combination can meet the target; for Cancelled, the combinations
// found before the cancel (CombinationsText); for InputCheck, the reason the check gives;
// for Failed and ListError, the error's message as the core words it. listLine is the line
// of the list that stopped the parse, counting from 1; 0 when not known.
[[nodiscard]] std::string OutcomeSentence(OutcomeKind kind, double seconds, std::string_view detail,
                                          std::size_t listLine);

// What a completed search found: its count and time, nothing found, or, when the text
// stopped at its line limit, how many of all those found the table kept. When the table
// shows fewer rows than it kept (equivalent orderings hidden), it says how many it shows:
// "1,458 combinations found, 729 shown, in 0.12 s".
[[nodiscard]] std::string FoundCountsText(std::uint64_t found, std::size_t kept, std::size_t shown, bool textFull,
                                          double seconds, const NumberSeparators& separators);

// The status line while a search runs: "Searching… 12,345 combinations found in 1.20 s".
[[nodiscard]] std::string RunningSentence(std::uint64_t found, double seconds, const NumberSeparators& separators);

// "1 combination", "12,345 combinations".
[[nodiscard]] std::string CombinationsText(std::uint64_t count, const NumberSeparators& separators);

}  // namespace zarvell
