// EffectParticlePool: a pool of particle effects built from a template.
// Every instance disables itself when its effect has finished and goes back
// to the pool when it is disabled; spawning places an idle instance at a
// world position, where it plays once. The game scene's touch effects come
// from the pool "TouchEffect" of 50 instances made up front.
#pragma once

#include "game/ParticleEffect.h"
#include "platform/core/Math.h"
#include "platform/di/MemoryPool.h"

#include <string>
#include <vector>

namespace brindo {

class EffectParticlePool : public MemoryPool<ParticleEffect> {
public:
    static constexpr const char* TOUCH_EFFECT_POOL_ID = "TouchEffect";
    static constexpr int TOUCH_EFFECT_POOL_SIZE = 50;
    static constexpr const char* DEFAULT_PARTICLE_GROUP = "Particles";

    using MemoryPool<ParticleEffect>::MemoryPool;
    using MemoryPool<ParticleEffect>::Spawn;
    // Instances still alive stop reporting to the pool.
    ~EffectParticlePool() override;

    // Binds the touch-effect pool (the touch ring, 50 instances under the
    // group object `particleGroupName`).
    static void BindTouchEffectPool(DiContainer& container, std::string particleGroupName = DEFAULT_PARTICLE_GROUP);

    // Places an idle instance (or a new one when all are playing) at the
    // world position and plays it once.
    ParticleEffect& Spawn(Vector3 worldPosition);

protected:
    void OnCreated(ParticleEffect& effect) override;
    void OnDespawned(ParticleEffect& effect) override;

private:
    std::vector<Handle<ParticleEffect>> _made;
    bool _despawning = false;
};

} // namespace brindo
