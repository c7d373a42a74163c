// MergeMatchController: the block-merge mode of a match. It holds the
// match's MergeMatch (its numbers drawn from the match's random source),
// starts the board and its previews when a game is prepared, the first
// block when it runs, and passes the match's events on: every event to the
// message bus (for the trace), the counted scores to the match driver, and
// the endings the board asks for (GameOver, the 2048 clear) to the driver.
#pragma once

#include "game/IGameMode.h"
#include "game/rules/MergeMatch.h"
#include "platform/engine/Component.h"

#include <memory>

namespace brindo {

class MergeToMaxNumberFloaterController;
class NextBlockController;
class NumberBlockController;

class MergeMatchController : public Component, public IGameMode {
public:
    // Set in the scene.
    NumberBlockController* numberBlockController = nullptr;
    NextBlockController* nextBlockController = nullptr;
    // Shows the 2048 bonus and adds it to the displayed score (optional).
    MergeToMaxNumberFloaterController* mergeToMaxNumberFloater = nullptr;

    void NewGame(GameMasterController& driver) override;
    void OnRunGame() override;
    void OnGameOver(GameOverReason reason, int timeBonus) override;

    // The running match; null before the first NewGame.
    [[nodiscard]] const MergeMatch* match() const { return _match.get(); }

private:
    void OnMatchEvent(const MergeMatchEvent& event);

    GameMasterController* _gameMasterController = nullptr;
    std::unique_ptr<MergeMatch> _match;
};

} // namespace brindo
