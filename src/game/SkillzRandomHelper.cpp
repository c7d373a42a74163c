/*
 * Turns one source of values between 0 and 1 into ranges and into seeds for named streams. Each
 * Value call may use up a platform value, so adding or reordering calls changes the later results.
 */
#include "game/SkillzRandomHelper.h"

#include "platform/tournament/TournamentRandom.h"
#include "toolkit/Exceptions.h"
#include "util/Random.h"

#include <cmath>
#include <limits>

namespace brindo {

std::map<std::string, std::shared_ptr<SubRandom>>& SkillzRandomHelper::NRandomDict()
{
    // Built on first use and kept for the whole process, so streams last until they are replaced
    // or destroyed.
    static std::map<std::string, std::shared_ptr<SubRandom>> streams;
    return streams;
}

float SkillzRandomHelper::Value()
{
    if (auto value = TournamentRandom::Next()) return *value;
    return Random::Value();
}

int SkillzRandomHelper::Range(int min, int max)
{
    // The cast drops the fraction: for Range(1, 7) a value of 0.5 gives 3.0 and so 4.
    const float product = Value() * static_cast<float>(max - min);
    return min + static_cast<int>(product);
}

float SkillzRandomHelper::Range(float min, float max, float unit)
{
    // Works in whole steps of the unit: from 0 to 1 in units of 0.25 the step is 0 to 3, so the
    // highest usual result is 0.75.
    const auto low = static_cast<int>(std::floor(min / unit));
    const auto high = static_cast<int>(std::floor(max / unit));
    return static_cast<float>(Range(low, high)) * unit;
}

SubRandom& SkillzRandomHelper::CreateNRandom(const std::string& name)
{
    const int seed = Range(0, std::numeric_limits<int>::max());
    auto stream = std::make_shared<SubRandom>(seed);
    // The map shares ownership, which keeps the returned reference valid after this function ends.
    NRandomDict()[name] = stream;
    return *stream;
}

SubRandom& SkillzRandomHelper::GetNRandom(const std::string& name)
{
    auto found = NRandomDict().find(name);
    if (found == NRandomDict().end()) throw KeyNotFoundException("No random stream named " + name);
    return *found->second;
}

void SkillzRandomHelper::DestroyNRandom(const std::string& name) { NRandomDict().erase(name); }

void SkillzRandomHelper::DestroyNRandom(const SubRandom& stream)
{
    auto& streams = NRandomDict();
    for (auto entry = streams.begin(); entry != streams.end(); ++entry) {
        // Matches by address, so another stream with the same seed is left alone.
        if (entry->second.get() == &stream) {
            streams.erase(entry);
            return;
        }
    }
}

} // namespace brindo
