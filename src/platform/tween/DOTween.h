// DOTween: the entry point for making tweens of any value and for acting
// on every tween of a target object.
//
//     DOTween::To(group, [&group] { return group.alpha(); },
//                 [&group](float alpha) { group.SetAlpha(alpha); }, 1.0f, 0.3f)
//         .SetEase(Ease::OutQuart);
//
// The value type follows the getter: float, double, Vector2, Vector3 or Color.
// A tween without a target must only touch values that outlive it; bind a
// tween that reads or writes a scene object to that object (or SetTarget).
#pragma once

#include "platform/tween/PunchTweener.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweener.h"

#include <memory>
#include <type_traits>
#include <utility>

namespace brindo {

template <typename Getter>
using TweenValueOf = std::decay_t<std::invoke_result_t<Getter&>>;

class DOTween {
public:
    template <typename Getter, typename Setter>
    static Tween& To(Getter getter, Setter setter, TweenValueOf<Getter> endValue, float duration)
    {
        using T = TweenValueOf<Getter>;
        return TweenManager::Current().Add(
            std::make_unique<Tweener<T>>(std::move(getter), std::move(setter), endValue, duration));
    }

    // A tween bound to `target`: killed when the target is destroyed, found by Kill(target) and the like.
    template <typename Getter, typename Setter>
    static Tween& To(Object& target, Getter getter, Setter setter, TweenValueOf<Getter> endValue, float duration)
    {
        return To(std::move(getter), std::move(setter), endValue, duration).SetTarget(target);
    }

    // A punch of a vector value (see PunchTweener), bound to `target`.
    static Tween& Punch(Object& target, PunchTweener::Getter getter, PunchTweener::Setter setter, Vector3 punch,
                        float duration, int vibrato = 10, float elasticity = 1);

    // Every live tween of `target`; each returns how many tweens it touched.
    static int Kill(const Object& target);
    static int Complete(const Object& target);
    static int Pause(const Object& target);
    static int Play(const Object& target);
    [[nodiscard]] static bool IsTweening(const Object& target);
    static int KillAll();
};

} // namespace brindo
