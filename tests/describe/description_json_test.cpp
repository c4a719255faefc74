/*
 * Checks the JSON description of the calculators against the tables and functions the library
 * itself works with. The settings keys are compared with StoredProperties, the column names with
 * the CSV headers, and the defaults with a few known values. A control or column added on one side
 * alone therefore fails here.
 */
#include "describe/description_json.h"

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "calculators/calculator_registry.h"
#include "calculators/stored_properties.h"
#include "records/record_csv.h"

namespace zarvell {
namespace {

// Parsed once, at the first call, and shared by the tests. On a const object operator[] needs the
// key to exist: a missing one is not turned into null.
const nlohmann::json& Description()
{
    static const nlohmann::json Parsed = nlohmann::json::parse(DescriptionJson());
    return Parsed;
}

std::vector<std::string> SplitAtCommas(const std::string& line)
{
    std::vector<std::string> words;
    std::size_t start = 0;
    for (std::size_t comma = line.find(','); comma != std::string::npos; comma = line.find(',', start)) {
        words.push_back(line.substr(start, comma - start));
        start = comma + 1;
    }
    words.push_back(line.substr(start));
    return words;
}

TEST(DescriptionJson, ListsEverySettingsKeyInTheFilesOrder)
{
    std::vector<std::string> keys;
    for (const StoredProperty& property : StoredProperties)
        keys.push_back(property.Key());
    // Vectors compare element by element, so the order counts as well as the content.
    EXPECT_EQ(Description()["settingsKeys"].get<std::vector<std::string>>(), keys);
}

TEST(DescriptionJson, EveryStoredControlButTheWindowsIsOneCalculatorsFieldOrArrangement)
{
    // A multiset keeps duplicates, so a key described by two calculators does not match the single
    // stored one.
    std::multiset<std::string> described;
    for (const auto& calculator : Description()["calculators"]) {
        for (const auto& field : calculator["fields"])
            described.insert(field["settingsKey"].get<std::string>());
        for (const auto& arrangement : calculator["arrangements"])
            described.insert(arrangement["settingsKey"].get<std::string>());
    }
    std::multiset<std::string> stored;
    for (const StoredProperty& property : StoredProperties)
        if (property.Key() != WindowControls.Tabs.Key() && property.Key() != WindowControls.ResistorList.Key())
            stored.insert(property.Key());
    EXPECT_EQ(described, stored);
}

TEST(DescriptionJson, ColumnsAreTheCsvFilesColumnsOfEachCalculator)
{
    const auto& calculators = Description()["calculators"];
    // The loop pairs both lists by position, so unequal sizes must stop the test first.
    ASSERT_EQ(calculators.size(), Calculators().size());
    for (std::size_t i = 0; i < calculators.size(); ++i) {
        const RecordKind kind = Calculators()[i]->Kind;
        for (const auto& [member, set] : {std::pair{"columns", ColumnSet::Standard},
                                          std::pair{"extendedColumns", ColumnSet::Extended}}) {
            std::vector<std::string> names;
            for (const auto& column : calculators[i][member])
                names.push_back(column["name"].get<std::string>());
            std::string header = CsvHeader(kind, set);
            // Cuts the header at its line end. Without one, erase would throw.
            header.erase(header.find("\r\n"));
            EXPECT_EQ(names, SplitAtCommas(header)) << calculators[i]["name"] << ' ' << member;
        }
    }
}

TEST(DescriptionJson, DefaultsAreAFreshStartsInputs)
{
    for (const auto& calculator : Description()["calculators"]) {
        // Exactly one arrangement may be the default: none or two would both fail.
        int chosen = 0;
        for (const auto& arrangement : calculator["arrangements"])
            chosen += arrangement["default"].get<bool>() ? 1 : 0;
        EXPECT_EQ(chosen, 1) << calculator["name"];
    }
    const auto fieldOf = [](std::string_view calculator, std::string_view name) {
        for (const auto& each : Description()["calculators"])
            if (each["name"] == calculator)
                for (const auto& field : each["fields"])
                    if (field["name"] == name)
                        return field;
        // An unknown name gives a null value, so the comparisons below fail with a message and do
        // not crash.
        return nlohmann::json();
    };
    EXPECT_EQ(fieldOf("divider", "ratio")["default"], 0.5);
    EXPECT_EQ(fieldOf("divider", "ratio")["decimals"], 6);
    EXPECT_EQ(fieldOf("divider", "input-dont-care")["default"], true);
    EXPECT_EQ(fieldOf("psu", "vout-max")["default"], 5.1);
    EXPECT_EQ(fieldOf("psu", "temp-min")["default"], 25.0);
    EXPECT_EQ(fieldOf("psu", "temp-min")["settingsKey"], "PsuTempMin_Value");
    EXPECT_EQ(fieldOf("value", "r3-tol")["max"], 100.0);
    EXPECT_EQ(fieldOf("value", "max-power")["designCheck"], true);
    EXPECT_EQ(fieldOf("value", "value")["kind"], "resistance");
}

}  // namespace
}  // namespace zarvell
