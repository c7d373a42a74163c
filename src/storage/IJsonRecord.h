// IJsonRecord: a record that is stored as JSON. It writes its fields into
// an object in its declared order, and reads them back, leaving fields
// whose keys are missing at their defaults.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string_view>

namespace brindo {

class IJsonRecord {
public:
    virtual ~IJsonRecord() = default;

    [[nodiscard]] virtual nlohmann::ordered_json ToJson() const = 0;
    // Reads the fields; false (or a nlohmann::json::exception) when the document does not fit the record.
    virtual bool FromJson(const nlohmann::ordered_json& json) = 0;
};

// Reads a document or JSON text into a record; false when it does not parse
// or does not fit. The text must be one object (null is no record). Never throws.
[[nodiscard]] bool ReadJsonRecord(IJsonRecord& record, const nlohmann::ordered_json& document);
[[nodiscard]] bool ReadJsonText(IJsonRecord& record, std::string_view text);

} // namespace brindo
