// DiceMatchController: the dice mode of a match. It holds the match's
// DiceMatch, hands it to the kept row, the roller and the score sheet when a
// game is prepared, and passes each of its events on: to the message bus
// (for the trace and anything else that listens), the counted scores to the
// match driver, a written row to the sheet, a new turn to the dice, and the
// completed sheet to the driver as a clear.
#pragma once

#include "game/IGameMode.h"
#include "game/rules/DiceMatch.h"
#include "platform/engine/Component.h"

#include <memory>

namespace brindo {

class FinalDiceController;
class IDiceGamePage;
class RollDiceController;
class SectionController;

class DiceMatchController : public Component, public IGameMode {
public:
    // Set in the scene.
    FinalDiceController* finalDiceController = nullptr;
    RollDiceController* rollDiceController = nullptr;
    // The page stores itself here when it is pushed, before it starts a game.
    IDiceGamePage* gamePageController = nullptr;

    void NewGame(GameMasterController& driver) override;
    void OnRunGame() override;
    void OnGameOver(GameOverReason reason, int timeBonus) override;

    // The running match; null before the first NewGame.
    [[nodiscard]] const DiceMatch* match() const { return _match.get(); }

private:
    void OnMatchEvent(const DiceMatchEvent& event);
    [[nodiscard]] SectionController* Sheet() const;

    GameMasterController* _gameMasterController = nullptr;
    std::unique_ptr<DiceMatch> _match;
};

} // namespace brindo
