/*
 * Fills the scene's container with one match's objects; existing controllers are bound as
 * instances, while the clock and the score model are left to the container.
 */
#include "screens/GameMasterInstaller.h"

#include "game/dice/DiceMatchController.h"
#include "game/GameMasterController.h"
#include "game/GameViewModel.h"
#include "game/TimeManager.h"
#include "game/merge/MergeMatchController.h"
#include "platform/di/DiContainer.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"

namespace brindo {

void GameMasterInstaller::InstallBindings()
{
    DiContainer& container = Container();
    container.Bind<GameMasterController>().FromInstance(_gameMasterController);
    // Each constructor sets one of the two mode pointers, so one mode is bound. The page looks for
    // the dice with TryResolve and reads null as the block-merge board.
    if (_diceMatchController != nullptr) container.Bind<DiceMatchController>().FromInstance(*_diceMatchController);
    if (_mergeMatchController != nullptr) container.Bind<MergeMatchController>().FromInstance(*_mergeMatchController);
    container.Bind<TimeManager>().AsSingle();
    container.Bind<GameViewModel, IInitializable, IDisposable>().AsSingle();
}

} // namespace brindo
