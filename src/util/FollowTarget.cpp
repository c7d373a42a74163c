/*
 * Start looks up the rectangle and its canvas once and Update reuses them, so a later move under
 * another canvas is not noticed.
 */
#include "util/FollowTarget.h"

#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "util/EngineExtensionUI.h"

namespace brindo {

void FollowTarget::Start()
{
    auto* rect = dynamic_cast<RectTransform*>(&transform());
    _rectTransform = rect;
    if (rect != nullptr) _canvas = EngineExtension::GetCanvas(*rect);
}

void FollowTarget::Update()
{
    RectTransform* rect = _rectTransform.Get();
    const Canvas* canvas = _canvas.Get();
    const Transform* target = targetObject.Get();
    const Camera* camera = targetCamera.Get();
    // On an object without a RectTransform both cached handles stay null, and every frame ends
    // here.
    if (rect == nullptr || canvas == nullptr || target == nullptr || camera == nullptr) return;
    rect->SetAnchoredPosition(EngineExtension::WorldToCanvasPosition(*canvas, target->position(), *camera) + offset);
}

} // namespace brindo
