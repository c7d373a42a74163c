// GamePrefabPoolInstaller: the pools of the game scene's pieces — the
// merge board's blocks ("NumberBlock"), previews ("NextBlock") and flying
// score and combo texts ("ScoreFloater", "ComboFloater", under "Floater"), 10 each,
// and the touch effects ("TouchEffect", 50, under the particle group). Each
// pool grows on demand; its instances are built asleep when the container
// initialises.
#pragma once

#include "game/EffectParticlePool.h"
#include "game/merge/MergeTable.h"
#include "platform/di/Installer.h"

#include <string>

namespace brindo {

class GamePrefabPoolInstaller final : public Installer {
public:
    static constexpr const char* NUMBER_BLOCK_POOL_ID = "NumberBlock";
    static constexpr const char* NEXT_BLOCK_POOL_ID = "NextBlock";
    static constexpr const char* SCORE_FLOATER_POOL_ID = "ScoreFloater";
    static constexpr const char* COMBO_FLOATER_POOL_ID = "ComboFloater";
    static constexpr const char* FLOATER_GROUP = "Floater";
    static constexpr int BOARD_POOL_SIZE = 10;

    explicit GamePrefabPoolInstaller(std::string particleGroupName = EffectParticlePool::DEFAULT_PARTICLE_GROUP)
        : _particleGroupName(std::move(particleGroupName)) {}

    void InstallBindings() override;

    // The board's four pools, once the container has made them.
    [[nodiscard]] static MergeTable::Pools BoardPools(DiContainer& container);

private:
    std::string _particleGroupName;
};

} // namespace brindo
