// ProgressionStore: the player's progression data in named namespaces,
// kept in "progression.json" in the platform's data folder. "PlayerData" is
// the game's own: it reads and writes it (its keys start at the values the
// tournament file gives). "DefaultPlayerData" is the platform's own record
// of the player — games played, best and average score, levels, install
// date — which the game may only read; the platform counts every scored
// match into it.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace brindo {

// One stored progression value; the game reads its text.
struct ProgressionValue {
    std::string Value;
};

using ProgressionData = std::map<std::string, ProgressionValue>;

class ProgressionStore {
public:
    static constexpr const char* DEFAULT_PLAYER_DATA = "DefaultPlayerData";
    static constexpr const char* PLAYER_DATA = "PlayerData";

    // Reads the file (a missing one starts afresh, an unreadable one is
    // logged and set aside) and fills in every key that has no value yet.
    ProgressionStore(std::filesystem::path file, const std::map<std::string, std::string>& playerDataDefaults,
                     const std::string& installDate);

    // The values of these keys in a namespace; keys without a value are left
    // out. None, with the reason in `error`, for an unknown namespace.
    [[nodiscard]] std::optional<ProgressionData> Read(const std::string& space, const std::vector<std::string>& keys,
                                                      std::string& error) const;
    // Stores the values in the game's namespace. False, with the reason in
    // `error` and nothing changed, for any other namespace or when the file
    // could not be saved.
    bool Write(const std::string& space, const std::map<std::string, std::string>& values, std::string& error);

    // Counts a match that got its score into the platform's own record.
    void CountMatch(int score);

private:
    using Namespaces = std::map<std::string, std::map<std::string, std::string>>;

    void FillMissing(const std::string& space, const std::map<std::string, std::string>& values);
    bool Save() const;

    std::filesystem::path _file;
    Namespaces _namespaces;
};

} // namespace brindo
