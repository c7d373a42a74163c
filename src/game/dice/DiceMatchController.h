// DiceMatchController: the dice mode of a match. It holds the match's
// DiceMatch, hands it to the kept row, the roller and the score sheet when a
// game is prepared, and passes each of its events on: to the message bus
// (for the trace and anything else that listens), the counted scores to the
// match driver, a written row to the sheet, a new turn to the dice, and the
// completed sheet to the driver as a clear. While the match is paused it
// hides the board (the dice and the score sheet), so that a paused player
// cannot study it with the clock stopped.
#pragma once

#include "game/IGameMode.h"
#include "game/rules/DiceMatch.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

#include <memory>
#include <vector>

namespace brindo {

class FinalDiceController;
class IDiceGamePage;
class RollDiceController;
class SectionController;
class SpriteRenderer;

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

    // Hides the dice, the kept row and the score sheet, or shows them again.
    void SetBoardHidden(bool hidden);
    [[nodiscard]] bool IsBoardHidden() const { return _boardHidden; }

    // The running match; null before the first NewGame.
    [[nodiscard]] const DiceMatch* match() const { return _match.get(); }

private:
    void OnMatchEvent(const DiceMatchEvent& event);
    [[nodiscard]] SectionController* Sheet() const;

    GameMasterController* _gameMasterController = nullptr;
    std::unique_ptr<DiceMatch> _match;
    bool _boardHidden = false;
    // The dice pictures the hiding turned off, turned on again when it ends.
    std::vector<Handle<SpriteRenderer>> _hiddenPictures;
};

} // namespace brindo
