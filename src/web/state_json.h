#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

#include "settings/stored_state.h"

// The page's state: every stored control but the list, as a JSON object from the settings
// file's keys to the texts the file holds for them ("rceDiv_Ratio_Value": "0.5"). The list
// text travels apart.
namespace zarvell {

[[nodiscard]] nlohmann::ordered_json StateJson(const StoredState& state);

// The keys of `state` whose texts differ from those of `base`.
[[nodiscard]] nlohmann::ordered_json ChangedStateJson(const StoredState& state, const StoredState& base);

// The state a JSON object gives, over the initial state, each value applied as the window's
// restore applies it; keys it does not know are left alone. Throws ZarvellError for text
// that is no JSON object, a value that is no string, or a text the control cannot hold.
[[nodiscard]] StoredState StateFromJson(std::string_view json);

}  // namespace zarvell
