// Reading of one language's translation file.
#include "platform/localization/LocalizationTable.h"

#include "platform/core/Debug.h"
#include "platform/json/Json.h"

#include <fstream>
#include <sstream>

namespace brindo {
namespace {

void LogProblem(std::string_view origin, const std::string& problem)
{
    Debug::LogWarning("Localization: " + std::string(origin) + ": " + problem);
}

// Adds the terms of one category; entries that are not text are logged and skipped.
void ReadCategory(const std::string& category, const JsonDocument& entries, std::string_view origin,
                  LocalizationTable::TermMap& terms)
{
    // Drops this category only; Parse goes on with the next one.
    if (!entries.is_object()) {
        LogProblem(origin, "category \"" + category + "\" is not an object of terms; left out");
        return;
    }
    for (const auto& [name, text] : entries.items()) {
        if (!text.is_string()) {
            LogProblem(origin, "term \"" + category + "/" + name + "\" is not a text; left out");
            continue;
        }
        // Term "OK" in category "POPUP" is stored as "POPUP/OK". If two entries make the same key,
        // as "A" with "B/C" and "A/B" with "C" do, the one read later wins.
        terms.insert_or_assign(category + "/" + name, text.get<std::string>());
    }
}

} // namespace

LocalizationTable LocalizationTable::Load(const std::filesystem::path& file)
{
    // Binary mode passes the bytes on to the parser without newline translation.
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        LogProblem(file.string(), "cannot be read; the language has no texts of its own");
        return {};
    }
    std::ostringstream text;
    text << stream.rdbuf();
    return Parse(text.str(), file.string());
}

LocalizationTable LocalizationTable::Parse(std::string_view json, std::string_view origin)
{
    JsonResult<JsonDocument> parsed = Json::Parse(json);
    // Covers text that does not parse and JSON of another shape, such as an array. The value is
    // looked at only once parsing has succeeded.
    if (!parsed || !parsed.value->is_object()) {
        const std::string reason = parsed ? "not an object of categories" : parsed.error;
        LogProblem(origin, reason + "; the language has no texts of its own");
        return {};
    }
    TermMap terms;
    for (const auto& [category, entries] : parsed.value->items()) ReadCategory(category, entries, origin, terms);
    return LocalizationTable(std::move(terms));
}

const std::string* LocalizationTable::Find(std::string_view term) const
{
    // The map's std::less<> compares a string_view with its keys directly, so no temporary string
    // is built.
    const auto found = _terms.find(term);
    // The pointer leads into this table's map, so it must not be used after the table is gone.
    return found != _terms.end() && !found->second.empty() ? &found->second : nullptr;
}

} // namespace brindo
