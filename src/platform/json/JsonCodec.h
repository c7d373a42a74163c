// JsonCodec<T>: writes one value of type T into a JSON document and reads it
// back without throwing. Records (JsonFields.h) are written as objects in
// their declared order; the readers check types and ranges and name what
// they expected when a value does not fit.
#pragma once

#include "platform/json/JsonFields.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace brindo {

using JsonDocument = nlohmann::ordered_json;

// Why a value could not be read, and where: path "player.skillzID", reason "expected an integer".
struct JsonReadError {
    // Built from the innermost value outwards, as each enclosing reader prepends its key or index;
    // empty when the outermost value itself does not fit.
    std::string path;
    std::string reason;

    void Prepend(std::string_view key);
    void Prepend(std::size_t index);
    [[nodiscard]] std::string Text() const;
};

namespace detail {
// The shortest decimal form of a float, as a double (0.1f writes as 0.1, not 0.10000000149).
[[nodiscard]] double ShortestDouble(float value);
} // namespace detail

// Declared without a body, so using a type that no specialization covers fails to compile.
template <typename T>
struct JsonCodec;

template <>
struct JsonCodec<bool> {
    static void Write(bool value, JsonDocument& out) { out = value; }
    static bool Read(const JsonDocument& in, bool& out, JsonReadError& error)
    {
        // Numbers are not converted: 0 and 1 are refused.
        if (!in.is_boolean()) {
            error.reason = "expected true or false";
            return false;
        }
        out = in.get<bool>();
        return true;
    }
};

template <typename T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
struct JsonCodec<T> {
    static void Write(T value, JsonDocument& out) { out = value; }
    static bool Read(const JsonDocument& in, T& out, JsonReadError& error)
    {
        // True for signed and unsigned integers, but not for a number written with a fraction: 3.0
        // is refused.
        if (!in.is_number_integer()) {
            error.reason = "expected an integer";
            return false;
        }
        if (!Fits(in)) {
            error.reason = "integer out of range";
            return false;
        }
        // The document stores an integer as signed or unsigned 64-bit. Reading it in its stored
        // form keeps ids above the signed maximum exact, and Fits has already made sure the cast
        // to T loses nothing.
        out = in.is_number_unsigned() ? static_cast<T>(in.get<std::uint64_t>()) : static_cast<T>(in.get<std::int64_t>());
        return true;
    }

private:
    // Compares in 64 bits, before any narrowing. For an 8-bit unsigned T, 300 is above 255 and is
    // refused instead of wrapping to 44.
    static bool Fits(const JsonDocument& in)
    {
        if (in.is_number_unsigned()) {
            return in.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<T>::max());
        }
        const std::int64_t value = in.get<std::int64_t>();
        if constexpr (std::is_unsigned_v<T>) {
            // The sign is tested first, because a negative value cast to unsigned would turn into
            // a huge one.
            return value >= 0 && static_cast<std::uint64_t>(value) <= std::numeric_limits<T>::max();
        } else {
            return value >= std::numeric_limits<T>::min() && value <= std::numeric_limits<T>::max();
        }
    }
};

template <typename T>
    requires std::is_floating_point_v<T>
struct JsonCodec<T> {
    static void Write(T value, JsonDocument& out)
    {
        if constexpr (std::is_same_v<T, float>) {
            // Widening the float directly would put its rounding digits into the text.
            out = detail::ShortestDouble(value);
        } else {
            out = value;
        }
    }
    static bool Read(const JsonDocument& in, T& out, JsonReadError& error)
    {
        // Integers are accepted as well, so 3 reads as 3.0.
        if (!in.is_number()) {
            error.reason = "expected a number";
            return false;
        }
        out = static_cast<T>(in.get<double>());
        return true;
    }
};

// A null string reads as an empty one.
template <>
struct JsonCodec<std::string> {
    static void Write(const std::string& value, JsonDocument& out) { out = value; }
    static bool Read(const JsonDocument& in, std::string& out, JsonReadError& error)
    {
        if (in.is_null()) {
            out.clear();
            return true;
        }
        if (!in.is_string()) {
            error.reason = "expected a string";
            return false;
        }
        out = in.get<std::string>();
        return true;
    }
};

// Passes a document through unchanged, null included, so a record can carry a field whose shape it
// does not check. Reading cannot report a mismatch.
template <>
struct JsonCodec<JsonDocument> {
    static void Write(const JsonDocument& value, JsonDocument& out) { out = value; }
    static bool Read(const JsonDocument& in, JsonDocument& out, JsonReadError&)
    {
        out = in;
        return true;
    }
};

