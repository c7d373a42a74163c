// GameScenes: registers the scenes of the player's road under the names of
// the Scene values — "Boot" (the first scene: it changes to the entry
// point), "EntryPoint", "Title", "Blank" (while the tournament platform has
// the display), "Game" and "SkillzProgression"; and "Bootstrap", the shared
// scene a scene opened directly loads beside itself: it makes sure the
// persistent navigator with its layout is there.
#pragma once

#include <string>

namespace brindo {

class SceneManager;

class GameScenes {
public:
    static constexpr const char* BOOT = "Boot";

    static void Register(SceneManager& scenes);
    // Whether the scene is entered through the navigator (every scene but the boot scene).
    [[nodiscard]] static bool IsNavigated(const std::string& sceneName);
};

} // namespace brindo
