// LocalizationTable: the translations of one language, by term
// ("CATEGORY/TERM"). Its file is a JSON object of categories, each an
// object of terms and their texts:
//   { "POPUP": { "X_RemainS": "{0} Seconds Left!" }, ... }
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace brindo {

class LocalizationTable {
public:
    using TermMap = std::map<std::string, std::string, std::less<>>;

    LocalizationTable() = default;
    explicit LocalizationTable(TermMap terms) : _terms(std::move(terms)) {}

    // Reads a table file. A missing file or text that is not JSON is logged
    // with its path and gives an empty table; an entry that is not text is
    // logged and left out, the rest of the file still counts.
    [[nodiscard]] static LocalizationTable Load(const std::filesystem::path& file);
    // The same from JSON text; `origin` names the text in the log lines.
    [[nodiscard]] static LocalizationTable Parse(std::string_view json, std::string_view origin);

    // The text of a term, or null when the table has none (an empty text counts as none).
    [[nodiscard]] const std::string* Find(std::string_view term) const;
    [[nodiscard]] const TermMap& Terms() const { return _terms; }
    [[nodiscard]] bool Empty() const { return _terms.empty(); }

private:
    TermMap _terms;
};

} // namespace brindo
