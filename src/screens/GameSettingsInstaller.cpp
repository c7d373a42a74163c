#include "screens/GameSettingsInstaller.h"

#include "platform/di/DiContainer.h"

namespace brindo {

void GameSettingsInstaller::InstallBindings()
{
    Container().Bind<GameMasterController::Settings>().FromValue(gameMaster);
    Container().Bind<int>().WithId(GAME_CLEAR_POINT_ID).FromValue(gameClearPoint);
}

} // namespace brindo
