// Loading the player profile, and making a new one when there is none.
#include "platform/tournament/PlayerProfile.h"

#include "platform/tournament/TournamentFile.h"

#include <chrono>
#include <cstdio>
#include <random>

namespace brindo {
namespace {

// Returns the stored profile, completing it first where needed: a zero id is replaced by a random
// 64-bit one, an empty date by the current UTC day, and the result is written back. A profile that
// has both is returned without a write.
std::uint64_t NewPlayerId()
{
    std::random_device device;
    std::uint64_t id = 0;
    while (id == 0) id = (static_cast<std::uint64_t>(device()) << 32) | device();
    return id;
}

std::string Today()
{
    const std::chrono::year_month_day day{std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now())};
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(day.year()),
                  static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()));
    return text;
}

} // namespace

PlayerProfile PlayerProfile::LoadOrCreate(const std::filesystem::path& file)
{
    PlayerProfile profile = TournamentFile::ReadData<PlayerProfile>(file).value_or(PlayerProfile{});
    // Zero and the empty string mean "missing" here, which is why NewPlayerId draws again when it
    // gets zero.
    if (profile.playerId != 0 && !profile.installDate.empty()) return profile;
    if (profile.playerId == 0) profile.playerId = NewPlayerId();
    if (profile.installDate.empty()) profile.installDate = Today();
    TournamentFile::WriteData(file, profile);
    return profile;
}

} // namespace brindo
