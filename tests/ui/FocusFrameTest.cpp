// FocusFrame: the ring follows a focus the keyboard moved, around the
// control, and hides after a tap or while the control is covered.
#include "platform/ui/UiFixture.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "ui/FocusFrame.h"

using namespace brindo;

namespace {

class FocusFrameTest : public brindo::testing::UiTest {
protected:
    FocusFrameTest()
    {
        button.gameObject().AddComponent<Button>();
        Frames(1);
    }

    Image& button = Box("Button", {540, 960}, {300, 100});
    FocusFrame& frame = FocusFrame::Create(nullptr);
};

TEST_F(FocusFrameTest, TheRingSurroundsTheControlTheKeyboardFocusedUntilATap)
{
    EXPECT_FALSE(frame.ring().gameObject().activeSelf());
    events.MoveFocus(FocusMove::Next);
    Frames(1);
    ASSERT_TRUE(frame.ring().gameObject().activeSelf());
    const Rect ring = frame.ring().rectTransform().WorldRect();
    const float margin = FocusFrame::MARGIN * frame.gameObject().GetComponent<Canvas>()->scaleFactor();
    EXPECT_NEAR(ring.x, 390 - margin, 0.5f);
    EXPECT_NEAR(ring.y, 910 - margin, 0.5f);
    EXPECT_NEAR(ring.width, 300 + 2 * margin, 0.5f);

    Box("Cover", {540, 960}, {400, 200});
    Frames(1);
    EXPECT_FALSE(frame.ring().gameObject().activeSelf()) << "a covered control shows no ring";
    GameObject::Destroy(*GameObject::Find("Cover"));
    Frames(2);  // destroyed at the end of the first
    EXPECT_TRUE(frame.ring().gameObject().activeSelf());
    Tap({100, 100});
    EXPECT_FALSE(frame.ring().gameObject().activeSelf());
}

} // namespace
