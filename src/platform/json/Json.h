// Json: reading and writing JSON text. Records are written with every field,
// in declared order, under the keys their Fields() list gives (JsonFields.h);
// integers, unsigned 64-bit ids included, are plain numbers. Reading turns
// every failure (bad text, a value of the wrong type) into a JsonResult
// without a value and never throws.
#pragma once

#include "platform/json/JsonCodec.h"
#include "platform/json/JsonResult.h"

#include <string>
#include <string_view>

namespace brindo {

enum class JsonFormat { Compact, Indented };

class Json {
public:
    // Parses text into a document that keeps the order of its members.
    [[nodiscard]] static JsonResult<JsonDocument> Parse(std::string_view text);
    // As Parse, for text whose whole content must be one object, as a stored
    // record's or table's is: anything else (null, a number, a list) is an
    // error, where a record read from a document takes null as all defaults.
    [[nodiscard]] static JsonResult<JsonDocument> ParseObject(std::string_view text);

    // Writes a document as text (UTF-8; invalid UTF-8 in strings is replaced, not thrown).
    [[nodiscard]] static std::string Dump(const JsonDocument& document, JsonFormat format = JsonFormat::Compact);

    template <typename T>
    [[nodiscard]] static JsonDocument ToDocument(const T& value)
    {
        JsonDocument document;
        JsonCodec<T>::Write(value, document);
        return document;
    }

    template <typename T>
    [[nodiscard]] static JsonResult<T> FromDocument(const JsonDocument& document)
    {
        T value{};
        JsonReadError error;
        if (!JsonCodec<T>::Read(document, value, error)) return {.value = std::nullopt, .error = error.Text()};
        return {.value = std::move(value), .error = {}};
    }

    template <typename T>
    [[nodiscard]] static std::string ToJson(const T& value, JsonFormat format = JsonFormat::Compact)
    {
        return Dump(ToDocument(value), format);
    }

    template <typename T>
    [[nodiscard]] static JsonResult<T> FromJson(std::string_view text)
    {
        JsonResult<JsonDocument> parsed = Parse(text);
        if (!parsed) return {.value = std::nullopt, .error = std::move(parsed.error)};
        return FromDocument<T>(*parsed.value);
    }

    // FromJson of text that must be one object (ParseObject).
    template <typename T>
    [[nodiscard]] static JsonResult<T> FromJsonObject(std::string_view text)
    {
        JsonResult<JsonDocument> parsed = ParseObject(text);
        if (!parsed) return {.value = std::nullopt, .error = std::move(parsed.error)};
        return FromDocument<T>(*parsed.value);
    }
};

} // namespace brindo
