/*
 * Answers the page's questions about resistor lists as text or JSON. ValuesConsidered handles
 * errors itself so that it can return partial results, while SeriesBlockText leaves them to
 * Replying and borrows the command line's parser for its checks.
 */
#include "web/list_calls.h"

#include <vector>

#include <nlohmann/json.hpp>

#include "cli/cli_options.h"
#include "library/builtin_list.h"
#include "library/list_parser.h"
#include "library/values_considered.h"
#include "web/json_reply.h"
#include "web/web_separators.h"

namespace zarvell {
namespace {

std::string Joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + '\n';
    return text;
}

}  // namespace

std::string BuiltinList() { return std::string(BuiltinResistorList()); }

std::string ValuesConsidered(std::string_view listText)
{
    CandidateTable table;
    std::vector<std::string> report;
    // Every key is set at the start, so the page finds all four whether or not the parse fails;
    // ordered_json keeps them in this order.
    nlohmann::ordered_json reply{{"lines", ""}, {"error", nullptr}, {"line", nullptr}, {"rangeNames", nlohmann::ordered_json::array()}};
    try {
        ListValuesConsidered(listText, table, WebSeparators, report);
    } catch (const ListLineError& error) {
        reply["error"] = error.what();
        reply["line"] = error.LineNumber();
    } catch (const ZarvellError& error) {
        reply["error"] = error.what();
    }
    // Filled in after the handlers, so the lines and range names gathered before an error still
    // reach the page.
    reply["lines"] = Joined(report);
    reply["rangeNames"] = table.RangeNames();
    return reply.dump();
}

std::string SeriesBlockText(std::string_view series, std::string_view from, std::string_view to, std::string_view tol)
{
    return Replying([&] {
        std::vector<std::string_view> args{"series", series, "--from", from, "--to", to};
        // An empty tolerance leaves the option out altogether, since passing "" would make the
        // parser read it as a value.
        if (!tol.empty()) {
            args.push_back("--tol");
            args.push_back(tol);
        }
        const CliCommand command = ParseCliOptions(args);
        return nlohmann::json{{"text", SeriesBlock(command.SeriesBlock, WebSeparators.Decimal)}}.dump();
    });
}

}  // namespace zarvell
