/*
 * Carries the page's state, list and board to and from the text of a settings file. Reading lays
 * the file's values over the initial state, and writing parses the earlier text first and sets
 * keys in it, which is how its other keys survive. Nothing is kept between calls, as each takes
 * the whole text and returns a whole reply.
 */
#include "web/settings_calls.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "settings/ini_file.h"
#include "settings/stored_board.h"
#include "web/json_reply.h"
#include "web/state_json.h"

namespace zarvell {

std::string DefaultState() { return StateJson(InitialStoredState()).dump(); }

std::string ReadSettings(std::string_view iniText)
{
    return Replying([&] {
        const IniFile ini = IniFile::Parse(iniText);
        StoredState state = InitialStoredState();
        // Cleared so that a list present afterwards can only have come from the file. Otherwise
        // the initial state's list would be returned as if the file held it, instead of null.
        state.Inputs.ListText.reset();
        if (HasRestorableSettings(ini))
            ApplyStoredValues(ReadStoredValues(ini), state);
        nlohmann::ordered_json reply{{"state", StateJson(state)}, {"list", nullptr}};
        if (state.Inputs.ListText)
            reply["list"] = *state.Inputs.ListText;
        return reply.dump();
    });
}

std::string WriteSettings(std::string_view stateJson, std::string_view listText, std::string_view previousIniText)
{
    return Replying([&] {
        StoredState state = StateFromJson(stateJson);
        // The state's JSON never carries the list, so it must be set before StoredValuesOf gathers
        // what to write.
        state.Inputs.ListText = std::string(listText);
        IniFile ini = IniFile::Parse(previousIniText);
        ini.WriteString(SettingsSection, "FormVersion", std::to_string(SettingsVersion));
        for (const RestoredValue& value : StoredValuesOf(state))
            WriteStoredValue(ini, *value.Property, value.Value);
        return ini.Text();
    });
}

std::string BoardFromSettings(std::string_view iniText)
{
    const StoredBoard board = ReadStoredBoard(IniFile::Parse(iniText));
    return nlohmann::ordered_json{{"values", board.Values},
                                  {"maxNew", board.MaxNew ? nlohmann::ordered_json(*board.MaxNew) : nullptr}}
        .dump();
}

std::string SettingsWithBoard(std::string_view iniText, std::string_view values, int maxNew)
{
    IniFile ini = IniFile::Parse(iniText);
    // A negative maxNew stands for no limit given, while 0 is a real value and is stored.
    WriteStoredBoard(ini, {std::string(values), maxNew < 0 ? std::nullopt : std::optional<int>(maxNew)});
    return ini.Text();
}

}  // namespace zarvell
