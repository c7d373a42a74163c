#include "storage/IJsonRecord.h"

#include <nlohmann/json.hpp>

namespace brindo {

bool ReadJsonRecord(IJsonRecord& record, const nlohmann::ordered_json& document)
{
    try {
        return record.FromJson(document);
    } catch (const nlohmann::json::exception&) {
        return false;
    }
}

bool ReadJsonText(IJsonRecord& record, std::string_view text)
{
    const auto document = nlohmann::ordered_json::parse(text, nullptr, false);
    return !document.is_discarded() && ReadJsonRecord(record, document);
}

} // namespace brindo
