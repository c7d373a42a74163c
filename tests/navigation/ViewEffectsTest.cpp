// Show and hide effects, the network indicator and toasts.
#include "TestEngine.h"
#include "navigation/NetworkProgressController.h"
#include "navigation/ToastMessageController.h"
#include "navigation/ViewControllerEffector.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace brindo::testing {
namespace {

using EffectsTest = EngineTest;

TEST_F(EffectsTest, AnEffectorWithoutAGroupCompletesOneFrameLaterAndRaisesItsEvents)
{
    auto& effector = GameObject::Create<RectTransform>("View").AddComponent<ViewControllerEffector>();
    int showed = 0;
    int hid = 0;
    effector.Showed = [&] { ++showed; };
    effector.Hid = [&] { ++hid; };
    bool done = false;
    auto run = [&]() -> Task<> {
        co_await effector.ShowAsync({});
        co_await effector.HideAsync({});
        done = true;
    };
    run().Forget();
    // Even without a group to animate, the show does not complete inside the call; its event waits
    // for the next frame.
    EXPECT_EQ(showed, 0);
    Frames(1);
    EXPECT_EQ(showed, 1);
    // The first frame ended the show and began the hide, so the hide needs a second frame of its
    // own.
    Frames(1);
    EXPECT_TRUE(done);
    EXPECT_EQ(hid, 1);
}

TEST_F(EffectsTest, WithoutFadeAViewIsOpaqueDuringTheMotionAndClearOnlyAfterTheHide)
{
    GameObject& view = GameObject::Create<RectTransform>("View");
    // Kept inactive until the group exists and fade and style are set, so the effector wakes with
    // its final settings.
    view.SetActive(false);
    auto& group = view.AddComponent<CanvasGroup>();
    auto& effector = view.AddComponent<ViewControllerEffector>();
    effector.isEnableFade = false;
    effector.style = ViewControllerEffector::Style::Roll;
    view.SetActive(true);
    // Waking alone makes the view clear and lets clicks through, before any show was asked for.
    EXPECT_EQ(group.alpha, 0);
    EXPECT_FALSE(group.blocksRaycasts);

    bool shown = false;
    auto show = [&]() -> Task<> {
        co_await effector.ShowAsync({});
        shown = true;
    };
    show().Forget();
    // With fade off the alpha jumps to 1 as the show begins, while the roll itself goes on for
    // several frames.
    EXPECT_EQ(group.alpha, 1);
    // The motion is still running after 6 frames and has ended by 16, so the two checks enclose
    // its length.
    Frames(6);
    EXPECT_FALSE(shown);
    Frames(10);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(group.blocksRaycasts);

    bool hidden = false;
    auto hide = [&]() -> Task<> {
        co_await effector.HideAsync({});
        hidden = true;
    };
    hide().Forget();
    // Clicks are let through from the start of the hide, but the alpha stays 1 until the motion is
    // over.
    EXPECT_FALSE(group.blocksRaycasts);
    Frames(6);
    EXPECT_EQ(group.alpha, 1);
    Frames(10);
    EXPECT_TRUE(hidden);
    EXPECT_EQ(group.alpha, 0);
}

TEST_F(EffectsTest, ALazyIndicatorStoppedWithinItsDelayNeverShowsTheIcon)
{
    GameObject& root = GameObject::Create("Indicator");
    GameObject& background = GameObject::Create("Background", &root.transform());
    GameObject& icon = GameObject::Create("Icon", &root.transform());
    root.SetActive(false);
    auto& indicator = root.AddComponent<NetworkProgressController>();
    indicator.backgroundObject = &background;
    indicator.iconObject = &icon;
    root.SetActive(true);

    // A lazy start shows the background at once and holds back the icon; 60 frames are still
    // within that delay.
    indicator.Play(true);
    EXPECT_TRUE(background.activeSelf());
    Frames(60);
    EXPECT_FALSE(icon.activeSelf());
    indicator.Stop();
    // Together with the 60 frames before, this is well past the 125 that bring up the icon below,
    // so a delay that survived Stop would show here.
    Frames(120);
    EXPECT_FALSE(icon.activeSelf());
    EXPECT_FALSE(background.activeSelf());

    indicator.Play(true);
    Frames(125);
    EXPECT_TRUE(icon.activeSelf());
    indicator.Stop();
    EXPECT_FALSE(icon.activeSelf());
}

TEST_F(EffectsTest, ANewToastReplacesTheTextAndRestartsTheTiming)
{
    GameObject& banner = GameObject::Create<RectTransform>("Toast");
    auto& label = GameObject::Create<RectTransform>("Label", &banner.transform()).AddComponent<Text>();
    auto& toast = banner.AddComponent<ToastMessageController>();
    toast.msgText = &label;

    bool ended = false;
    auto first = [&]() -> Task<> {
        co_await toast.WaitForShow("first", 0);
        ended = true;
    };
    first().Forget();
    // Half of the first toast's 2 s, so the second one cuts it off midway.
    Frames(60);
    toast.Show("second", 0);
    EXPECT_EQ(label.text, "second");
    Frames(60);
    // Both coroutines write to the same flag, so the first toast's result is copied before the
    // flag is cleared for the third.
    bool replacedEnded = ended;
    ended = false;
    auto third = [&]() -> Task<> {
        co_await toast.WaitForShow("third", 0);
        ended = true;
    };
    third().Forget();
    // At 60 frames a second this is about 1.7 s into the third toast. The second toast's time
    // would have run out after 60 of these frames, so the wait follows the new timing; 30 more
    // frames pass the 2 s.
    Frames(100);
    EXPECT_FALSE(ended) << "a term of 0 lasts 2 s";
    Frames(30);
    EXPECT_TRUE(ended);
    EXPECT_TRUE(replacedEnded) << "the cut-off toast's wait ends";
}

} // namespace
} // namespace brindo::testing
