// GameMasterInstaller: the match's bindings in the game scene — the scene's
// match driver, its clock and the score model (made when the scene starts,
// initialised and disposed with the scene's container), and the pool of
// touch effects the match driver shows under new touches.
#pragma once

#include "platform/di/Installer.h"

namespace brindo {

class GameMasterController;

class GameMasterInstaller final : public Installer {
public:
    explicit GameMasterInstaller(GameMasterController& gameMasterController)
        : _gameMasterController(gameMasterController) {}

    void InstallBindings() override;

private:
    GameMasterController& _gameMasterController;
};

} // namespace brindo
