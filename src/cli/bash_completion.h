#pragma once

#include <string>
#include <string_view>

// zarvell-cli's bash completion is a script with its words filled in at build time from
// the parser's own tables and the known devices, so that it cannot drift from them.
namespace zarvell {

// Bash variable definitions: the commands, the general options, each command's options,
// flags and arrangements, and the known devices' names.
[[nodiscard]] std::string BashCompletionWords();

// The template's text with its placeholder line replaced by BashCompletionWords().
[[nodiscard]] std::string BashCompletionScript(std::string_view scriptTemplate);

// The line of the template that BashCompletionScript replaces.
inline constexpr std::string_view BashCompletionPlaceholder = "@ZARVELL_CLI_WORDS@";

}  // namespace zarvell
