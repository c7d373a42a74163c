/*
 * Plays number counts through a callback or on a label and compares the exact texts shown. A count
 * shows its halfway value at once, moves on with each frame and drops fractions. Starting another
 * count on the same component replaces the running one, and a coroutine waiting for the replaced
 * count ends as cancelled. The tests use fixed frame lengths, so each text can be worked out by
 * hand.
 */
#include "platform/ui/UiFixture.h"

#include "platform/async/FrameAwaitables.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"
#include "ui/TextNumberAnimation.h"

#include <string>
#include <vector>

using namespace brindo;

namespace {

// Four frames make one second exactly, since 0.25 has no rounding error in binary.
constexpr double FRAME = 0.25;

class TextNumberAnimationTest : public brindo::testing::UiTest {
protected:
    TextNumberAnimation& counter = GameObject::Create("Counter").AddComponent<TextNumberAnimation>();
    std::vector<std::string> shown;
    ChangeTextNumberAniEvent record = [this](const std::string& number) { shown.push_back(number); };
};

} // namespace

TEST_F(TextNumberAnimationTest, ACountStartsHalfwayAtOnceAndRisesToTheEnd)
{
    counter.PlayNumberAnimation(record, 0, 100, "{0}", 1);
    EXPECT_EQ(shown, (std::vector<std::string>{"50", "50"}));
    Frames(6, FRAME);
    // A quarter of the way from 50 each frame, then the end.
    EXPECT_EQ(shown, (std::vector<std::string>{"50", "50", "62", "75", "87", "100"}));
    EXPECT_FALSE(counter.IsPlaying());

    shown.clear();
    // Halfway from 100 to -1 shows 50, and each frame then takes off a quarter of 51: 37.25 shows
    // as 37 and 24.5 as 24.
    counter.PlayNumberAnimation(record, 100, -1, "{0} pts", 1);
    Frames(2, FRAME);
    // Replaces the count after two frames, so no more "pts" texts follow. With a duration of 0 it
    // shows 3, half of 7 cut down, and then the end.
    counter.PlayNumberAnimation(record, 0, 7, "{0}", 0);
    Frames(6, FRAME);
    EXPECT_EQ(shown, (std::vector<std::string>{"50 pts", "50 pts", "37 pts", "24 pts", "3", "7"}));
}

TEST_F(TextNumberAnimationTest, AnInactiveCounterShowsTheEndAtOnce)
{
    counter.gameObject().SetActive(false);
    counter.PlayNumberAnimation(record, 0, 1234, "{0:D5}", 1);
    EXPECT_EQ(shown, (std::vector<std::string>{"01234"}));
    EXPECT_FALSE(counter.IsPlaying());
}

TEST_F(TextNumberAnimationTest, TheWaitFormCompletesWithTheCountOrEndsAsCancelledWhenReplaced)
{
    Text& label = UIFactory::CreateText("Score", canvas.transform(), "");
    bool finished = false;
    auto wait = [&]() -> Task<> {
        co_await EngineExtension::WaitPlayNumberAnimation(label, 0, 10, "{0}", 1);
        finished = true;
    };
    wait().Forget();
    // The coroutine runs up to its first suspension inside the call, so the halfway value is there
    // before a frame passes.
    EXPECT_EQ(label.text, "5");
    Frames(3, FRAME);
    EXPECT_FALSE(finished);
    Frames(1, FRAME);
    EXPECT_TRUE(finished);
    EXPECT_EQ(label.text, "10");
    ASSERT_NE(label.GetComponent<TextNumberAnimation>(), nullptr);

    bool cancelled = false;
    auto replaced = [&]() -> Task<> {
        try {
            co_await EngineExtension::WaitPlayNumberAnimation(label, 0, 10, "{0}", 1);
        } catch (const OperationCanceledException&) {
            cancelled = true;
        }
    };
    replaced().Forget();
    // Takes over the label while the first count is still awaited, which makes that wait throw.
    EngineExtension::PlayNumberAnimation(label, 0, 2, "{0}", 0);
    Frames(2, FRAME);
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(label.text, "2");
}
