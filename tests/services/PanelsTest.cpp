/*
 * Builds the update and review panels from real interface objects, taps them at screen positions
 * and checks which buttons show and which actions run. Taps find their target by coordinates, so
 * the points given to MakeButton and to Tap have to agree. The fixture points the application data
 * at a temporary folder and loads the preferences from there, which lets the review test read
 * saved answers back from a file of its own. The panels get their texts and buttons from the test,
 * and these must be assigned before the panel is set up.
 */
#include "ServiceTest.h"
#include "platform/ui/UiFixture.h"

#include "platform/device/Application.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/AppReviewPanel.h"
#include "services/RequireUpdatePanel.h"
#include "services/StoreReview.h"
#include "toolkit/Log.h"

using namespace brindo;
using brindo::testing::LogCapture;
using brindo::testing::OpenedAddresses;
using brindo::testing::TemporaryFolder;

namespace {

class PanelTest : public brindo::testing::UiTest {
protected:
    PanelTest()
    {
        Log::SetLevel(Log::LogLevel::Verbose);
        // The directory has to be set before the load. In the other order the preferences would
        // come from whichever folder was in use before.
        Application::SetDataDirectory(folder.path().string());
        PlayerPrefs::Load();
    }
    ~PanelTest() override { Log::SetLevel(Log::LogLevel::None); }

    // A button with its caption, centred at a point of the screen.
    Button& MakeButton(const std::string& name, Vector2 at)
    {
        Button& button = UIFactory::CreateButton(name, canvas.transform(), "");
        // A button at x = 300 spans 220 to 380. The update buttons at 300, 540 and 780 leave gaps
        // of 80, and the stars, 200 apart, leave 40, so a tap at a centre meets one button.
        button.rectTransform().SetSizeDelta({160, 120});
        button.rectTransform().SetPosition(Vector3(at));
        return button;
    }
    static Handle<Text> CaptionOf(Button& button)
    {
        // Relies on CreateButton naming the caption's object "Text"; a new name there breaks this
        // lookup.
        return button.transform().Find("Text")->gameObject().GetComponent<Text>();
    }
    Handle<Text> MakeText(const std::string& name) { return UIFactory::CreateText(name, canvas.transform(), ""); }

    RequireUpdatePanel& MakeUpdatePanel()
    {
        auto& panel = GameObject::Create("RequireUpdatePanel", &canvas.transform()).AddComponent<RequireUpdatePanel>();
        panel.mainText = MakeText("Main");
        panel.subText = MakeText("Sub");
        Button& update = MakeButton("Update", {300, 1000});
        Button& onlyUpdate = MakeButton("OnlyUpdate", {540, 1000});
        Button& close = MakeButton("Close", {780, 1000});
        panel.updateButton = update;
        panel.updateButtonText = CaptionOf(update);
        panel.onlyUpdateButton = onlyUpdate;
        panel.onlyUpdateButtonText = CaptionOf(onlyUpdate);
        panel.closeButton = close;
        panel.closeButtonText = CaptionOf(close);
        return panel;
    }

    // Members are built before the constructor body runs, so the folder exists when its path is
    // read there.
    TemporaryFolder folder;
    LogCapture log;
};

// Gives one flag for each button, in the order of the arguments. It reads the object's own active
// flag, not that of its parents.
std::vector<bool> Shown(std::initializer_list<Handle<Button>> buttons)
{
    std::vector<bool> shown;
    for (const Handle<Button>& button : buttons) shown.push_back(button->gameObject().activeSelf());
    return shown;
}

} // namespace

TEST_F(PanelTest, TheUpdatePanelShowsTheButtonsOfTheVersionState)
{
    RequireUpdatePanel& panel = MakeUpdatePanel();
    // One list gathers the clicks of all three set-ups, so it also shows the order in which the
    // actions ran.
    std::vector<std::string> clicked;
    panel.SetButtonString("Update", "Later");
    // The first string labels the single button of the forced state as well, not just the one
    // beside the close button.
    EXPECT_EQ(panel.onlyUpdateButtonText->text, "Update");
    EXPECT_EQ(panel.closeButtonText->text, "Later");

    panel.SetUpdatePanel(VersionState::RequireUpdate, "New version", "Update now?",
                         [&] { clicked.push_back("update"); }, [&] { clicked.push_back("close"); });
    EXPECT_EQ(panel.mainText->text, "New version");
    EXPECT_EQ(Shown({panel.updateButton, panel.onlyUpdateButton, panel.closeButton}),
              (std::vector<bool>{true, false, true}));
    Tap({780, 1000});
    EXPECT_EQ(clicked, std::vector<std::string>{"close"});

    // Set up again as forced: the update button keeps its earlier action too.
    panel.SetUpdatePanel(VersionState::RequireForceUpdate, "Update required", "", [&] { clicked.push_back("forced"); },
                         [&] { clicked.push_back("never"); });
    // A forced update leaves the middle button alone on the screen, so the action that would add
    // "never" cannot be reached by a tap.
    EXPECT_EQ(Shown({panel.updateButton, panel.onlyUpdateButton, panel.closeButton}),
              (std::vector<bool>{false, true, false}));
    Tap({540, 1000});
    // Back to the two-button layout. The tap at 300 runs the "update" action of the first set-up
    // and then "update again". The "forced" action does not run, since it was attached to the
    // other button.
    panel.SetRequireUpdatePanel("Again", "", [&] { clicked.push_back("update again"); }, {});
    Tap({300, 1000});
    EXPECT_EQ(clicked, (std::vector<std::string>{"close", "forced", "update", "update again"}));
}

