/*
 * Registers the functions and the two classes that the page's scripts can call, and converts data
 * where embind does not do it alone. Most functions pass strings straight to a call elsewhere in
 * the module. Search carries its board from countAgainst to run and reports through the page's
 * callbacks, with records crossing as bytes. Those bytes can then go to ResultTable's load or
 * append, which copy them back into the module's memory.
 */
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include "describe/description_json.h"
#include "records/search_outcome_text.h"
#include "web/board_calls.h"
#include "web/list_calls.h"
#include "web/record_wire.h"
#include "web/result_table.h"
#include "web/settings_calls.h"
#include "web/share_link.h"
#include "web/stock_calls.h"
#include "web/web_search.h"
#include "web/web_separators.h"

// The module's face to JavaScript (embind): every call takes and gives strings, JSON text
// or byte arrays; nothing here but the crossing.
namespace zarvell {
namespace {

using emscripten::val;

// A Uint8Array of its own, copied out of the module's memory, which the page may transfer.
val BytesOf(std::span<const std::uint8_t> bytes)
{
    // The memory view only points into the module's heap and becomes invalid when that memory
    // grows. Constructing a new Uint8Array from it copies the bytes, so the result no longer
    // depends on the vector or span behind it.
    return val::global("Uint8Array").new_(emscripten::typed_memory_view(bytes.size(), bytes.data()));
}

// A callback the page gave, called where it gave one.
template <class... Args>
void Call(const val& callbacks, const char* name, Args&&... args)
{
    // A callback that is missing has the type "undefined" and is skipped, so the page may pass an
    // object with only the callbacks it wants.
    if (callbacks[name].typeOf().as<std::string>() == "function")
        callbacks.call<void>(name, std::forward<Args>(args)...);
}

// The search of the Web Worker: new Search(), countAgainst(values, maxNew) where a board is
// named, then run(calculator, state, list, callbacks).
class Search {
public:
    // The board the next run counts its results against ("" for none), and how many new
    // values a result may add to be kept (negative for any number).
    void CountAgainst(const std::string& values, int maxNew)
    {
        // Zero is a real limit, allowing no new value, and so differs from a negative number,
        // which leaves the limit empty. The board stays in force for every later run until it is
        // set again.
        board_ = {values, maxNew < 0 ? std::nullopt : std::optional<int>(maxNew)};
    }

    void Run(const std::string& calculator, const std::string& state, const std::string& list, const val& callbacks)
    {
        // The lambdas refer to callbacks by reference, and handOn lives on this stack frame, so
        // RunWebSearch must not keep either beyond its return.
        const SearchCallbacks handOn{
            [&](std::string_view lines) { Call(callbacks, "lines", std::string(lines)); },
            [&](std::uint64_t found, double fraction) {
                // The count crosses as a double, an ordinary JavaScript number, which is exact up
                // to 2 to the power 53.
                Call(callbacks, "progress", static_cast<double>(found), fraction);
            },
            [&](std::span<const ResultRecord> records) { Call(callbacks, "snapshot", BytesOf(RecordBytes(records))); },
            [&](std::span<const ResultRecord> records) { Call(callbacks, "records", BytesOf(RecordBytes(records))); },
            [&](std::string_view json) { Call(callbacks, "done", std::string(json)); }};
        RunWebSearch(calculator, state, list, handOn, board_);
    }

private:
    // Default-made until countAgainst is called; run reads it but does not change it.
    WebBoard board_;
};

std::string Load(ResultTable& table, const val& bytes)
{
    // The bytes are copied into the module's memory, because the table cannot read a JavaScript
    // array directly. The copy lasts only for this call.
    const std::vector<std::uint8_t> copied = emscripten::convertJSArrayToNumberVector<std::uint8_t>(bytes);
    return table.Load(copied);
}

std::string Append(ResultTable& table, const val& bytes)
{
    const std::vector<std::uint8_t> copied = emscripten::convertJSArrayToNumberVector<std::uint8_t>(bytes);
    return table.Append(copied);
}

std::string SortBy(ResultTable& table, const std::string& column, bool descending)
{
    // Takes the column as a std::string, which embind converts from a JavaScript string.
    return table.SortBy(column, descending);
}

}  // namespace
}  // namespace zarvell

