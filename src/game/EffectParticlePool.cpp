/*
 * Plays pooled particle effects once: OnCreated has each effect disable itself when finished, and
 * its onDisabled callback hands it back through Despawn, while _despawning marks the disabling
 * that the pool itself causes.
 */
#include "game/EffectParticlePool.h"

#include "platform/engine/GameObject.h"

namespace brindo {

void EffectParticlePool::BindTouchEffectPool(DiContainer& container, std::string particleGroupName)
{
    BindMemoryPool<ParticleEffect, EffectParticlePool>(container, &ParticleEffect::BuildTouchRing,
                                                       {.id = TOUCH_EFFECT_POOL_ID,
                                                        .initialSize = TOUCH_EFFECT_POOL_SIZE,
                                                        .parentGroup = std::move(particleGroupName)});
}

EffectParticlePool::~EffectParticlePool()
{
    for (const Handle<ParticleEffect>& effect : _made) {
        // The callback captures this pool and must not fire after it is gone.
        if (ParticleEffect* alive = effect.Get()) alive->onDisabled = nullptr;
    }
}

ParticleEffect& EffectParticlePool::Spawn(Vector3 worldPosition)
{
    ParticleEffect& effect = Spawn();
    effect.transform().SetPosition(worldPosition);
    effect.Play();
    return effect;
}

void EffectParticlePool::OnCreated(ParticleEffect& effect)
{
    _made.emplace_back(effect);
    effect.disableWhenFinished = true;
    effect.onDisabled = [this](ParticleEffect& finished) {
        if (!_despawning) Despawn(finished);
    };
}

void EffectParticlePool::OnDespawned(ParticleEffect& effect)
{
    // If the base class disables the effect while putting it away, onDisabled fires during this
    // call; the flag keeps it from despawning the same effect again.
    _despawning = true;
    MemoryPool<ParticleEffect>::OnDespawned(effect);
    _despawning = false;
}

} // namespace brindo
