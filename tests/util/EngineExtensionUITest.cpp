/*
 * Checks the UI side of EngineExtension, together with one InputHelper query, on the canvas that
 * the UiTest fixture provides. Box places images on that canvas, and Press, Release and Tap feed
 * pointer input at screen points, so the hit tests and trigger listeners are exercised through the
 * event system. The remaining tests compare coordinates: world points mapped to the canvas, and
 * rectangles changed one coordinate at a time or copied to another parent.
 */
#include "platform/ui/UiFixture.h"

#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/resources/Template.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventTrigger.h"
#include "util/EngineExtensionUI.h"
#include "util/InputHelper.h"

#include <memory>
#include <vector>

using namespace brindo;
using namespace brindo::EngineExtension;

namespace {

class EngineExtensionUITest : public brindo::testing::UiTest {};

} // namespace

TEST_F(EngineExtensionUITest, WorldPointsLandOnTheCanvasInCanvasUnits)
{
    // A 540 × 960 screen shows the 1080 × 1920 canvas at half size; the
    // camera sees 10 units high and 5.625 wide around (1, 2).
    Screen::SetSize(540, 960);
    // The layout is brought up to date by hand after the change of screen size, because no frame
    // runs before the positions are computed.
    canvas.GetComponent<Canvas>()->UpdateLayout();
    GameObject& eye = GameObject::Create("Camera");
    eye.transform().SetPosition({1, 2, -10});
    const Camera& camera = eye.AddComponent<Camera>();
    const Canvas& surface = *canvas.GetComponent<Canvas>();
    struct Case {
        Vector3 world;
        Vector2 onCanvas;
    };
    // Canvas positions count from the centre. The second point is half a view right and up, giving
    // half the canvas, 540 and 960. The third is -1.40625 / 2.8125 * 540 = -270 across and -2.5 /
    // 5 * 960 = -480 down.
    const Case cases[] = {
        {{1, 2, 0}, {0, 0}},
        {{1 + 2.8125f, 7, 0}, {540, 960}},
        {{1 - 1.40625f, 2 - 2.5f, 0}, {-270, -480}},
    };
    for (const Case& c : cases) {
        const Vector2 at = WorldToCanvasPosition(surface, c.world, camera);
        EXPECT_NEAR(at.x, c.onCanvas.x, 1e-2f);
        EXPECT_NEAR(at.y, c.onCanvas.y, 1e-2f);
    }

    Image& nested = Box("Nested", canvas.transform(), {100, 100}, {10, 10});
    Image& inner = Box("Inner", nested.transform(), {100, 100}, {5, 5});
    // Inner gets a Canvas of its own, yet GetCanvas must return the outermost one, not the
    // nearest. The size is in canvas units, 1080 by 1920, not in the 540 by 960 pixels of the
    // screen.
    inner.gameObject().AddComponent<Canvas>();
    EXPECT_EQ(GetCanvas(inner.rectTransform()), &surface);
    EXPECT_EQ(GetCanvasSize(inner.rectTransform()), (Vector2{1080, 1920}));
    // The downcast relies on the object having been created with a RectTransform. Without a canvas
    // above it, the lookup gives null and the size is zero.
    RectTransform& loose = *static_cast<RectTransform*>(&GameObject::Create<RectTransform>("Loose").transform());
    EXPECT_EQ(GetCanvas(loose), nullptr);
    EXPECT_EQ(GetCanvasSize(loose), Vector2::Zero());
}

