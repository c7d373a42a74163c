// PlayerProfile: the local player as the platform knows them, kept in
// "profile.json" in the platform's data folder: the id, display name and
// flag image handed to the game with every match, the day the profile was
// made, and a setting for trying the game's score retries (submissions that
// fail on purpose). Edit the file to change them.
#pragma once

#include "platform/json/JsonFields.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace brindo {

struct PlayerProfile {
    std::uint64_t playerId = 0;
    std::string displayName = "Player";
    std::string flagImage = "US.png";
    // How many score submissions of every match fail before one succeeds.
    int failSubmissions = 0;
    // The day the profile was made, "YYYY-MM-DD" (UTC).
    std::string installDate;

    static auto Fields()
    {
        return JsonFields{JsonField{"playerId", &PlayerProfile::playerId},
                          JsonField{"displayName", &PlayerProfile::displayName},
                          JsonField{"flagImage", &PlayerProfile::flagImage},
                          JsonField{"failSubmissions", &PlayerProfile::failSubmissions},
                          JsonField{"installDate", &PlayerProfile::installDate}};
    }

    // The profile in the file. Without a usable file (none yet, or one that
    // cannot be read: logged and set aside) a default profile with a new
    // random id is made and saved; a missing id or date is filled in likewise.
    [[nodiscard]] static PlayerProfile LoadOrCreate(const std::filesystem::path& file);
};

} // namespace brindo