TEST_F(PanelTest, OtherStatesChangeNothing)
{
    RequireUpdatePanel& panel = MakeUpdatePanel();
    panel.SetUpdatePanel(VersionState::Equal, "main", "sub", [] {}, [] {});
    // The panel is left as it was built: no text is written and no listener is added, and a
    // warning names the state.
    EXPECT_EQ(panel.mainText->text, "");
    EXPECT_EQ(panel.updateButton->onClick.listenerCount(), 0);
    EXPECT_EQ(log.Count("[W] [RequireUpdatePanel] VersionState is not correct: Equal"), 1);
}

TEST_F(PanelTest, FourStarsOrMoreOfferTheStore)
{
    // Created before the first tap, so that the address opened by submitting is collected.
    const OpenedAddresses browser;
    auto& panel = GameObject::Create("AppReviewPanel", &canvas.transform()).AddComponent<AppReviewPanel>();
    for (int i = 0; i < 5; ++i) {
        // The stars stand at x = 140, 340, 540, 740 and 940, so index 2 is the one tapped at 540
        // and index 3 the one at 740.
        Button& star = MakeButton("Star" + std::to_string(i), {140.0f + 200.0f * static_cast<float>(i), 800});
        panel.starButton.push_back(star);
        panel.starOnImgs.push_back(UIFactory::CreateImage("On" + std::to_string(i), star.transform()));
    }
    Button& close = MakeButton("Close", {300, 1200});
    Button& submit = MakeButton("Submit", {780, 1200});
    panel.closeButton = close;
    panel.closeButtonText = CaptionOf(close);
    panel.submitButton = submit;
    panel.onlyCloseButton = MakeButton("OnlyClose", {540, 1400});
    int closed = 0;
    panel.SetReviewPanel([&] { ++closed; });
    // The test assigns a text object for the close caption alone, so the call also has to cope
    // with strings that have nowhere to go.
    panel.SetPanelString("Enjoying Brindo?", "Rate us", "Close", "Submit");
    EXPECT_EQ(panel.closeButtonText->text, "Close");
    Frames(1);
    EXPECT_EQ(Shown({panel.closeButton, panel.onlyCloseButton, panel.submitButton}),
              (std::vector<bool>{false, true, false}));

    const auto lit = [&] {
        std::vector<bool> on;
        for (const Handle<Image>& star : panel.starOnImgs) on.push_back(star->gameObject().activeSelf());
        return on;
    };
    // Choosing a star lights it and those before it. Three is still below the limit, so the
    // buttons stay as they were before a choice.
    Tap({540, 800}); // the third star
    EXPECT_EQ(lit(), (std::vector<bool>{true, true, true, false, false}));
    EXPECT_EQ(Shown({panel.closeButton, panel.onlyCloseButton, panel.submitButton}),
              (std::vector<bool>{false, true, false}));
    Tap({740, 800}); // the fourth
    EXPECT_EQ(lit(), (std::vector<bool>{true, true, true, true, false}));
    EXPECT_EQ(Shown({panel.closeButton, panel.onlyCloseButton, panel.submitButton}),
              (std::vector<bool>{true, false, true}));

    // Each answer is on disk at once: reloading the file reads it back.
    Tap({780, 1200});
    PlayerPrefs::Load();
    // Submitting stores 2, and closing stores 0 further down.
    EXPECT_EQ(PlayerPrefs::GetInt(AppReviewPanel::SubmitCheckPrefsName), 2);
    Tap({300, 1200});
    PlayerPrefs::Load();
    // The default of -1 tells a stored 0 from a missing entry.
    EXPECT_EQ(PlayerPrefs::GetInt(AppReviewPanel::SubmitCheckPrefsName, -1), 0);
    // Both answers run the callback, the submit tap and the close tap once each.
    EXPECT_EQ(closed, 2);
    // Two answers lead to one address: submitting opens the store page, closing opens nothing.
    EXPECT_EQ(browser.Wait(1), std::vector<std::string>{"market://details?id=com.dworla.skillz.brindo"});
}

TEST_F(PanelTest, TheDesktopHasNoStoreReviewDialogAndSaysSo)
{
    // The log line is the sign by which this test knows that the request was handled.
    StoreReview::Request();
    EXPECT_EQ(log.Count("[I] [StoreReview] in-app review requested; this platform has no store review dialog"), 1);
}
