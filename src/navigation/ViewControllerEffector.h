// ViewControllerEffector: the show and hide animation of one view, a fade
// of its canvas group plus one motion style. A view runs it inside its show
// and hide steps and snaps it with ForceShow/ForceHide.
#pragma once
#include "platform/core/Cancellation.h"
#include "platform/core/Math.h"
#include "platform/core/Task.h"
#include "platform/engine/Component.h"
#include "platform/tween/Ease.h"
#include <functional>

namespace brindo {

class CanvasGroup;
class RectTransform;

class ViewControllerEffector : public Component {
public:
    enum class Style { None = 0, Pop = 1, Roll = 2, LocalMoveFrom = 3 };

    // What the fade and touch blocking act on; the group on this object when unset.
    CanvasGroup* canvasGroup = nullptr;
    bool isEnableFade = true;
    float duration = 0.2f;
    // Whether the view takes touches once shown.
    bool raycastTarget = true;
    float popScale = 0.1f;
    Style style = Style::Pop;
    Ease ease = Ease::OutQuad;
    // Off-screen anchored position of the LocalMoveFrom style (x, y used).
    Vector3 localMoveValue;

    std::function<void()> Showed;
    std::function<void()> Hid;

    void Awake() override;

    Task<> ShowAsync(CancellationToken ct);
    Task<> HideAsync(CancellationToken ct);
    // Opacity 1 / 0 at once; touch blocking is left as it is.
    void ForceShow();
    void ForceHide();
    [[nodiscard]] bool IsInteractable() const;

private:
    void AddShowMotion(std::vector<Task<>>& tasks, CancellationToken ct);
    void AddHideMotion(std::vector<Task<>>& tasks, CancellationToken ct);
    void Raise(const std::function<void()>& event) const;

    RectTransform* _rectTransform = nullptr;
    Vector3 _startLocalPosition;
};

} // namespace brindo
