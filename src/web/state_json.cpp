/*
 * Converts between a stored state and a flat JSON object of setting keys and texts. The list is
 * left out in both directions, so callers carry it separately. Reading checks every value it knows
 * before it applies any, so a faulty object gives an exception and never a partly filled state.
 */
#include "web/state_json.h"

#include "library/zarvell_error.h"

namespace zarvell {
namespace {

bool IsList(const StoredProperty& property) { return property.Kind == PropertyKind::TextLines; }

nlohmann::ordered_json ParsedObject(std::string_view json)
{
    // Malformed text becomes a discarded value instead of a parse exception, so it meets the same
    // error as JSON of another type.
    nlohmann::ordered_json object = nlohmann::ordered_json::parse(json, nullptr, false);
    if (!object.is_object())
        throw ZarvellError("the state is no JSON object");
    return object;
}

}  // namespace

nlohmann::ordered_json StateJson(const StoredState& state)
{
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (const RestoredValue& value : StoredValuesOf(state))
        if (!IsList(*value.Property))
            json[value.Property->Key()] = StoredValueText(value.Value);
    return json;
}

nlohmann::ordered_json ChangedStateJson(const StoredState& state, const StoredState& base)
{
    const nlohmann::ordered_json all = StateJson(state);
    const nlohmann::ordered_json before = StateJson(base);
    nlohmann::ordered_json changed = nlohmann::ordered_json::object();
    for (const auto& [key, text] : all.items())
        if (before.at(key) != text)
            changed[key] = text;
    return changed;
}

StoredState StateFromJson(std::string_view json)
{
    const nlohmann::ordered_json object = ParsedObject(json);
    std::vector<RestoredValue> values;
    // Going through the known properties, not the object's keys, is what lets unknown keys pass
    // unnoticed. A missing key keeps its initial value.
    for (const StoredProperty& property : StoredProperties) {
        const auto found = object.find(property.Key());
        if (IsList(property) || found == object.end())
            continue;
        if (!found->is_string())
            throw ZarvellError("the state's " + property.Key() + " is no text");
        const std::string text = found->get<std::string>();
        auto value = ReadStoredValueText(property, text);
        if (!value)
            throw ZarvellError("'" + text + "' is no value for " + property.Key());
        // The pointer refers to the element in StoredProperties itself, so the loop variable must
        // remain a reference.
        values.push_back({&property, std::move(*value)});
    }
    StoredState state = InitialStoredState();
    ApplyStoredValues(values, state);
    return state;
}

}  // namespace zarvell
