// The DiceTable: a development scene that hosts one match of the dice game
// — the match driver, the dice, the roll button and the score sheet — with
// a status line (clock, score, turn) and no other screens. When the match
// ends it shows the result and offers a new match.
#pragma once

namespace brindo {

class DiceTableScene {
public:
    static constexpr const char* NAME = "DiceTable";
    // Builds the scene's objects (a scene builder for SceneManager::Register).
    static void Build();
};

} // namespace brindo