// The quoted names are what the page's scripts call, so renaming one breaks them without any error
// when the module is built. The registrations run while the module starts up, before the page can
// make a call.
EMSCRIPTEN_BINDINGS(zarvell_web)
{
    using namespace zarvell;
    // Gives the page the size of one record, so it can count or split the byte arrays without
    // knowing the layout.
    emscripten::constant("recordBytes", sizeof(ResultRecord));
    emscripten::function("describe", &DescriptionJson);
    emscripten::function("builtinList", &BuiltinList);
    emscripten::function("defaultState", &DefaultState);
    // The unary plus turns the lambda into a plain function pointer, the form embind can register.
    // Its std::string parameters are types embind converts by itself.
    emscripten::function("readSettings", +[](const std::string& ini) { return ReadSettings(ini); });
    emscripten::function("writeSettings", +[](const std::string& state, const std::string& list,
                                              const std::string& previous) {
        return WriteSettings(state, list, previous);
    });
    emscripten::function("importStock", +[](const std::string& csv, const std::string& options) {
        return ImportStockCsv(csv, options);
    });
    emscripten::function("boardFromSettings", +[](const std::string& ini) { return BoardFromSettings(ini); });
    emscripten::function("settingsWithBoard", +[](const std::string& ini, const std::string& values, int maxNew) {
        return SettingsWithBoard(ini, values, maxNew);
    });
    emscripten::function("boardCheck", +[](const std::string& values) { return BoardCheck(values); });
    emscripten::function("valuesConsidered", +[](const std::string& list) { return ValuesConsidered(list); });
    emscripten::function("seriesBlock", +[](const std::string& series, const std::string& from, const std::string& to,
                                            const std::string& tol) { return SeriesBlockText(series, from, to, tol); });
    emscripten::function("stateFromLink", +[](const std::string& calculator, const std::string& query) {
        return StateFromLink(calculator, query);
    });
    emscripten::function("linkFromState", +[](const std::string& calculator, const std::string& state) {
        return LinkFromState(calculator, state);
    });
    emscripten::function("cliArgs", +[](const std::string& calculator, const std::string& state) {
        return CliArgs(calculator, state);
    });

    // The count arrives as a double, as run's progress callback handed it out, and must not be
    // negative, since such a value has no defined conversion to an unsigned integer.
    emscripten::function("runningStatus", +[](double found, double seconds) {
        return RunningSentence(static_cast<std::uint64_t>(found), seconds, WebSeparators);
    });
    emscripten::function("cancelledStatus", +[](double found, double seconds) {
        return OutcomeSentence(OutcomeKind::Cancelled, seconds,
                               CombinationsText(static_cast<std::uint64_t>(found), WebSeparators), 0);
    });

    // Each JavaScript object owns one C++ instance, which is freed when the page calls delete() on
    // it. To count against a board, countAgainst has to come before run.
    emscripten::class_<Search>("Search")
        .constructor<>()
        .function("countAgainst", &Search::CountAgainst)
        .function("run", &Search::Run);

    // Load, Append, SortBy and the useInputs lambda are free functions; embind makes them methods
    // because their first parameter is the table itself.
    emscripten::class_<ResultTable>("ResultTable")
        .constructor<std::string, std::string, std::string>()
        .function("load", &Load)
        .function("append", &Append)
        .function("arrange", &ResultTable::Arrange)
        .function("rowCount", &ResultTable::RowCount)
        .function("columns", &ResultTable::Columns)
        .function("sortBy", &SortBy)
        .function("hideEquivalent", &ResultTable::HideEquivalent)
        .function("row", &ResultTable::Row)
        .function("closeness", &ResultTable::Closeness)
        .function("plot", &ResultTable::Plot)
        .function("useInputs", +[](ResultTable& table, const std::string& state) { return table.UseInputs(state); })
        .function("histogram", &ResultTable::Histogram)
        .function("csv", &ResultTable::Csv)
        .function("json", &ResultTable::Json)
        .function("copyText", &ResultTable::CopyText);
}
