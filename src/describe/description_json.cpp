/*
 * Builds one JSON document from the calculator registry, the known devices and the stored
 * properties. DescriptionJson walks the calculators, and CalculatorJson gathers the fields,
 * arrangement buttons and both column sets of each. Apart from the device choice, defaults are
 * read from a freshly constructed StoredInputs, so they follow a change to the inputs' initial
 * values. Keys keep the order in which the code inserts them, because the JSON type is the ordered
 * one.
 */
#include "describe/description_json.h"

#include <array>

#include <nlohmann/json.hpp>

#include "calc/known_devices.h"
#include "calculators/calculator_registry.h"
#include "calculators/stored_properties.h"
#include "records/record_cells.h"
#include "records/record_columns.h"

namespace zarvell {
namespace {

using Json = nlohmann::ordered_json;

// Indexed by the numeric value of FieldKind, so the order here must follow that enum; the at() in
// FieldJson throws for a kind past the last name.
constexpr std::array<std::string_view, 4> FieldKindNames{"number", "resistance", "flag", "choice"};

std::string Text(std::string_view text) { return std::string(text); }

// The field's value in a fresh start, as its input holds it.
Json DefaultOf(const StoredProperty& stored)
{
    // The accessors work on a whole StoredInputs, so a default-constructed one is made for each
    // call; the JSON value copies what it reads before this local goes away.
    StoredInputs fresh;
    if (stored.Target.Number != nullptr)
        return stored.Target.Number(fresh);
    if (stored.Target.Truth != nullptr)
        return stored.Target.Truth(fresh);
    // An integer property with neither accessor is taken as the choice of device. What remains,
    // such as a property with only a text accessor, gets null.
    if (stored.Kind == PropertyKind::Integer)
        return DefaultKnownDevice;
    return nullptr;
}

Json FieldJson(const FieldDescription& field)
{
    const FieldSpec& spec = FieldSpecOf(field.Stored->Rule);
    const bool numeric = field.Kind == FieldKind::Number || field.Kind == FieldKind::Resistance;
    // Figures that do not apply are written as null rather than left out, so each field has the
    // same keys. A numeric field without a range still gives its decimals but has null for min and
    // max.
    Json json{{"name", Text(field.Name)},
              {"caption", Text(field.Caption)},
              {"unit", Text(field.Unit)},
              {"kind", Text(FieldKindNames.at(static_cast<std::size_t>(field.Kind)))},
              {"decimals", numeric ? Json(spec.Decimals) : Json(nullptr)},
              {"min", numeric && spec.HasRange() ? Json(spec.MinValue) : Json(nullptr)},
              {"max", numeric && spec.HasRange() ? Json(spec.MaxValue) : Json(nullptr)},
              {"default", DefaultOf(*field.Stored)},
              {"settingsKey", field.Stored->Key()},
              {"objectName", field.Stored->ObjectName()},
              {"cliOption", field.CliOption.empty() ? Json(nullptr) : Json(Text(field.CliOption))},
              {"cliValue", Text(field.CliValue)},
              {"designCheck", field.DesignCheck},
              {"group", Text(field.Group)},
              {"toolTip", Text(field.ToolTip)}};
    return json;
}

Json ArrangementJson(const StoredProperty& button, const CalculatorDescription& calculator)
{
    const ArrangementFacts& facts = FactsOf(button.Arrangement);
    StoredInputs fresh;
    // The default button is found by comparing with the arrangement that fresh inputs hold, so no
    // separate flag has to be kept in step.
    const bool chosen = calculator.Inputs(fresh).Arrangement == button.Arrangement;
    return {{"caption", Text(facts.Caption)},   {"cliName", Text(facts.CliName)},
            {"settingsKey", button.Key()},     {"objectName", button.ObjectName()},
            {"resistors", facts.ResistorCount}, {"default", chosen}};
}

Json ColumnsJson(RecordKind kind, ColumnSet set)
{
    Json columns = Json::array();
    // Heading, tool tip, unit and decimals are asked for by column and record kind together, so
    // the kind must be the calculator's own.
    for (const RecordColumn column : ColumnsFor(kind, set))
        columns.push_back({{"name", Text(ColumnName(column))},
                           {"heading", ColumnHeadingText(column, kind)},
                           {"toolTip", ColumnToolTipText(column, kind)},
                           {"unit", Text(ColumnUnit(column, kind))},
                           {"decimals", ColumnDecimals(column, kind)}});
    return columns;
}

Json CalculatorJson(const CalculatorDescription& calculator)
{
    Json fields = Json::array();
    for (const FieldDescription& field : calculator.Fields)
        fields.push_back(FieldJson(field));
    Json arrangements = Json::array();
    for (const StoredProperty& button : calculator.Arrangements)
        arrangements.push_back(ArrangementJson(button, calculator));
    // Both column sets are written in full, so a reader can use either without merging them.
    return {{"name", Text(calculator.Command)},
            {"caption", Text(calculator.Caption)},
            {"command", Text(calculator.Command)},
            {"tabObject", Text(calculator.TabObject)},
            {"title", Text(calculator.Title)},
            {"stripTitle", Text(calculator.StripTitle)},
            {"fields", fields},
            {"arrangements", arrangements},
            {"columns", ColumnsJson(calculator.Kind, ColumnSet::Standard)},
            {"extendedColumns", ColumnsJson(calculator.Kind, ColumnSet::Extended)},
            {"figureUnit", Text(calculator.Figure.Unit)},
            {"plotAxis", Text(calculator.Figure.PlotAxis)}};
}

Json KnownDevicesJson()
{
    Json devices = Json::array();
    for (const KnownDevice& device : KnownDevices)
        devices.push_back({{"name", Text(device.Name)},
                           {"vrefMax", device.VrefMax},
                           {"vrefMin", device.VrefMin},
                           {"irefMaxUA", device.IrefMaxUA},
                           {"irefMinUA", device.IrefMinUA}});
    return devices;
}

}  // namespace

std::string DescriptionJson()
{
    Json calculators = Json::array();
    for (const CalculatorDescription* calculator : Calculators())
        calculators.push_back(CalculatorJson(*calculator));
    Json keys = Json::array();
    for (const StoredProperty& property : StoredProperties)
        keys.push_back(property.Key());
    const Json description{{"calculators", calculators},
                           {"knownDevices", KnownDevicesJson()},
                           {"defaultKnownDevice", DefaultKnownDevice},
                           {"settingsKeys", keys}};
    // Indents by two blanks. The library's dump throws on text that is not valid UTF-8, so
    // captions and tool tips must be valid UTF-8.
    return description.dump(2) + "\n";
}

}  // namespace zarvell
