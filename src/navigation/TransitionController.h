// TransitionController: the full-screen fade cover raised for Fade
// transitions. It starts hidden and blocks touches only while shown.
#pragma once
#include "platform/core/Cancellation.h"
#include "platform/core/Task.h"
#include "platform/engine/Component.h"

namespace brindo {

class CanvasGroup;

class TransitionController : public Component {
public:
    static constexpr float FADE_DURATION = 0.1f;

    bool IsFadeAnimation = true;

    void Awake() override;
    // Covers the screen; complete once it is covered.
    Task<> ShowAsync();
    // Uncovers it, then lets touches through again.
    Task<> HideAsync();

    [[nodiscard]] CanvasGroup& SelfCanvasGroup() const { return *_group; }

private:
    CanvasGroup* _group = nullptr;
    CancellationToken _destroyToken;
};

} // namespace brindo
