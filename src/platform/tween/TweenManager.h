// TweenManager: owns the running tweens of one engine and advances them
// in the update phase of every frame (after the components' Update and
// the update waits). It lives on an object kept across scene loads,
// created the first time a tween is made, and dies with the engine;
// tweens are killed when their target object is destroyed.
//
// Callbacks and awaiting tasks run inside the update: they may create,
// kill and complete tweens freely. A tween created during the update is
// first advanced in the next frame; killed tweens are removed at the end
// of the update.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/tween/Tween.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace brindo {

class TweenManager final : public Component, public FrameSystem {
public:
    TweenManager();
    ~TweenManager() override;

    // The manager of the current engine, created on first use.
    [[nodiscard]] static TweenManager& Current();
    // The manager of the current engine, or null when no tween was made yet.
    [[nodiscard]] static TweenManager* Find();

    // Takes a new tween and returns it for configuration.
    Tween& Add(std::unique_ptr<Tween> tween);

    // Operations on every live tween whose target is `target`; each returns how many it touched.
    int Kill(const Object& target);
    int Complete(const Object& target);
    int Pause(const Object& target);
    int Play(const Object& target);
    int KillAll();
    [[nodiscard]] bool IsTweening(const Object& target) const;
    // Tweens that are neither killed nor swept yet.
    [[nodiscard]] std::size_t ActiveCount() const;

    void OnDestroy() override;
    void OnFrame(FramePhase phase) override;

private:
    template <typename Operation>
    int ForTarget(const Object& target, Operation operation);
    void Sweep();

    Engine* _engine;
    std::vector<std::unique_ptr<Tween>> _tweens;
};

} // namespace brindo
