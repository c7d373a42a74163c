// EffectAnimatorPool: a pool of animated effects for scene use. Spawning
// places an idle instance at a world position and plays its animation
// once; when the animation has left its state the instance calls its
// completion action, if any, and goes back to the pool.
#pragma once

#include "game/SpriteAnimator.h"
#include "platform/core/Math.h"
#include "platform/di/MemoryPool.h"
#include "platform/engine/Component.h"

#include <functional>
#include <string>
#include <vector>

namespace brindo {

// One pooled animated effect: the animator on its object and the state it plays.
class AnimatedEffect : public Component {
public:
    SpriteAnimator* animator = nullptr;
    std::string stateName;
    // Runs once the animation has left its state (the pool takes the effect back).
    std::function<void(AnimatedEffect&)> onFinished;

    void Update() override;
};

class EffectAnimatorPool : public MemoryPool<AnimatedEffect> {
public:
    using MemoryPool<AnimatedEffect>::MemoryPool;
    using MemoryPool<AnimatedEffect>::Spawn;
    // Instances still alive stop reporting to the pool.
    ~EffectAnimatorPool() override;

    // Plays an effect at the world position; `onComplete` runs before it returns to the pool.
    AnimatedEffect& Spawn(Vector3 worldPosition, std::function<void()> onComplete = {});

protected:
    void OnCreated(AnimatedEffect& effect) override;

private:
    std::vector<Handle<AnimatedEffect>> _made;
    std::vector<std::pair<Handle<AnimatedEffect>, std::function<void()>>> _completions;
};

} // namespace brindo
