// ParticleEffect: an effect that plays once where it is placed and then
// disables itself. The touch effect is a ring that grows and fades out.
// Its one tween is made once and restarted for every play, so playing
// creates nothing.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

#include <functional>

namespace brindo {

class GameObject;
class SpriteRenderer;
class Transform;
class Tween;

class ParticleEffect : public Component {
public:
    static constexpr float DURATION = 0.4f;
    static constexpr float START_SCALE = 0.3f;
    static constexpr float END_SCALE = 1.2f;

    // The ring that is scaled and faded (set in the scene).
    SpriteRenderer* ring = nullptr;
    // Disable the object when the effect has finished.
    bool disableWhenFinished = true;
    // Called whenever the object is disabled (the pool takes it back).
    std::function<void(ParticleEffect&)> onDisabled;

    // The touch ring effect: a template for a pool.
    static GameObject& BuildTouchRing(Transform& parent);

    // Plays the effect from its start.
    void Play();
    [[nodiscard]] bool IsPlaying() const;

    void OnDisable() override;

private:
    void Apply(float progress);
    void Finish();

    float _progress = 0;
    Handle<Tween> _tween;
};

} // namespace brindo
