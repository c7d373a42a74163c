// BlurEffector: the blur size animated in unscaled time, the image shown and
// hidden, a later call taking over, and the size restored when destroyed.
#include "platform/ui/UiFixture.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/render/Material.h"
#include "ui/BlurEffector.h"

using namespace brindo;

namespace {

// Steps the blur by hand with frames of 0.1 s against a duration of 0.4 s, so a full change takes
// four steps of 2.5 up to the maximum of 10. The tests read the size from the pane's material and
// look at whether the image is enabled.
class BlurEffectorTest : public brindo::testing::UiTest {
protected:
    BlurEffectorTest()
    {
        pane.material = Material::Blur();
        // 2 is neither end of the animation, 0 or 10, so the restored size can be told from a
        // finished hide or show.
        pane.material->SetFloat(Material::BLUR_SIZE, 2);
        pane.SetEnabled(false);
        blur.blurImage = &pane;
        blur.blurMax = 10;
        blur.duration = 0.4f;
    }
    // The time scale is global and would slow the tests that follow.
    ~BlurEffectorTest() override { Time::SetTimeScale(1); }

    [[nodiscard]] float Size() const { return pane.material->GetFloat(Material::BLUR_SIZE); }

    Image& pane = Box("Pane", {540, 960});
    BlurEffector& blur = pane.gameObject().AddComponent<BlurEffector>();
};

} // namespace

TEST_F(BlurEffectorTest, ShowAndHideAnimateTheSizeInUnscaledTimeAndHideEndsWithTheImageOff)
{
    Time::SetTimeScale(0.00001f);
    Frames(1, 0.1);
    blur.Activate(true);
    EXPECT_TRUE(pane.enabled());
    // 10 * 0.1 / 0.4 = 2.5, which also shows that the animation starts from 0 and not from the 2
    // the material held.
    EXPECT_NEAR(Size(), 2.5f, 1e-4) << "the first step counts the frame it starts in";
    Frames(1, 0.1);
    EXPECT_NEAR(Size(), 5, 1e-4);
    Frames(3, 0.1);
    EXPECT_EQ(Size(), 10);

    blur.Activate(true);
    EXPECT_EQ(Size(), 10) << "already shown";
    blur.Activate(false);
    Frames(2, 0.1);
    EXPECT_TRUE(pane.enabled());
    EXPECT_LT(Size(), 10);
    Frames(3, 0.1);
    EXPECT_EQ(Size(), 0);
    EXPECT_FALSE(pane.enabled());
}

TEST_F(BlurEffectorTest, AShowDuringAHideTakesOverAndTheImageStaysOn)
{
    blur.Show();
    Frames(5, 0.1);
    blur.Hide();
    Frames(1, 0.1);
    blur.Show();
    // 0.6 s is longer than a whole hide, so a hide still running beside the show would have
    // switched the image off by now.
    Frames(6, 0.1);
    EXPECT_TRUE(pane.enabled());
    EXPECT_EQ(Size(), 10);
}

TEST_F(BlurEffectorTest, DestroyingTheEffectorStopsItAndRestoresTheSizeItFound)
{
    blur.Show();
    Frames(5, 0.1);
    blur.Hide();
    Frames(1, 0.1);
    // Only the component is destroyed. The pane stays alive and can still be read, but blur must
    // not be used from here on.
    GameObject::Destroy(blur);
    Frames(6, 0.1);
    EXPECT_EQ(Size(), 2);
    EXPECT_TRUE(pane.enabled()) << "the hide did not finish, so the image was not switched off";
}
