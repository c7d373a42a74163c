// GameScene: the objects the game scene starts with — the game camera, the
// world with the match's mode (the dice tray, or the block-merge board when
// GameDefine::GAME_MODE says so), the match driver, the scene's context with
// its installers and pools, and the scene controller that opens the game
// page (also when the scene is opened directly). The page itself is made by
// the navigator.
#pragma once

namespace brindo {

class GameScene {
public:
    static constexpr const char* NAME = "Game";

    static void Build();
};

} // namespace brindo
