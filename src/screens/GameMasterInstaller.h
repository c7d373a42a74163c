// GameMasterInstaller: the match's bindings in the game scene — the scene's
// match driver and its game mode (the dice or the block-merge board), its
// clock and the score model (made when the scene starts, initialised and
// disposed with the scene's container).
#pragma once

#include "platform/di/Installer.h"

namespace brindo {

class DiceMatchController;
class GameMasterController;
class MergeMatchController;

class GameMasterInstaller final : public Installer {
public:
    GameMasterInstaller(GameMasterController& gameMasterController, DiceMatchController& diceMatchController)
        : _gameMasterController(gameMasterController), _diceMatchController(&diceMatchController) {}
    GameMasterInstaller(GameMasterController& gameMasterController, MergeMatchController& mergeMatchController)
        : _gameMasterController(gameMasterController), _mergeMatchController(&mergeMatchController) {}

    void InstallBindings() override;

private:
    GameMasterController& _gameMasterController;
    DiceMatchController* _diceMatchController = nullptr;
    MergeMatchController* _mergeMatchController = nullptr;
};

} // namespace brindo