TEST_F(EngineExtensionUITest, HitTestsTellTheTopmostElementFromAnyUnderThePoint)
{
    // Both boxes cover (500, 500), and the one made later lies on top. IsUIHit accepts just the
    // topmost element there, while IsUIHitForThrough also finds one that is covered.
    Image& back = Box("Back", {500, 500});
    Image& front = Box("Front", {500, 500}, {100, 100});
    EXPECT_TRUE(IsUIHit({500, 500}, front.gameObject()));
    EXPECT_FALSE(IsUIHit({500, 500}, back.gameObject()));
    EXPECT_TRUE(IsUIHitForThrough({500, 500}, back.gameObject()));
    EXPECT_FALSE(IsUIHitForThrough({900, 900}, back.gameObject()));

    CanvasGroup& group = front.gameObject().AddComponent<CanvasGroup>();
    // Hiding does more than set the alpha to 0: the group stops taking hits, so the same point now
    // reaches the box behind. Show reverses both.
    Hide(group);
    EXPECT_EQ(group.alpha, 0);
    EXPECT_TRUE(IsUIHit({500, 500}, back.gameObject()));
    Show(group);
    EXPECT_EQ(group.alpha, 1);
    EXPECT_TRUE(IsUIHit({500, 500}, front.gameObject()));

    EXPECT_FALSE(InputHelper::IsPointerOverUIElement(events));
    Press({500, 500});
    EXPECT_TRUE(InputHelper::IsPointerOverUIElement(events));
    Release();
    // This point lies outside both boxes. The earlier press is released first, so that the new one
    // decides the answer.
    Press({900, 900});
    EXPECT_FALSE(InputHelper::IsPointerOverUIElement(events));
}

TEST_F(EngineExtensionUITest, ATriggerListenerHearsItsEventOnly)
{
    Image& pad = Box("Pad", {500, 500});
    auto& trigger = pad.gameObject().AddComponent<EventTrigger>();
    std::vector<Vector2> downs;
    AddTrigger(trigger, EventTriggerType::PointerDown,
               [&](PointerEventData& pointer) { downs.push_back(pointer.position); });
    // The second listener records a zero vector to tell its entry from the first one's. Both are
    // called in the order they were added and share a single trigger entry, since they name the
    // same event.
    AddTrigger(trigger, EventTriggerType::PointerDown, [&](PointerEventData&) { downs.push_back({}); });
    Tap({510, 490});
    EXPECT_EQ(downs, (std::vector<Vector2>{{510, 490}, {}}));
    EXPECT_EQ(trigger.triggers.size(), 1u);
}

TEST_F(EngineExtensionUITest, RectShortcutsChangeOneCoordinateAndKeepTheOther)
{
    RectTransform& rect = UIFactory::CreateRect("Rect", canvas.transform(), {100, 50});
    rect.SetAnchoredPosition({10, 20});
    // The inner call moves the rectangle and returns it, so the outer one resizes the same object.
    SetSizeDeltaY(SetAnchoredPositionX(rect, 30), 80);
    EXPECT_EQ(rect.anchoredPosition(), (Vector2{30, 20}));
    EXPECT_EQ(rect.sizeDelta(), (Vector2{100, 80}));

    Image& icon = Box("Icon", {300, 400}, {120, 60});
    // The last two digits set the alpha to 128 / 255; SetAlpha then replaces that value and leaves
    // the red alone.
    ChangeColorToHex(icon, "FF000080");
    SetAlpha(icon, 0.25f);
    EXPECT_EQ(icon.color, (Color{1, 0, 0, 0.25f}));

    // A copy of the icon's template under another parent, where the icon is and as large.
    const auto build = [](Transform* parent) -> GameObject& {
        // The builder's size of 10 by 10 differs from the icon's 120 by 60, so equal world
        // rectangles prove that the size is taken from the icon. The explicit reference return
        // type keeps the lambda from returning a copy.
        return UIFactory::CreateRect("IconCopy", *parent, {10, 10}).gameObject();
    };
    const Template iconTemplate("UI/Icon", std::make_shared<const TemplateBuilder>(build));
    // Overlay has another centre and size than the canvas, so copying the icon's local coordinates
    // unchanged would put the copy in the wrong place.
    Image& overlay = Box("Overlay", {700, 700}, {300, 300});
    RectTransform& copy = InstantiateRectTransform(iconTemplate, icon.rectTransform(), overlay.transform());
    EXPECT_EQ(copy.parent(), &overlay.transform());
    EXPECT_EQ(copy.WorldRect(), icon.rectTransform().WorldRect());
}
