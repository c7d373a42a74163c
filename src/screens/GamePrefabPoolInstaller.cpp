/*
 * Binds one memory pool for each kind of piece the match spawns and hands the merge board its four
 * pools together. InstallBindings registers each pool under a string id, and BoardPools later
 * looks up the same ids, so the two must change together. BoardPools works only on a container
 * where these bindings have already been installed.
 */
#include "screens/GamePrefabPoolInstaller.h"

#include "game/merge/ComboFloaterController.h"
#include "game/merge/NextBlock.h"
#include "game/merge/NumberBlock.h"
#include "game/merge/ScoreFloaterController.h"
#include "game/CameraMemoryPool.h"

namespace brindo {

void GamePrefabPoolInstaller::InstallBindings()
{
    DiContainer& container = Container();
    BindMemoryPool<NumberBlock, CameraMemoryPool<NumberBlock>>(container, &NumberBlock::Build,
                                {.id = NUMBER_BLOCK_POOL_ID, .initialSize = BOARD_POOL_SIZE});
    BindMemoryPool<NextBlock, CameraMemoryPool<NextBlock>>(container, &NextBlock::Build, {.id = NEXT_BLOCK_POOL_ID, .initialSize = BOARD_POOL_SIZE});
    BindMemoryPool<ScoreFloaterController, CameraMemoryPool<ScoreFloaterController>>(
        container, &ScoreFloaterController::Build,
        {.id = SCORE_FLOATER_POOL_ID, .initialSize = BOARD_POOL_SIZE, .parentGroup = FLOATER_GROUP});
    BindMemoryPool<ComboFloaterController, CameraMemoryPool<ComboFloaterController>>(
        container, &ComboFloaterController::Build,
        {.id = COMBO_FLOATER_POOL_ID, .initialSize = BOARD_POOL_SIZE, .parentGroup = FLOATER_GROUP});
    // The touch effects go under the group name passed to the constructor, not under
    // FLOATER_GROUP.
    EffectParticlePool::BindTouchEffectPool(container, _particleGroupName);
}

MergeTable::Pools GamePrefabPoolInstaller::BoardPools(DiContainer& container)
{
    // The values fill Pools by position, so their order has to follow the order of its members.
    return {container.Resolve<CameraMemoryPool<NumberBlock>>(NUMBER_BLOCK_POOL_ID),
            container.Resolve<CameraMemoryPool<NextBlock>>(NEXT_BLOCK_POOL_ID),
            container.Resolve<CameraMemoryPool<ScoreFloaterController>>(SCORE_FLOATER_POOL_ID),
            container.Resolve<CameraMemoryPool<ComboFloaterController>>(COMBO_FLOATER_POOL_ID)};
}

} // namespace brindo
