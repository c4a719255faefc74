/*
 * Turns a link's query into a state and a state into a query or a list of command-line arguments.
 * Incoming options pass OptionOf, which refuses those that set no input, and then the command
 * line's own parser. LinkFromState and CliArgs both draw on CliOptionsFor, so a link and a command
 * made from one state name the same options.
 */
#include "web/share_link.h"

#include <algorithm>
#include <array>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/cli_arguments.h"
#include "settings/apply_stored_values.h"
#include "web/json_reply.h"
#include "web/state_json.h"
#include "web/web_calculator.h"

namespace zarvell {
namespace {

// The options that say how a search is run or written rather than what it searches for.
constexpr std::array<std::string_view, 10> NotInputs{"--list",   "--settings", "--search", "--sort",
                                                     "--best",   "--unique",   "--format", "--extended-columns",
                                                     "--help",   "--version"};

// "name=value" as the command line's "--name=value", "name" as "--name".
std::string OptionOf(std::string_view part)
{
    // "ratio=0.3" becomes "--ratio=0.3", and its name is what stands before the first "=", here
    // "--ratio". Without an "=", find gives npos and the whole option is the name.
    const std::string option = "--" + std::string(part);
    const std::string_view name = std::string_view(option).substr(0, option.find('='));
    if (std::find(NotInputs.begin(), NotInputs.end(), name) != NotInputs.end())
        throw ZarvellError(std::string(name) + " sets no input, so a link cannot carry it");
    return option;
}

// Empty parts are skipped, so "a&&b" and "a&b&" both give two options.
std::vector<std::string> OptionsOfQuery(std::string_view query)
{
    std::vector<std::string> options;
    while (!query.empty()) {
        const std::size_t end = std::min(query.find('&'), query.size());
        if (end > 0)
            options.push_back(OptionOf(query.substr(0, end)));
        // The last part has no "&" after it, so end + 1 would pass the end of the text. The min
        // keeps remove_prefix within its allowed range.
        query.remove_prefix(std::min(end + 1, query.size()));
    }
    return options;
}

// ":" and "=" stay readable, as in "fix=R1=2700:1". A later "=" does no harm because OptionOf ends
// the name at the first one.
bool IsUnreserved(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
           std::string_view("-_.~:=").find(c) != std::string_view::npos;
}

std::string PercentEncoded(std::string_view text)
{
    constexpr char Hex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        // A char may be signed, and a negative one would give a negative index into Hex. As an
        // unsigned byte, "+" is 0x2B, so its halves 2 and 11 give "%2B".
        const auto byte = static_cast<unsigned char>(c);
        if (IsUnreserved(c))
            out += c;
        else
            out += {'%', Hex[byte >> 4], Hex[byte & 15]};
    }
    return out;
}

}  // namespace

std::string StateFromLink(std::string_view calculator, std::string_view query)
{
    return Replying([&] {
        const CalculatorDescription& named = CalculatorNamed(calculator);
        const std::vector<std::string> options = OptionsOfQuery(query);
        // These views point into options and the description's command, so options must stay alive
        // and unchanged until the parser is done.
        std::vector<std::string_view> args{named.Command};
        args.insert(args.end(), options.begin(), options.end());
        const StoredState initial = InitialStoredState();
        const CliCommand command = ParseCliOptions(args, initial.Inputs);
        StoredState state = initial;
        state.Inputs = command.Inputs;
        HoldAsTheFieldsDo(state.Inputs);
        // A link carries no list, so the initial one is put back over whatever the parsed inputs
        // hold.
        state.Inputs.ListText = initial.Inputs.ListText;
        state.ActivePage = named.TabObject;
        return nlohmann::ordered_json{{"state", ChangedStateJson(state, initial)}}.dump();
    });
}

std::string LinkFromState(std::string_view calculator, std::string_view stateJson)
{
    return Replying([&] {
        const CalculatorDescription& named = CalculatorNamed(calculator);
        std::string query;
        for (const CliOption& option : CliOptionsFor(named, StateFromJson(stateJson).Inputs)) {
            // The first two characters are the "--" that OptionOf puts back when the link is read.
            query += (query.empty() ? "" : "&") + option.Name.substr(2);
            if (option.Value)
                query += "=" + PercentEncoded(*option.Value);
        }
        return query;
    });
}

std::string CliArgs(std::string_view calculator, std::string_view stateJson)
{
    return Replying([&] {
        const CalculatorDescription& named = CalculatorNamed(calculator);
        nlohmann::json args = nlohmann::json::array({std::string(named.Command)});
        for (const CliOption& option : CliOptionsFor(named, StateFromJson(stateJson).Inputs)) {
            // Name and value are separate elements, and the value stays unencoded, unlike in a
            // link.
            args.push_back(option.Name);
            if (option.Value)
                args.push_back(*option.Value);
        }
        return args.dump();
    });
}

}  // namespace zarvell
