/*
 * Checks how anchors, pivot, size delta and anchored position combine into a rect, and how that
 * rect reacts when its parent is resized or replaced. The fixture builds one parent, the tests
 * hang children below it, set layout values and read back sizes, corners and positions. No frame
 * is stepped between a change and its check, so the layout has to be current as soon as a setter
 * returns.
 */
#include "TestEngine.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

using namespace brindo;

namespace {

class RectTransformTest : public brindo::testing::EngineTest {
protected:
    RectTransformTest()
        : parent(static_cast<RectTransform&>(GameObject::Create<RectTransform>("Parent").transform()))
    {
        parent.SetSizeDelta({400, 200});
    }

    // The downcast relies on the object having been created with a RectTransform as its transform.
    RectTransform& Child(const std::string& name = "Child")
    {
        return static_cast<RectTransform&>(GameObject::Create<RectTransform>(name, &parent).transform());
    }

    RectTransform& parent;
};

void ExpectNear(Vector2 actual, Vector2 expected, const std::string& label)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << label;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << label;
}

} // namespace

TEST_F(RectTransformTest, AnchorsPivotAndSizeDeltaPlaceTheRectInItsParent)
{
    // The parent is 400 × 200 around the origin: its rect runs from (-200, -100) to (200, 100).
    struct Case {
        std::string label;
        Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
        Vector2 size, bottomLeft;
    };
    // Size is the anchor span plus the size delta, and the pivot sits at its anchor point plus the
    // anchored position. For "full stretch" that gives 400 - 40 = 360 by 200 - 60 = 140 with the
    // pivot at (-10, -10), so the bottom-left corner is (-10 - 180, -10 - 70) = (-190, -80).
    const Case cases[] = {
        {"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {10, 20}, {100, 50}, {-40, -5}},
        {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {100, 50}, {0, 0}, {100, 50}, {-200, -100}},
        {"top-right corner, inset", {1, 1}, {1, 1}, {1, 1}, {100, 50}, {-10, -10}, {100, 50}, {90, 40}},
        {"full stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -60}, {-10, -10}, {360, 140}, {-190, -80}},
        {"horizontal stretch", {0, 0.5f}, {1, 0.5f}, {0.5f, 0}, {-20, 60}, {0, 0}, {380, 60}, {-190, 0}},
        {"top edge, pivot at top", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {80, 30}, {0, -5}, {80, 30}, {-40, 65}},
    };
    for (const Case& c : cases) {
        RectTransform& child = Child(c.label);
        child.SetAnchors(c.anchorMin, c.anchorMax);
        child.SetPivot(c.pivot);
        child.SetSizeDelta(c.sizeDelta);
        child.SetAnchoredPosition(c.anchoredPosition);
        ExpectNear({child.rect().width, child.rect().height}, c.size, c.label);
        ExpectNear(child.GetWorldCorners()[0].Xy(), c.bottomLeft, c.label);
        ExpectNear(child.anchoredPosition(), c.anchoredPosition, c.label);
    }
}

TEST_F(RectTransformTest, StretchAndOffsetsSetTheEdgesRelativeToTheAnchors)
{
    RectTransform& child = Child();
    // The insets count inwards from the parent's edges, so the right and top ones come back
    // negated in offsetMax: 200 - 30 = 170 and 100 - 40 = 60 for the top-right corner.
    child.Stretch({10, 20}, {30, 40});
    ExpectNear(child.offsetMin(), {10, 20}, "offsetMin");
    ExpectNear(child.offsetMax(), {-30, -40}, "offsetMax");
    ExpectNear(child.GetWorldCorners()[2].Xy(), {170, 60}, "top-right");
    child.SetOffsetMax({0, 0});
    ExpectNear(child.GetWorldCorners()[2].Xy(), {200, 100}, "top-right after offsetMax");
    ExpectNear(child.GetWorldCorners()[0].Xy(), {-190, -80}, "bottom-left stays");
    // The anchors still span the parent's 400 units, so a width of 100 has to come from the size
    // delta (100 - 400 = -300), not from the anchors.
    child.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
    EXPECT_FLOAT_EQ(child.rect().width, 100);
}

TEST_F(RectTransformTest, ResizingTheParentLaysOutItsChildrenAgain)
{
    RectTransform& stretched = Child("Stretched");
    stretched.Stretch({10, 10}, {10, 10});
    RectTransform& grandchild = static_cast<RectTransform&>(
        GameObject::Create<RectTransform>("Grandchild", &stretched).transform());
    grandchild.Place({1, 1}, {20, 20});
    RectTransform& centred = Child("Centred");
    centred.SetAnchoredPosition({30, 0});

    // The insets of 10 stay fixed: 600 - 20 = 580 wide and 300 - 20 = 280 high, which puts the
    // top-right corner at (290, 140). The grandchild hangs on that corner, so it shows that the
    // new layout reaches deeper than direct children.
    parent.SetSizeDelta({600, 300});
    EXPECT_FLOAT_EQ(stretched.rect().width, 580);
    ExpectNear(grandchild.GetWorldCorners()[2].Xy(), {290, 140}, "grandchild follows the corner");
    ExpectNear(centred.transform().position().Xy(), {30, 0}, "a centred child keeps its offset");
}

TEST_F(RectTransformTest, APositionMovedThroughTheTransformIsTakenOverAsTheAnchoredPosition)
{
    RectTransform& child = Child();
    child.Place({1, 0}, {50, 50}, {-20, 20});
    // The anchor is the parent's bottom-right corner (200, -100), so this position reads as (-100,
    // 50) from it. After the resize to 800 the anchor lies at (400, -100) and the child lands at
    // (300, -50).
    child.SetLocalPosition({100, -50, 0});  // as a move tween does
    ExpectNear(child.anchoredPosition(), {-100, 50}, "taken over");
    parent.SetSizeDelta({800, 200});
    ExpectNear(child.transform().position().Xy(), {300, -50}, "still relative to its anchor");
}

TEST_F(RectTransformTest, ReparentingKeepsTheWorldPositionOrTheAnchoredPosition)
{
    RectTransform& child = Child();
    child.SetAnchoredPosition({50, 25});
    auto& other = static_cast<RectTransform&>(GameObject::Create<RectTransform>("Other").transform());
    other.SetSizeDelta({100, 100});
    other.SetPosition({500, 0, 0});

    // By default the world position survives: (50, 25) seen from a parent at (500, 0) is (-450,
    // 25). Passing false below keeps that anchored position instead, so under the parent at the
    // origin the child jumps to (-450, 25).
    child.SetParent(&other);
    ExpectNear(child.transform().position().Xy(), {50, 25}, "world position kept");
    ExpectNear(child.anchoredPosition(), {-450, 25}, "anchored to the new parent");
    child.SetParent(&parent, false);
    ExpectNear(child.anchoredPosition(), {-450, 25}, "anchored position kept");
    ExpectNear(child.transform().position().Xy(), {-450, 25}, "placed by it");
}
