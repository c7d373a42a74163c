/*
 * Reduces the ways a record can fail to load (unparsable text, a JSON exception, a refusal by the
 * record itself) to a plain false.
 */
#include "storage/IJsonRecord.h"

#include "platform/json/Json.h"

#include <nlohmann/json.hpp>

namespace brindo {

bool ReadJsonRecord(IJsonRecord& record, const nlohmann::ordered_json& document)
{
    try {
        return record.FromJson(document);
    } catch (const nlohmann::json::exception&) {
        // Fields read before the exception may already have changed, so discard the record on
        // false.
        return false;
    }
}

bool ReadJsonText(IJsonRecord& record, std::string_view text)
{
    const JsonResult<JsonDocument> document = Json::ParseObject(text);
    return document && ReadJsonRecord(record, *document.value);
}

} // namespace brindo
