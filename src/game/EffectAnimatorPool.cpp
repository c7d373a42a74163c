/*
 * Plays pooled animations once: Spawn starts the state and stores the completion beside a handle
 * to the effect, and the effect's per-frame check later fires the callback from OnCreated, which
 * runs that completion and despawns the effect.
 */
#include "game/EffectAnimatorPool.h"

#include "platform/engine/GameObject.h"

#include <algorithm>

namespace brindo {

void AnimatedEffect::Update()
{
    if (animator != nullptr && animator->IsFinished() && onFinished) onFinished(*this);
}

EffectAnimatorPool::~EffectAnimatorPool()
{
    // The callbacks capture this pool, so effects that outlive it must lose them.
    for (const Handle<AnimatedEffect>& effect : _made) {
        if (AnimatedEffect* alive = effect.Get()) alive->onFinished = nullptr;
    }
}

AnimatedEffect& EffectAnimatorPool::Spawn(Vector3 worldPosition, std::function<void()> onComplete)
{
    AnimatedEffect& effect = Spawn();
    effect.transform().SetPosition(worldPosition);
    effect.animator->Play(effect.stateName);
    _completions.emplace_back(Handle<AnimatedEffect>(&effect), std::move(onComplete));
    return effect;
}

void EffectAnimatorPool::OnCreated(AnimatedEffect& effect)
{
    _made.emplace_back(&effect);
    effect.onFinished = [this](AnimatedEffect& finished) {
        const Handle<AnimatedEffect> handle(&finished);
        const auto found = std::ranges::find(_completions, handle, &decltype(_completions)::value_type::first);
        std::function<void()> completion;
        if (found != _completions.end()) {
            // Taken out of the list before it runs, because a completion may call Spawn, which
            // appends to the list and could invalidate found.
            completion = std::move(found->second);
            _completions.erase(found);
        }
        if (completion) completion();
        Despawn(finished);
    };
}

} // namespace brindo