// Absent or null reads as no value; no value writes as null.
template <typename T>
struct JsonCodec<std::optional<T>> {
    static void Write(const std::optional<T>& value, JsonDocument& out)
    {
        if (value) {
            JsonCodec<T>::Write(*value, out);
        } else {
            out = nullptr;
        }
    }
    static bool Read(const JsonDocument& in, std::optional<T>& out, JsonReadError& error)
    {
        if (in.is_null()) {
            out.reset();
            return true;
        }
        // Read into a temporary, so a failure leaves the caller's optional as it was.
        T value{};
        if (!JsonCodec<T>::Read(in, value, error)) return false;
        out = std::move(value);
        return true;
    }
};

// A null list reads as an empty one.
template <typename T>
struct JsonCodec<std::vector<T>> {
    static void Write(const std::vector<T>& values, JsonDocument& out)
    {
        // Starting from an array makes an empty vector write as [] and not as null.
        out = JsonDocument::array();
        for (const T& value : values) {
            JsonDocument element;
            JsonCodec<T>::Write(value, element);
            out.push_back(std::move(element));
        }
    }
    static bool Read(const JsonDocument& in, std::vector<T>& out, JsonReadError& error)
    {
        // Cleared before the type check, so elements already in the vector, such as a field's
        // defaults, do not mix with the ones read. After a failure it holds the elements read
        // before the bad one.
        out.clear();
        if (in.is_null()) return true;
        if (!in.is_array()) {
            error.reason = "expected a list";
            return false;
        }
        for (std::size_t i = 0; i < in.size(); ++i) {
            T value{};
            if (!JsonCodec<T>::Read(in[i], value, error)) {
                // The element's reader has filled in the path below it; a bad "id" in the third
                // element becomes "[2].id".
                error.Prepend(i);
                return false;
            }
            out.push_back(std::move(value));
        }
        return true;
    }
};

// A JSON object with values of one type; a null object reads as an empty map.
template <typename T>
struct JsonCodec<std::map<std::string, T>> {
    static void Write(const std::map<std::string, T>& values, JsonDocument& out)
    {
        // As with lists, this makes an empty map write as {} and not as null.
        out = JsonDocument::object();
        // Indexing creates the member, and the codec fills it in place. Members come out in the
        // map's sorted key order.
        for (const auto& [key, value] : values) JsonCodec<T>::Write(value, out[key]);
    }
    static bool Read(const JsonDocument& in, std::map<std::string, T>& out, JsonReadError& error)
    {
        out.clear();
        if (in.is_null()) return true;
        if (!in.is_object()) {
            error.reason = "expected an object";
            return false;
        }
        for (const auto& [key, json] : in.items()) {
            T value{};
            if (!JsonCodec<T>::Read(json, value, error)) {
                error.Prepend(key);
                return false;
            }
            out.emplace(key, std::move(value));
        }
        return true;
    }
};

// A null record reads as one with every field at its default.
template <JsonRecord T>
struct JsonCodec<T> {
    static void Write(const T& record, JsonDocument& out)
    {
        out = JsonDocument::object();
        // Unpacks the tuple of fields into one WriteField call each. The comma fold runs them left
        // to right and the document keeps insertion order, which together give the declared order.
        std::apply([&](const auto&... field) { (WriteField(record, field, out), ...); }, T::Fields().list);
    }
    static bool Read(const JsonDocument& in, T& record, JsonReadError& error)
    {
        // Returns without touching the record, so the defaults hold only if the caller passes a
        // fresh one, as Json::FromDocument and the container readers here do.
        if (in.is_null()) return true;
        if (!in.is_object()) {
            error.reason = "expected an object";
            return false;
        }
        // The fold stops at the first field that fails, so the error names that one. Fields before
        // it have already been stored, which leaves the record partly read.
        return std::apply([&](const auto&... field) { return (ReadField(in, field, record, error) && ...); },
                          T::Fields().list);
    }

private:
    template <typename Value>
    static void WriteField(const T& record, const JsonField<T, Value>& field, JsonDocument& out)
    {
        // The member pointer selects the field in this record, and its own codec writes straight
        // into the new member, so records nest to any depth.
        JsonCodec<Value>::Write(record.*field.member, out[std::string(field.key)]);
    }

    template <typename Value>
    static bool ReadField(const JsonDocument& in, const JsonField<T, Value>& field, T& record, JsonReadError& error)
    {
        const auto found = in.find(field.key);
        // A missing key is no error: the field keeps the value the record came with.
        if (found == in.end()) return true;
        if (JsonCodec<Value>::Read(*found, record.*field.member, error)) return true;
        // Only a failure gets here, so the key is added to the path once for each record level on
        // the way out.
        error.Prepend(field.key);
        return false;
    }
};

} // namespace brindo
