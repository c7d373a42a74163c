// GameMasterInstaller: the match's bindings in the game scene — the scene's
// match driver and its dice mode, its clock and the score model (made when the scene starts,
// initialised and disposed with the scene's container), and the pool of
// touch effects the match driver shows under new touches.
#pragma once

#include "platform/di/Installer.h"

namespace brindo {

class DiceMatchController;
class GameMasterController;

class GameMasterInstaller final : public Installer {
public:
    GameMasterInstaller(GameMasterController& gameMasterController, DiceMatchController& diceMatchController)
        : _gameMasterController(gameMasterController), _diceMatchController(diceMatchController) {}

    void InstallBindings() override;

private:
    GameMasterController& _gameMasterController;
    DiceMatchController& _diceMatchController;
};

} // namespace brindo
