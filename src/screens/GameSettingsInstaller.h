// GameSettingsInstaller: the game scene's tuning data — the match driver's
// settings (the clock's period) and the clear point.
#pragma once

#include "game/GameMasterController.h"
#include "platform/di/Installer.h"

namespace brindo {

class GameSettingsInstaller final : public Installer {
public:
    static constexpr const char* GAME_CLEAR_POINT_ID = "GameClearPoint";

    GameMasterController::Settings gameMaster;
    int gameClearPoint = 0;
    // Scene data that nothing reads; not bound.
    float Range = 0;

    void InstallBindings() override;
};

} // namespace brindo
