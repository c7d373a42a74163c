/*
 * Builds a ring on a canvas of its own and, late in each frame, fits it round the selected
 * control. LateUpdate first settles whether a ring is due, then converts the control's screen
 * rectangle to canvas units, so the margin is the same at any canvas scale.
 */
#include "ui/FocusFrame.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"

namespace brindo {

FocusFrame& FocusFrame::Create(std::shared_ptr<Sprite> sprite)
{
    GameObject& canvas = UIFactory::CreateCanvas("FocusCanvas", SORTING_ORDER);
    GameObject::DontDestroyOnLoad(canvas);
    auto& frame = canvas.AddComponent<FocusFrame>();
    Image& ring = UIFactory::CreateImage("FocusRing", canvas.transform(), std::move(sprite));
    ring.type = ImageType::Sliced;
    // The ring lies over the control and must not catch the touches meant for it.
    ring.raycastTarget = false;
    ring.gameObject().SetActive(false);
    // LateUpdate dereferences _ring unchecked, so it has to be set before the first frame ends.
    frame._ring = &ring;
    return frame;
}

void FocusFrame::LateUpdate()
{
    EventSystem* events = EventSystem::current();
    GameObject* focused = events != nullptr && events->IsFocusShown() ? events->currentSelectedGameObject() : nullptr;
    // A non-null focused implies that events is non-null too.
    const bool shown = focused != nullptr && events->IsReachable(*focused);
    if (_ring->gameObject().activeSelf() != shown) _ring->gameObject().SetActive(shown);
    if (!shown) return;
    // The control's rectangle in screen pixels, as canvas units from the canvas's lower left corner.
    const Rect area = static_cast<const RectTransform&>(focused->transform()).WorldRect();
    const float scale = gameObject().GetComponent<Canvas>()->scaleFactor();
    const Vector2 size{area.width / scale + 2 * MARGIN, area.height / scale + 2 * MARGIN};
    // With a scale of 2, a control 200 pixels wide at x 100 gets a ring 200 / 2 + 20 = 120 units
    // wide at x 100 / 2 - 10 = 40.
    _ring->rectTransform().Place({0, 0}, size, {area.x / scale - MARGIN, area.y / scale - MARGIN});
}

} // namespace brindo
