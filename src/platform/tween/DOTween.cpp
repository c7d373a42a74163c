/*
 * Makes punch tweens and passes commands for a target's tweens on to the tween manager. Creation
 * goes through TweenManager::Current(), while commands and queries go through Find() and answer 0
 * or false when there is no manager.
 */
#include "platform/tween/DOTween.h"

namespace brindo {
namespace {

// Runs `call` on the current engine's manager; nothing to act on when none exists yet.
template <typename Call>
int OnManager(Call call)
{
    TweenManager* manager = TweenManager::Find();
    return manager != nullptr ? call(*manager) : 0;
}

} // namespace

Tween& DOTween::Punch(Object& target, PunchTweener::Getter getter, PunchTweener::Setter setter, Vector3 punch,
                      float duration, int vibrato, float elasticity)
{
    auto tween =
        std::make_unique<PunchTweener>(std::move(getter), std::move(setter), punch, duration, vibrato, elasticity);
    // The manager takes ownership first; SetTarget then binds the stored tween and returns the
    // same reference, so callers can go on chaining settings.
    return TweenManager::Current().Add(std::move(tween)).SetTarget(target);
}

int DOTween::Kill(const Object& target)
{
    return OnManager([&target](TweenManager& manager) { return manager.Kill(target); });
}

int DOTween::Complete(const Object& target)
{
    return OnManager([&target](TweenManager& manager) { return manager.Complete(target); });
}

int DOTween::Pause(const Object& target)
{
    return OnManager([&target](TweenManager& manager) { return manager.Pause(target); });
}

int DOTween::Play(const Object& target)
{
    return OnManager([&target](TweenManager& manager) { return manager.Play(target); });
}

bool DOTween::IsTweening(const Object& target)
{
    // OnManager deals in int, so the answer travels as 1 or 0 and a missing manager reads as not
    // tweening.
    return OnManager([&target](TweenManager& manager) { return manager.IsTweening(target) ? 1 : 0; }) != 0;
}

int DOTween::KillAll()
{
    return OnManager([](TweenManager& manager) { return manager.KillAll(); });
}

} // namespace brindo
