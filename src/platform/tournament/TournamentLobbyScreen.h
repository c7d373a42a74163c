// TournamentLobbyScreen: the local platform's lobby — the player with their
// flag, every tournament of the catalog (name, entry fee or free entry,
// prize and time limit) with a button that starts a match of it
// ("PlayButton_<tournament id>"), the latest matches with a button that
// plays one again with its seed ("ReplayButton_<match id>"), and the way out
// of the platform ("ExitButton").
#pragma once

#include <cstddef>

namespace brindo {

class GameObject;
class TournamentPlatform;
class Transform;

class TournamentLobbyScreen {
public:
    static constexpr const char* NAME = "TournamentLobby";
    // How many of the latest matches are offered for a replay.
    static constexpr std::size_t REPLAY_COUNT = 3;

    // Builds the lobby as it is now under the canvas.
    static GameObject& Build(Transform& canvas, TournamentPlatform& platform);
};

} // namespace brindo
