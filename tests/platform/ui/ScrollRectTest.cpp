/*
 * Drives a scroll view with simulated drags and compares the top edge of the content with that of
 * the viewport. Their difference is the distance scrolled, from 0 at the top of the list to 1600 -
 * 600 = 1000 at its end. Clamped, elastic and inertial movement and the normalised position are
 * all judged by it.
 */
#include "UiFixture.h"

#include "platform/ui/ScrollRect.h"

using namespace brindo;

namespace {

// A 400 × 600 view at (500, 1000) over a list 1600 high.
class ScrollRectTest : public brindo::testing::UiTest {
protected:
    ScrollRectTest() : scroll(UIFactory::CreateScrollView("List", canvas.transform(), {400, 600}, 1600))
    {
        scroll.rectTransform().SetPosition({500, 1000, 0});
    }

    // Corner 1 is the top-left one, so its y is the upper edge.
    float ContentTop() { return scroll.content->GetWorldCorners()[1].y; }
    float ViewTop() { return scroll.viewport->GetWorldCorners()[1].y; }

    ScrollRect& scroll;
};

} // namespace

TEST_F(ScrollRectTest, ClampedContentStopsAtItsEdges)
{
    scroll.movementType = MovementType::Clamped;
    scroll.inertia = false;
    Drag({500, 1000}, {500, 900});
    EXPECT_FLOAT_EQ(ContentTop(), ViewTop());
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 1);

    Drag({500, 800}, {500, 1100});
    EXPECT_NEAR(ContentTop() - ViewTop(), 300 - 60, 0.5f);  // the first 60-pixel step only passes the drag threshold
    // One drag moves the content by 580 less its first step of 116, so 464: from 240 to 704. It
    // takes the second to run into the limit of 1000.
    Drag({500, 710}, {500, 1290});
    Drag({500, 710}, {500, 1290});
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 0, 1e-4f);
    EXPECT_NEAR(ContentTop() - ViewTop(), 1000, 0.5f);
}

TEST_F(ScrollRectTest, ElasticContentDraggedPastItsEdgeSpringsBack)
{
    Drag({500, 1000}, {500, 800});
    EXPECT_LT(ContentTop(), ViewTop() - 20);
    EXPECT_GT(ContentTop(), ViewTop() - 200);  // rubber band: less than the finger moved
    Frames(60);
    EXPECT_NEAR(ContentTop(), ViewTop(), 0.5f);
}

TEST_F(ScrollRectTest, ReleasedContentGlidesOnWithInertiaAndComesToRest)
{
    Drag({500, 800}, {500, 1100}, 3);
    const float released = ContentTop();
    EXPECT_GT(scroll.velocity().y, 100);
    Frames(10);
    const float gliding = ContentTop();
    EXPECT_GT(gliding, released + 10);
    Frames(600);
    // Exact equality asks that the speed is set to zero in the end rather than shrinking for ever.
    EXPECT_EQ(scroll.velocity(), (Vector2{}));
    EXPECT_LE(ContentTop() - ViewTop(), 1000 + 0.5f);
}

TEST_F(ScrollRectTest, TheNormalisedPositionReadsAndMovesTheContent)
{
    std::vector<Vector2> changes;
    scroll.onValueChanged.AddListener([&](Vector2 position) { changes.push_back(position); });
    // Position 1 is the top and 0 the bottom, so one half is 500 of the 1000 units.
    scroll.SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(ContentTop() - ViewTop(), 500, 1e-2f);
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 0.5f, 1e-4f);
    Frames(1);
    ASSERT_FALSE(changes.empty());
    EXPECT_NEAR(changes.back().y, 0.5f, 1e-4f);
}
