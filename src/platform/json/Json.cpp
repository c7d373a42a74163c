// Parsing and dumping of JSON text, and the read-error path of JsonCodec.
#include "platform/json/Json.h"

#include <charconv>
#include <system_error>

namespace brindo {

void JsonReadError::Prepend(std::string_view key)
{
    // Readers add their key on the way out, so the path grows leftwards. A dot goes only before a
    // name: "items" before "[2]" gives "items[2]", "player" before "id" gives "player.id".
    path = path.empty() || path.starts_with("[") ? std::string(key) + path : std::string(key) + "." + path;
}

void JsonReadError::Prepend(std::size_t index)
{
    // Index 2 before "id" gives "[2].id", and before "[0]" gives "[2][0]".
    path = "[" + std::to_string(index) + "]" + (path.empty() || path.starts_with("[") ? path : "." + path);
}

std::string JsonReadError::Text() const
{
    return path.empty() ? reason : path + ": " + reason;
}

double detail::ShortestDouble(float value)
{
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    double shortest = value;
    // Without a precision, to_chars writes the fewest digits that still identify the float;
    // reading them as a double gives the neat value.
    if (written.ec == std::errc()) std::from_chars(text, written.ptr, shortest);
    return shortest;
}

JsonResult<JsonDocument> Json::Parse(std::string_view text)
{
    try {
        return {.value = JsonDocument::parse(text), .error = {}};
    } catch (const JsonDocument::exception& error) {
        return {.value = std::nullopt, .error = error.what()};
    }
}

JsonResult<JsonDocument> Json::ParseObject(std::string_view text)
{
    JsonResult<JsonDocument> parsed = Parse(text);
    // A failed parse skips this check and keeps its own error.
    if (parsed && !parsed.value->is_object()) {
        return {.value = std::nullopt, .error = "not a JSON object but " + std::string(parsed.value->type_name())};
    }
    return parsed;
}

std::string Json::Dump(const JsonDocument& document, JsonFormat format)
{
    // An indent of -1 makes the library write everything on one line.
    const int indent = format == JsonFormat::Indented ? 2 : -1;
    return document.dump(indent, ' ', false, JsonDocument::error_handler_t::replace);
}

} // namespace brindo
