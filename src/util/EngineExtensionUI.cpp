/*
 * Stateless helpers that act on interface objects handed in by the caller. The canvas functions
 * climb the object tree and turn viewport coordinates into canvas units. The single-axis and alpha
 * setters read the current value, replace one part and write the whole back. The hit tests ask the
 * current event system and compare objects by address.
 */
#include "util/EngineExtensionUI.h"

#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/resources/Template.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "util/EngineExtension.h"

#include <algorithm>
#include <cassert>
#include <vector>

namespace brindo::EngineExtension {
namespace {

Vector2 SizeOf(const Canvas& canvas)
{
    const Rect rect = canvas.rectTransform().rect();
    return {rect.width, rect.height};
}

} // namespace

Canvas* GetCanvas(const RectTransform& rect)
{
    Canvas* outermost = nullptr;
    // The walk does not stop at the first canvas; a higher one replaces it. For an icon in a panel
    // canvas inside a root canvas the result is the root.
    for (const GameObject* object = &rect.gameObject(); object != nullptr; object = object->parent()) {
        if (auto* canvas = object->GetComponent<Canvas>()) outermost = canvas;
    }
    return outermost;
}

Vector2 WorldToCanvasPosition(const Canvas& canvas, Vector3 world, const Camera& camera)
{
    const Vector2 viewport = camera.WorldToViewportPoint(world).Xy();
    const Vector2 size = SizeOf(canvas);
    // Scaling by the size gives the offset from the canvas corner, and subtracting the pivot's
    // share moves the origin to the pivot. With size 1080×1920, pivot (0.5, 0.5) and viewport
    // (0.75, 0.5): (810, 960) − (540, 960) = (270, 0).
    return viewport * size - size * canvas.rectTransform().pivot();
}

Vector2 GetCanvasSize(const RectTransform& rect)
{
    const Canvas* canvas = GetCanvas(rect);
    return canvas != nullptr ? SizeOf(*canvas) : Vector2::Zero();
}

void Hide(CanvasGroup& group)
{
    // Both fields must change together: alpha alone would leave an unseen group still catching
    // touches. The object itself stays active.
    group.alpha = 0;
    group.blocksRaycasts = false;
}

void Show(CanvasGroup& group)
{
    group.alpha = 1;
    group.blocksRaycasts = true;
}

void ChangeColorToHex(Graphic& graphic, std::string_view code) { graphic.color = HexadecimalToColor(code); }

void SetAlpha(Graphic& graphic, float alpha) { graphic.color = graphic.color.WithAlpha(alpha); }

void SetAlpha(SpriteRenderer& renderer, float alpha) { renderer.color = renderer.color.WithAlpha(alpha); }

RectTransform& SetAnchoredPositionX(RectTransform& rect, float x)
{
    rect.SetAnchoredPosition({x, rect.anchoredPosition().y});
    return rect;
}

RectTransform& SetAnchoredPositionY(RectTransform& rect, float y)
{
    rect.SetAnchoredPosition({rect.anchoredPosition().x, y});
    return rect;
}

RectTransform& SetSizeDeltaX(RectTransform& rect, float x)
{
    rect.SetSizeDelta({x, rect.sizeDelta().y});
    return rect;
}

RectTransform& SetSizeDeltaY(RectTransform& rect, float y)
{
    rect.SetSizeDelta({rect.sizeDelta().x, y});
    return rect;
}

RectTransform& InstantiateRectTransform(const Template& source, const RectTransform& model, Transform& parent)
{
    auto* copy = dynamic_cast<RectTransform*>(&source.Instantiate(&parent).transform());
    assert(copy != nullptr && "InstantiateRectTransform needs a template whose root is a RectTransform");
    // Only size and world position are taken from the model; its rotation and scale are not
    // copied.
    const Rect size = model.rect();
    copy->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, size.width);
    copy->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, size.height);
    copy->SetPosition(model.position());
    return *copy;
}

UIEventListenerId AddTrigger(EventTrigger& trigger, EventTriggerType type,
                             std::function<void(PointerEventData&)> callback)
{
    return trigger.Get(type).AddListener(std::move(callback));
}

bool IsUIHit(Vector2 screenPosition, const GameObject& target)
{
    const EventSystem* events = EventSystem::current();
    // Only the target object itself counts: when a child of it is the topmost hit, the answer is
    // false.
    return events != nullptr && events->RaycastTopmost(screenPosition) == &target;
}

bool IsUIHitForThrough(Vector2 screenPosition, const GameObject& target)
{
    const EventSystem* events = EventSystem::current();
    if (events == nullptr) return false;
    std::vector<RaycastResult> hits;
    events->RaycastAll(screenPosition, hits);
    return std::ranges::any_of(hits, [&](const RaycastResult& hit) { return hit.gameObject.Get() == &target; });
}

} // namespace brindo::EngineExtension
