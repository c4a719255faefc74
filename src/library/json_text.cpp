/*
 * Writes a JSON tree as compact text by recursing through objects and arrays itself, so that
 * floats at any depth get their own number format, while strings, integers, booleans and null are
 * left to dump().
 */
#include "library/json_text.h"

#include <cmath>

#include "library/plain_number.h"

namespace zarvell {
namespace {

void AppendJson(std::string& out, const nlohmann::ordered_json& value)
{
    if (value.is_number_float()) {
        const double number = value.get<double>();
        if (!std::isfinite(number))
            out += "null";
        else if (number == 0.0 && std::signbit(number))
            out += "-0.0";  // readers take "-0" for the integer 0 and lose the sign
        else
            out += PlainNumberText(number);
    } else if (value.is_object()) {
        out += '{';
        // Empty before the first member and a comma afterwards, so no comma trails and an empty
        // object gives "{}".
        const char* separator = "";
        for (const auto& member : value.items()) {
            out += separator;
            // Wrapped as a JSON string so that dump() adds the quotes and escapes.
            out += nlohmann::ordered_json(member.key()).dump();
            out += ':';
            AppendJson(out, member.value());
            separator = ",";
        }
        out += '}';
    } else if (value.is_array()) {
        out += '[';
        const char* separator = "";
        for (const auto& element : value) {
            out += separator;
            AppendJson(out, element);
            separator = ",";
        }
        out += ']';
    } else {
        out += value.dump();
    }
}

}  // namespace

std::string JsonText(const nlohmann::ordered_json& value)
{
    std::string text;
    AppendJson(text, value);
    return text;
}

}  // namespace zarvell
