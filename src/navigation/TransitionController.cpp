// TransitionController: fades its canvas group in and out over 0.1 s.
#include "navigation/TransitionController.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UITweens.h"

namespace brindo {

// Raises and lowers the canvas group as a cover, with IsFadeAnimation choosing between a fade and
// an immediate alpha; Awake has to run first because the other methods use _group unchecked.
void TransitionController::Awake()
{
    _group = GetComponent<CanvasGroup>();
    if (_group == nullptr) _group = &gameObject().AddComponent<CanvasGroup>();
    _group->alpha = 0;
    _group->blocksRaycasts = false;
    _destroyToken = GetCancellationTokenOnDestroy();
}

Task<> TransitionController::ShowAsync()
{
    _group->blocksRaycasts = true;
    if (!IsFadeAnimation) {
        _group->alpha = 1;
        return CompletedTask();
    }
    // The destroy token ties the fade's task to the life of this component.
    return DOFade(*_group, 1, FADE_DURATION).ToTask(_destroyToken);
}

Task<> TransitionController::HideAsync()
{
    if (IsFadeAnimation) {
        co_await DOFade(*_group, 0, FADE_DURATION).ToTask(_destroyToken);
    } else {
        _group->alpha = 0;
    }
    // Comes last, so touches stay blocked while the cover is still fading.
    _group->blocksRaycasts = false;
}

} // namespace brindo
