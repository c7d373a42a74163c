#include "screens/GameMasterInstaller.h"

#include "game/dice/DiceMatchController.h"
#include "game/EffectParticlePool.h"
#include "game/GameMasterController.h"
#include "game/GameViewModel.h"
#include "game/TimeManager.h"
#include "platform/di/DiContainer.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"

namespace brindo {

void GameMasterInstaller::InstallBindings()
{
    DiContainer& container = Container();
    container.Bind<GameMasterController>().FromInstance(_gameMasterController);
    container.Bind<DiceMatchController>().FromInstance(_diceMatchController);
    container.Bind<TimeManager>().AsSingle();
    container.Bind<GameViewModel, IInitializable, IDisposable>().AsSingle();
    EffectParticlePool::BindTouchEffectPool(container);
}

} // namespace brindo
