#include "ServiceTest.h"

#include "platform/device/Application.h"
#include "platform/prefs/PlayerPrefs.h"
#include "services/AppReviewPanel.h"
#include "services/RequireUpdatePanel.h"
#include "services/StoreReview.h"
#include "toolkit/Log.h"

#include <map>

using namespace brindo;
using brindo::testing::LogCapture;
using brindo::testing::TemporaryFolder;

namespace {

// Panel layouts that keep their texts and buttons as plain values.
class TextUpdateView final : public IRequireUpdatePanelView {
public:
    void SetMainText(const std::string& text) override { mainText = text; }
    void SetSubText(const std::string& text) override { subText = text; }
    void SetButtonText(Button button, const std::string& text) override { captions[button] = text; }
    void SetButtonVisible(Button button, bool visible) override { shown[button] = visible; }
    void AddButtonClick(Button button, std::function<void()> action) override
    {
        clicks[button].push_back(std::move(action));
    }
    void Click(Button button)
    {
        for (auto& action : clicks[button]) action();
    }

    std::string mainText, subText;
    std::map<Button, std::string> captions;
    std::map<Button, bool> shown;
    std::map<Button, std::vector<std::function<void()>>> clicks;
};

class TextReviewView final : public IAppReviewPanelView {
public:
    explicit TextReviewView(int stars) : lit(static_cast<std::size_t>(stars), false), starClicks(lit.size()) {}

    void SetText(Text part, const std::string& text) override { texts[part] = text; }
    [[nodiscard]] int StarCount() const override { return static_cast<int>(lit.size()); }
    void SetStarLit(int index, bool on) override { lit[static_cast<std::size_t>(index)] = on; }
    void SetButtonVisible(Button button, bool visible) override { shown[button] = visible; }
    void OnStarClick(int index, std::function<void()> action) override
    {
        starClicks[static_cast<std::size_t>(index)] = std::move(action);
    }
    void OnButtonClick(Button button, std::function<void()> action) override { clicks[button] = std::move(action); }

    std::map<Text, std::string> texts;
    std::vector<bool> lit;
    std::vector<std::function<void()>> starClicks;
    std::map<Button, bool> shown;
    std::map<Button, std::function<void()>> clicks;
};

using UpdateButton = IRequireUpdatePanelView::Button;
using ReviewButton = IAppReviewPanelView::Button;

} // namespace

TEST(RequireUpdatePanelTest, ShowsTheButtonsOfTheVersionState)
{
    TextUpdateView view;
    RequireUpdatePanel panel(view);
    std::vector<std::string> clicked;
    panel.SetButtonString("Update", "Later");
    EXPECT_EQ(view.captions, (std::map<UpdateButton, std::string>{
                                 {UpdateButton::Update, "Update"}, {UpdateButton::OnlyUpdate, "Update"},
                                 {UpdateButton::Close, "Later"}}));

    panel.SetUpdatePanel(VersionState::RequireUpdate, "New version", "Update now?",
                         [&] { clicked.push_back("update"); }, [&] { clicked.push_back("close"); });
    EXPECT_EQ(view.mainText, "New version");
    EXPECT_EQ(view.shown, (std::map<UpdateButton, bool>{{UpdateButton::Update, true},
                                                        {UpdateButton::OnlyUpdate, false},
                                                        {UpdateButton::Close, true}}));

    panel.SetUpdatePanel(VersionState::RequireForceUpdate, "Update required", "", [&] { clicked.push_back("forced"); },
                         [&] { clicked.push_back("never"); });
    EXPECT_EQ(view.shown, (std::map<UpdateButton, bool>{{UpdateButton::Update, false},
                                                        {UpdateButton::OnlyUpdate, true},
                                                        {UpdateButton::Close, false}}));
    view.Click(UpdateButton::Update);
    view.Click(UpdateButton::OnlyUpdate);
    view.Click(UpdateButton::Close);
    EXPECT_EQ(clicked, (std::vector<std::string>{"update", "forced", "close"}));
}

TEST(RequireUpdatePanelTest, OtherStatesChangeNothing)
{
    Log::SetLevel(Log::LogLevel::Verbose);
    LogCapture log;
    TextUpdateView view;
    RequireUpdatePanel panel(view);
    panel.SetUpdatePanel(VersionState::Equal, "main", "sub", [] {}, [] {});
    EXPECT_TRUE(view.mainText.empty());
    EXPECT_TRUE(view.clicks.empty());
    EXPECT_EQ(log.Count("[W] [RequireUpdatePanel] VersionState is not correct: Equal"), 1);
    Log::SetLevel(Log::LogLevel::None);
}

TEST(AppReviewPanelTest, FourStarsOrMoreOfferTheStore)
{
    TemporaryFolder folder;
    Application::SetDataDirectory(folder.path().string());
    PlayerPrefs::Load();
    const brindo::testing::OpenedAddresses browser;

    TextReviewView view(5);
    AppReviewPanel panel(view);
    int closed = 0;
    panel.SetReviewPanel([&] { ++closed; });
    panel.SetPanelString("Enjoying Brindo?", "Rate us", "Close", "Submit");
    EXPECT_EQ(view.texts[IAppReviewPanelView::Text::OnlyClose], "Close");
    EXPECT_EQ(view.shown, (std::map<ReviewButton, bool>{{ReviewButton::Close, false},
                                                        {ReviewButton::OnlyClose, true},
                                                        {ReviewButton::Submit, false}}));

    view.starClicks[2]();
    EXPECT_EQ(view.lit, (std::vector<bool>{true, true, true, false, false}));
    EXPECT_TRUE(view.shown[ReviewButton::OnlyClose]);
    EXPECT_FALSE(view.shown[ReviewButton::Submit]);
    view.starClicks[3]();
    EXPECT_EQ(view.lit, (std::vector<bool>{true, true, true, true, false}));
    EXPECT_TRUE(view.shown[ReviewButton::Submit]);
    EXPECT_TRUE(view.shown[ReviewButton::Close]);
    EXPECT_FALSE(view.shown[ReviewButton::OnlyClose]);

    view.clicks[ReviewButton::Submit]();
    EXPECT_EQ(PlayerPrefs::GetInt(AppReviewPanel::SubmitCheckPrefsName), 2);
    view.clicks[ReviewButton::OnlyClose]();
    EXPECT_EQ(PlayerPrefs::GetInt(AppReviewPanel::SubmitCheckPrefsName, -1), 0);
    EXPECT_EQ(closed, 2);
    EXPECT_EQ(browser.Wait(1), std::vector<std::string>{"market://details?id=com.dworla.skillz.brindo"});
}

TEST(StoreReviewTest, TheDesktopHasNoReviewDialogAndSaysSo)
{
    Log::SetLevel(Log::LogLevel::Verbose);
    LogCapture log;
    StoreReview::Request();
    EXPECT_EQ(log.Count("[I] [StoreReview] in-app review requested; this platform has no store review dialog"), 1);
    Log::SetLevel(Log::LogLevel::None);
}
