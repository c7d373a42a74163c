// TournamentResultsScreen: the local platform's results — the score of the
// last match with its tournament and seed, the latest matches with their
// scores, and the ways back to the lobby ("BackToLobbyButton") and out of
// the platform ("ExitButton").
#pragma once

#include <cstddef>

namespace brindo {

class GameObject;
class TournamentPlatform;
class Transform;

class TournamentResultsScreen {
public:
    static constexpr const char* NAME = "TournamentResults";
    // How many of the latest matches are listed (the first is the last match).
    static constexpr std::size_t RECENT_COUNT = 5;

    // Builds the results as they are now under the canvas.
    static GameObject& Build(Transform& canvas, TournamentPlatform& platform);
};

} // namespace brindo
