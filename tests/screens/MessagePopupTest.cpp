// The message popup: the buttons its parameters ask for, their widths, the
// answers, and what the back key does in each shape of the dialog.
#include "PopupFixture.h"

#include "navigation/ParametersPool.h"
#include "screens/MessagePopupController.h"
#include "toolkit/Log.h"
#include "toolkit/LogCapture.h"

#include <functional>

namespace brindo::testing {
namespace {

using Fill = std::function<void(Parameters&)>;

class MessagePopupTest : public PopupTest {
protected:
    // The parameters have to be filled before the push, because the popup is laid out from them
    // while it opens. Open() clears `result` and returns once the view is up, so callers can check
    // it at once.
    MessagePopupController& OpenMessage(const Fill& fill)
    {
        Parameters& parameters = NavigationHelper::SpawnParam();
        fill(parameters);
        return Open<MessagePopupController>(Popup::MessagePopup, &parameters);
    }

    // Also works for a hidden button, since Part() looks the object up without asking whether it
    // is active.
    static float Width(MessagePopupController& popup, const char* name)
    {
        return Part<RectTransform>(popup, name).sizeDelta().x;
    }
};

TEST_F(MessagePopupTest, ButtonsTheirWidthsAndTheBackKeyFollowTheParameters)
{
    // The fills below capture this lambda by reference, so it has to stay in scope as long as
    // `cases`.
    const auto explain = [](Parameters& p) { p.Set(NavigationHelper::EXPLAIN_KEY, std::string("Body")); };
    const struct {
        const char* shape;
        Fill fill;
        bool cancel;
        bool other1;
        // True when neither the cancel nor the third button shows, which leaves OK alone with the
        // wider or narrower size meant for one button.
        bool single;
        // Without a cancel button the back key answers Ok, with one it answers Cancel, and
        // CLOSE_KEY overrides that with Close.
        DialogResult back;
    } cases[] = {
        {"explain only", explain, false, false, true, DialogResult::Ok},
        {"with cancel",
         [&](Parameters& p) { explain(p), p.Set(NavigationHelper::CANCEL_KEY, true); }, true, false, false,
         DialogResult::Cancel},
        {"cancel switched off",
         [&](Parameters& p) { explain(p), p.Set(NavigationHelper::CANCEL_KEY, false); }, false, false, true,
         DialogResult::Ok},
        {"with a third button",
         [&](Parameters& p) { explain(p), p.Set(MessagePopupController::OTHER1_KEY, std::string("Later")); }, false,
         true, false, DialogResult::Ok},
        {"with close and cancel",
         [&](Parameters& p) {
             // CLOSE_KEY adds no button: the expected buttons and widths equal those of "with
             // cancel", and the back answer alone differs.
             explain(p), p.Set(NavigationHelper::CANCEL_KEY, true), p.Set(MessagePopupController::CLOSE_KEY, true);
         },
         true, false, false, DialogResult::Close},
    };
    for (const auto& c : cases) {
        MessagePopupController& popup = OpenMessage(c.fill);
        EXPECT_TRUE(Shown(popup, "OkButton")) << c.shape;
        EXPECT_EQ(Shown(popup, "CancelButton"), c.cancel) << c.shape;
        EXPECT_EQ(Shown(popup, "Other1Button"), c.other1) << c.shape;
        EXPECT_FALSE(Shown(popup, "Title")) << c.shape;
        EXPECT_EQ(Part<Text>(popup, "ExplainLabel").text, "Body") << c.shape;
        const float width = c.single ? popup.singleButtonSize : popup.multiButtonSize;
        // The hidden buttons are measured too, as the popup gives all three the same width.
        for (const char* button : {"OkButton", "CancelButton", "Other1Button"}) {
            EXPECT_FLOAT_EQ(Width(popup, button), width) << c.shape << " " << button;
        }
        Back();
        EXPECT_TRUE(StackNames().empty()) << c.shape;
        // The value belongs to this case, because Open() reset it and the pop inside Back() filled
        // it again.
        EXPECT_EQ(result, c.back) << c.shape;
    }
}

TEST_F(MessagePopupTest, AnswersByItsButtons)
{
    const struct {
        const char* button;
        DialogResult answer;
    } cases[] = {
        {"OkButton", DialogResult::Ok}, {"CancelButton", DialogResult::Cancel}, {"Other1Button", DialogResult::Other1}};
    // Both optional buttons are asked for in each round, so that all three exist to be tapped; a
    // tap closes the popup, hence a new one per answer.
    for (const auto& c : cases) {
        MessagePopupController& popup = OpenMessage([](Parameters& p) {
            p.Set(NavigationHelper::TITLE_KEY, std::string("Title"));
            p.Set(NavigationHelper::EXPLAIN_KEY, std::string("Body"));
            p.Set(NavigationHelper::CANCEL_KEY, true);
            p.Set(MessagePopupController::OTHER1_KEY, std::string("Later"));
        });
        EXPECT_TRUE(Shown(popup, "Title"));
        EXPECT_EQ(Part<Text>(popup, "Title").text, "Title");
        EXPECT_EQ(Caption(popup, "Other1Button"), "Later");
        // No parameter sets this caption; the fixture's language, English, applies.
        EXPECT_EQ(Caption(popup, "OkButton"), "OK");
        Tap(popup, c.button);
        EXPECT_EQ(result, c.answer) << c.button;
        EXPECT_TRUE(StackNames().empty()) << c.button;
    }
}

TEST_F(MessagePopupTest, TheBackKeyCanBeTurnedOff)
{
    OpenMessage([](Parameters& p) {
        p.Set(NavigationHelper::EXPLAIN_KEY, std::string("Body"));
        p.Set(MessagePopupController::ACTIVE_BACK_KEY, false);
    });
    Back();
    EXPECT_EQ(StackNames(), std::vector<std::string>{"MessagePopup"});
    // The coroutine in OpenAsync is still waiting for the pop, so nothing has been stored.
    EXPECT_FALSE(result.has_value());
}

TEST_F(MessagePopupTest, TheAskAgainDialogAnswersOkThroughTheFacade)
{
    bool confirmed = false;
    // This bypasses Open(), so `result` stays unused and the callback's flag is the answer.
    // Settle() lets the push finish before the popup is looked up by name.
    NavigationHelper::WaitForHidePushAskAgainAsync("Quit?", "Really quit?", [&] { confirmed = true; }).Forget();
    Settle();
    auto* popup = nav->GetViewController<MessagePopupController>("MessagePopup");
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Shown(*popup, "CancelButton"));
    EXPECT_FLOAT_EQ(Width(*popup, "OkButton"), popup->multiButtonSize);
    Tap(*popup, "OkButton");
    EXPECT_TRUE(confirmed);
    EXPECT_TRUE(StackNames().empty());
}

TEST_F(MessagePopupTest, AMissingMessageIsLoggedAndLeftEmpty)
{
    LogCapture log;
    // The warning comes while the popup opens, so the level has to be raised before OpenMessage;
    // it drops to None right afterwards.
    Log::SetLevel(Log::LogLevel::Warning);
    MessagePopupController& popup = OpenMessage([](Parameters&) {});
    Log::SetLevel(Log::LogLevel::None);
    EXPECT_EQ(Part<Text>(popup, "ExplainLabel").text, "");
    bool warned = false;
    // Other lines may have been captured as well, so one line containing the text is enough,
    // wherever it stands.
    for (const auto& line : log.lines) {
        warned = warned || line.text.find("Did not find expected value 'explain' in dictionary!") != std::string::npos;
    }
    EXPECT_TRUE(warned);
}

} // namespace
} // namespace brindo::testing
