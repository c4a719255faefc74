#pragma once

#include <string>
#include <string_view>

// Share links: the calculator and its inputs after the page's "#", as zarvell-cli's options
// without their "--" ("ratio=0.3&tol=2&arrangement=3RSP&fix=R1=2700:1"), read by
// zarvell-cli's own parser. Only options that set inputs belong in a link.
namespace zarvell {

// {"state": {...}}: the keys whose texts differ from a fresh start's once the query's
// options are read over it, the tab of the calculator included; query values come
// URL-decoded. An option zarvell-cli would refuse is refused with its message.
[[nodiscard]] std::string StateFromLink(std::string_view calculator, std::string_view query);

// The query naming the calculator's inputs that differ from a fresh start's; each value is
// percent-encoded where a URL's query would read it otherwise ("+" as %2B).
[[nodiscard]] std::string LinkFromState(std::string_view calculator, std::string_view stateJson);

// The zarvell-cli arguments, as a JSON array, that run the same search with the same inputs
// ("divider", "--ratio", "0.3", ...).
[[nodiscard]] std::string CliArgs(std::string_view calculator, std::string_view stateJson);

}  // namespace zarvell
