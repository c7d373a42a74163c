// SkillzRandomHelper: every random number that decides a match. It draws
// from the tournament platform's value for the running match (the engine's
// general random value outside a match) and keeps named sub-streams; the
// dice take each turn's faces from the stream named after the turn.
#pragma once

#include "game/rules/SubRandom.h"

#include <map>
#include <memory>
#include <string>

namespace brindo {

class SkillzRandomHelper {
public:
    [[nodiscard]] static float Value();
    [[nodiscard]] static bool Chance() { return Value() <= 0.5f; }
    [[nodiscard]] static bool Chance(float percent) { return Range(0.0f, 100.0f) < percent; }
    [[nodiscard]] static float Range(float min, float max) { return min + (max - min) * Value(); }
    [[nodiscard]] static float Range(float min, float max, float unit);
    // max excluded (except for a platform value of exactly 1).
    [[nodiscard]] static int Range(int min, int max);

    // A stream seeded from the platform value, stored under the name (replacing an older one).
    static SubRandom& CreateNRandom(const std::string& name);
    // The stream of that name; a name never created is a KeyNotFoundException.
    [[nodiscard]] static SubRandom& GetNRandom(const std::string& name);
    static void DestroyNRandom(const std::string& name);
    static void DestroyNRandom(const SubRandom& stream);

private:
    static std::map<std::string, std::shared_ptr<SubRandom>>& NRandomDict();
};

} // namespace brindo
