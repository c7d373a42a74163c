// ViewControllerEffector: fade plus Pop, Roll or LocalMoveFrom motion.
#include "navigation/ViewControllerEffector.h"
#include "navigation/AwaitAll.h"
#include "platform/async/FrameAwaitables.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/DOTween.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UITweens.h"

namespace brindo {
namespace {

// The flattened end of Roll: showing stretches the height from 0.3 to 1, hiding squeezes it from 1
// back to 0.3.
constexpr float ROLL_SCALE_Y = 0.3f;

Vector2 XY(Vector3 value) { return {value.x, value.y}; }

} // namespace

void ViewControllerEffector::Awake()
{
    _rectTransform = dynamic_cast<RectTransform*>(&transform());
    if (canvasGroup == nullptr) canvasGroup = GetComponent<CanvasGroup>();
    if (canvasGroup == nullptr) return;
    // The view starts invisible and lets touches through until a show has finished.
    canvasGroup->alpha = 0;
    canvasGroup->blocksRaycasts = false;
    if (_rectTransform != nullptr) {
        // LocalMoveFrom comes to rest here, so the position has to be read before a motion first
        // moves the view.
        const Vector2 start = _rectTransform->anchoredPosition();
        _startLocalPosition = {start.x, start.y, 0};
    }
}

Task<> ViewControllerEffector::ShowAsync(CancellationToken ct)
{
    // With no group there is nothing to animate, motion included; the event still comes, one frame
    // later.
    if (canvasGroup == nullptr) {
        co_await NextFrame(ct);
        Raise(Showed);
        co_return;
    }
    auto& tasks = ListPool<Task<>>::Get();
    if (isEnableFade) {
        canvasGroup->alpha = 0;
        // A fade left over from an earlier step would write the same alpha, so it is paused before
        // the new one starts.
        DOTween::Pause(*canvasGroup);
        tasks.push_back(DOFade(*canvasGroup, 1, duration).ToTask(ct));
    } else {
        canvasGroup->alpha = 1;
    }
    AddShowMotion(tasks, ct);
    co_await AwaitAll(tasks);
    // Touches are let in only once the fade and the motion have both ended, and only if
    // raycastTarget asks for it.
    canvasGroup->blocksRaycasts = raycastTarget;
    Raise(Showed);
}

Task<> ViewControllerEffector::HideAsync(CancellationToken ct)
{
    if (canvasGroup == nullptr) {
        co_await NextFrame(ct);
        Raise(Hid);
        co_return;
    }
    // Blocked before the animation starts, so a tap cannot hit a view that is on its way out.
    canvasGroup->blocksRaycasts = false;
    auto& tasks = ListPool<Task<>>::Get();
    if (isEnableFade) {
        // Unlike the show, which restarts at 0, this fade sets out from the current alpha, so a
        // half-shown view does not flash to full first.
        DOTween::Pause(*canvasGroup);
        tasks.push_back(DOFade(*canvasGroup, 0, duration).ToTask(ct));
    }
    AddHideMotion(tasks, ct);
    co_await AwaitAll(tasks);
    // Without a fade the view stays opaque through its motion and vanishes here, at the end.
    if (!isEnableFade) canvasGroup->alpha = 0;
    Raise(Hid);
}

void ViewControllerEffector::AddShowMotion(std::vector<Task<>>& tasks, CancellationToken ct)
{
    Transform& node = transform();
    switch (style) {
    case Style::Pop:
        // A punch swings around the scale it starts from, so the scale is reset first; otherwise
        // an interrupted punch would leave its offset behind.
        node.SetLocalScale({1, 1, 1});
        tasks.push_back(DOPunchScale(node, {popScale, popScale, 1}, duration, 1, 1)
                            .SetInverted()
                            .SetEase(Ease::OutQuad)
                            .ToTask(ct));
        break;
    case Style::Roll:
        node.SetLocalScale({1, ROLL_SCALE_Y, 1});
        tasks.push_back(DOScaleY(node, 1, duration).SetEase(Ease::OutQuad).ToTask(ct));
        break;
    case Style::LocalMoveFrom:
        // Without a RectTransform there is no anchored position to move, and only the fade runs.
        if (_rectTransform == nullptr) break;
        _rectTransform->SetAnchoredPosition(XY(localMoveValue));
        tasks.push_back(DOAnchorPos(*_rectTransform, XY(_startLocalPosition), duration).SetEase(ease).ToTask(ct));
        break;
    case Style::None:
        break;
    }
}

void ViewControllerEffector::AddHideMotion(std::vector<Task<>>& tasks, CancellationToken ct)
{
    Transform& node = transform();
    switch (style) {
    case Style::Pop:
        node.SetLocalScale({1, 1, 1});
        tasks.push_back(DOPunchScale(node, {popScale, popScale, 1}, duration, 1, 1).SetEase(Ease::OutQuad).ToTask(ct));
        break;
    case Style::Roll:
        node.SetLocalScale({1, 1, 1});
        tasks.push_back(DOScaleY(node, ROLL_SCALE_Y, duration).SetEase(Ease::OutQuad).ToTask(ct));
        break;
    case Style::LocalMoveFrom:
        if (_rectTransform == nullptr) break;
        _rectTransform->SetAnchoredPosition(XY(_startLocalPosition));
        tasks.push_back(DOAnchorPos(*_rectTransform, XY(localMoveValue), duration).SetEase(ease).ToTask(ct));
        break;
    case Style::None:
        break;
    }
}

void ViewControllerEffector::ForceShow()
{
    if (canvasGroup != nullptr) canvasGroup->alpha = 1;
}

void ViewControllerEffector::ForceHide()
{
    if (canvasGroup != nullptr) canvasGroup->alpha = 0;
}

// Reads the group's own interactable flag, not the blocksRaycasts that show and hide switch; false
// without a group.
bool ViewControllerEffector::IsInteractable() const { return canvasGroup != nullptr && canvasGroup->interactable; }

void ViewControllerEffector::Raise(const std::function<void()>& event) const
{
    // Calling an empty std::function throws, so an event with no handler is skipped.
    if (event) event();
}

} // namespace brindo
