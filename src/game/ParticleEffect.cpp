/*
 * Builds a ring sprite and animates its scale and alpha with one reusable tween. Play starts or
 * restarts the tween, and its progress reaches the ring through Apply. On completion Finish can
 * disable the object, which leads to OnDisable and the onDisabled callback.
 */
#include "game/ParticleEffect.h"

#include "game/WorldScale.h"
#include "platform/engine/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Sprites.h"
#include "platform/tween/DOTween.h"

namespace brindo {
namespace {

constexpr float RING_PIXELS = 160;
// Above the dice and the kept row.
constexpr int RING_SORTING_ORDER = 100;

// Checks the ancestors too, because an object is destroyed along with its parent even if it is not
// marked itself.
bool IsBeingDestroyed(const GameObject& object)
{
    for (const GameObject* node = &object; node != nullptr; node = node->parent()) {
        if (node->IsDestroying()) return true;
    }
    return false;
}

} // namespace

GameObject& ParticleEffect::BuildTouchRing(Transform& parent)
{
    GameObject& object = GameObject::Create("TouchEffect", &parent);
    auto& renderer = object.AddComponent<SpriteRenderer>();
    renderer.sprite = Sprites::Load("UI/touch_ring");
    renderer.size = Vector2::One() * (RING_PIXELS / WORLD_PIXELS_PER_UNIT);
    renderer.sortingOrder = RING_SORTING_ORDER;
    object.AddComponent<ParticleEffect>().ring = &renderer;
    return object;
}

// One tween for every play, restarted: playing creates nothing. It follows
// unscaled time, so touches show while the game is paused.
void ParticleEffect::Play()
{
    if (Tween* tween = _tween.Get()) {
        tween->Restart();
        // Shows the starting look at once instead of leaving the last play's faded ring until the
        // tween next updates.
        Apply(0);
        return;
    }
    // Auto-kill is off so that the finished tween remains available for the next Restart.
    _tween = &DOTween::To(*this, [] { return 0.0f; }, [this](float progress) { Apply(progress); }, 1.0f, DURATION)
                  .SetEase(Ease::OutQuad)
                  .SetUpdate(TweenTime::Unscaled)
                  .SetAutoKill(false)
                  .OnComplete([this] { Finish(); });
    Apply(0);
}

bool ParticleEffect::IsPlaying() const
{
    const Tween* tween = _tween.Get();
    return tween != nullptr && tween->IsPlaying();
}

void ParticleEffect::OnDisable()
{
    // Without the pause, a play cut short would run on and could disable the object later through
    // Finish.
    if (Tween* tween = _tween.Get()) tween->Pause();
    if (onDisabled && !IsBeingDestroyed(gameObject())) onDisabled(*this);
}

void ParticleEffect::Apply(float progress)
{
    // Halfway, at progress 0.5, the scale is 0.75 and the alpha 0.5.
    const float scale = Mathf::LerpUnclamped(START_SCALE, END_SCALE, progress);
    transform().SetLocalScale({scale, scale, 1});
    if (ring != nullptr) ring->color.a = 1 - progress;
}

void ParticleEffect::Finish()
{
    if (disableWhenFinished) gameObject().SetActive(false);
}

} // namespace brindo
