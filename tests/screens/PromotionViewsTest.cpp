// The promotion views against the development server's campaign list: the
// "more games" lists touched through the event system, the banner row and
// the promotional video.
#include "services/ServiceTest.h"

#include "platform/engine/GameObject.h"
#include "platform/render/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIFactory.h"
#include "promotion/CampaignCache.h"
#include "promotion/MainCrossPromotion.h"
#include "promotion/ScrollAppElement.h"
#include "promotion/ScrollCrossPromotion.h"
#include "promotion/ScrollCrossPromotionButton.h"
#include "promotion/ScrollCrossPromotionPanel.h"
#include "promotion/VideoCrossPromotion.h"
#include "platform/render/RenderTexture.h"
#include "platform/ui/RawImage.h"
#include "platform/video/VideoPlayer.h"

#include <filesystem>
#include <fstream>
#include "screens/PromotionLayouts.h"

using namespace brindo;

namespace {

// A template: Serve() puts the store games in place of STORE and a file name in place of VIDEO,
// and leaves {base} as it is. The skillz games are chosen for the list test: Light is new but has
// the lowest weight, and Gone names an icon that cannot be loaded.
const char* const CAMPAIGN = R"({
  "skillzApps": [
    {"name":"Light","bundleID":"com.dworla.skillz.light","weight":5,"isNew":true,"desc":"light one",
     "iconUrl":"{base}/dev/icons/com.dworla.skillz.light.png","iconChangeCount":1},
    {"name":"Heavy","bundleID":"com.dworla.skillz.heavy","weight":9,"desc":"heavy one",
     "iconUrl":"{base}/dev/icons/com.dworla.skillz.heavy.png","iconChangeCount":1},
    {"name":"Gone","bundleID":"com.dworla.skillz.gone","weight":7,"desc":"no icon",
     "iconUrl":"{base}/dev/icons/com.dworla.nothing.png","iconChangeCount":1}
  ],
  "storeApps": [STORE],
  "videoApps": [
    {"name":"Pip Rally","bundleID":"com.dworla.skillz.piprally","videoUrl":"{base}/dev/videos/VIDEO"}
  ],
  "mainApps": [
    {"name":"Banner","bundleID":"com.dworla.skillz.banner","weight":1,
     "iconUrl":"{base}/dev/icons/com.dworla.skillz.banner.png","iconChangeCount":1}
  ]
})";

// Builds the inside of the storeApps array, with commas between entries only, so a count of 0
// leaves a valid empty array. The weight equals the index, so a list sorted by weight comes out
// reversed: a count of 2 shows "Store 1" before "Store 0".
std::string StoreApps(int count)
{
    std::string apps;
    for (int i = 0; i < count; ++i) {
        const std::string id = "com.dworla.store.s" + std::to_string(i);
        apps += (i ? "," : "") + std::string(R"({"name":"Store )") + std::to_string(i) + R"(","bundleID":")" + id +
                R"(","weight":)" + std::to_string(i) + R"(,"iconUrl":"{base}/dev/icons/)" + id + R"(.png"})";
    }
    return apps;
}

// Each test serves a campaign list, builds one of the promotion views on the canvas and steps
// frames until the view has caught up. Loading and fading take many frames, so the tests wait on
// conditions with StepUntil instead of expecting a state right after building.
class PromotionViewsTest : public brindo::testing::ServiceTest {
protected:
    // On this screen the card of Lists(), placed at 540, 960, sits in the middle.
    PromotionViewsTest() { Screen::SetSize(1080, 1920); }
    // The flag is static, so a test that clears it would otherwise change the tabs of the tests
    // after it.
    ~PromotionViewsTest() override { ScrollCrossPromotion::ShowHeadToHeadTab = true; }

    // Serves the campaign list with this many store games (and a video game) and fetches it.
    ServerConnector& Serve(int storeGames, const std::string& video = "com.dworla.skillz.piprally.mp4",
                           const std::string& videoBytes = {})
    {
        // Both slots are five letters long, hence the 5. The search is case-sensitive, so
        // "storeApps" and "videoUrl" do not match, and VIDEO is looked up after the first
        // replacement has shifted the text.
        std::string campaign = CAMPAIGN;
        campaign.replace(campaign.find("STORE"), 5, StoreApps(storeGames));
        campaign.replace(campaign.find("VIDEO"), 5, video);
        ServerData documents;
        documents.campaign = campaign;
        const std::filesystem::path folder = WriteServerData(documents);
        // Without bytes no file is written, and the list just names a video that the server may or
        // may not have.
        if (!videoBytes.empty()) {
            std::filesystem::create_directories(folder / "videos");
            std::ofstream(folder / "videos" / video, std::ios::binary) << videoBytes;
        }
        server = StartServer({"--data-dir", folder.string()});
        // A second server in one test is asked by the same connector (it is a singleton).
        ServerConnector& connector =
            ServerConnector::HasInstance() ? ServerConnector::Instance() : MakeConnector(server->BaseUrl());
        // A connector left from an earlier call still points at the previous server, so the
        // address is set each time.
        connector.serverUrl = server->BaseUrl();
        // Lets videos play without a wait; a test that wants the wait has to raise this after
        // Serve() returns.
        connector.secondsForVideoPromoPlay = 0;
        Await(connector.WaitForPromotionData());
        EXPECT_TRUE(connector.IsUsable());
        return connector;
    }

    // Returns as soon as the routine is started, before the video has loaded or plays.
    VideoCrossPromotion& Video()
    {
        VideoCrossPromotion& video = PromotionLayouts::Video(canvas.transform());
        video.StartRoutine(video.Show());
        return video;
    }

    // Each call builds another card in the same place, and an earlier one stays on the canvas.
    ScrollCrossPromotion& Lists()
    {
        RectTransform& card = UIFactory::CreateRect("Card", canvas.transform(), {920, 1400});
        card.SetPosition({540, 960, 0});
        return PromotionLayouts::ScrollLists(card);
    }

    // The index is a tab constant and is not checked against the number of panels.
    static ScrollCrossPromotionPanel& Panel(ScrollCrossPromotion& lists, int index)
    {
        return *lists.scrollCpPanels[static_cast<std::size_t>(index)];
    }

    // Full alpha means the fade is over, and interactable that the panel takes touches. False
    // means the condition was not met before StepUntil gave up.
    bool Loaded(ScrollCrossPromotionPanel& panel)
    {
        return StepUntil([&] { return panel.canvasGroup->alpha == 1 && panel.canvasGroup->interactable; });
    }

    static std::vector<std::string> Titles(const ScrollCrossPromotionPanel& panel)
    {
        std::vector<std::string> titles;
        for (const ScrollAppElement* element : panel.Elements()) titles.push_back(element->App().name);
        return titles;
    }

    // Corners 0 and 2 lie diagonally opposite, so their average is the middle in world space.
    static Vector2 Centre(const Component& part)
    {
        const auto corners = part.gameObject().GetComponent<RectTransform>()->GetWorldCorners();
        return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    }

    // Press, each move and release get a frame of their own, so that the event system sees them
    // one after another. With 0 steps the loop is skipped, which makes a tap and avoids dividing
    // by zero; 400 units in 6 steps move about 67 per frame.
    void Touch(Vector2 from, Vector2 to, int steps)
    {
        engine.input().Press(0, from);
        Frames(1);
        for (int i = 1; i <= steps; ++i) {
            engine.input().Move(0, from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
            Frames(1);
        }
        engine.input().Release(0, to);
        Frames(1);
    }

    // Held here so that the server keeps running until the test ends, resets it or serves again.
    std::unique_ptr<devserver::DevServerProcess> server;
    EventSystem events;
    GameObject& canvas = UIFactory::CreateCanvas("Canvas");
};

} // namespace

TEST_F(PromotionViewsTest, TheHeadToHeadTabListsNewGamesFirstThenByWeightWithIconsWhereTheyCame)
{
    Serve(2);
    ScrollCrossPromotion& lists = Lists();
    ScrollCrossPromotionPanel& panel = Panel(lists, ScrollCrossPromotion::HEAD_TO_HEAD_TAB);
    ASSERT_TRUE(Loaded(panel));
    EXPECT_EQ(lists.SelectedTab(), ScrollCrossPromotion::HEAD_TO_HEAD_TAB);
    // Light leads with weight 5 because it is new; the rest follow by weight, Heavy with 9 and
    // Gone with 7.
    EXPECT_EQ(Titles(panel), (std::vector<std::string>{"Light", "Heavy", "Gone"}));
    EXPECT_TRUE(panel.newObject->activeInHierarchy());
    EXPECT_TRUE(panel.bestObject->activeInHierarchy());
    EXPECT_EQ(panel.moreLayout->preferredHeight, ScrollCrossPromotionPanel::SEPARATOR_AFTER_NEW);
    // The separator sits between the new game and the others.
    EXPECT_EQ(panel.moreTransform->GetSiblingIndex(), panel.Elements()[1]->transform().GetSiblingIndex() - 1);
    EXPECT_TRUE(panel.Elements()[0]->HasIcon());
    // A failed icon neither drops the game from the list nor keeps the panel from finishing its
    // loading.
    EXPECT_FALSE(panel.Elements()[2]->HasIcon());
    EXPECT_EQ(panel.Elements()[2]->descText->text, "no icon");
    EXPECT_FALSE(Panel(lists, ScrollCrossPromotion::STORE_TAB).gameObject().activeSelf());
}

TEST_F(PromotionViewsTest, TappingTheStoreTabShowsItsListAndWithoutHeadToHeadOnlyTheStoreTabShows)
{
    Serve(2);
    ScrollCrossPromotion& lists = Lists();
    ASSERT_TRUE(Loaded(Panel(lists, 0)));
    // Equal start and end with no steps make this a tap on the second toggle, the store tab.
    Touch(Centre(*lists.toggles[1]), Centre(*lists.toggles[1]), 0);
    ScrollCrossPromotionPanel& store = Panel(lists, ScrollCrossPromotion::STORE_TAB);
    ASSERT_TRUE(Loaded(store));
    EXPECT_EQ(lists.SelectedTab(), ScrollCrossPromotion::STORE_TAB);
    EXPECT_FALSE(Panel(lists, 0).gameObject().activeSelf());
    EXPECT_EQ(Titles(store), (std::vector<std::string>{"Store 1", "Store 0"}));
    // No new games: the separator is the short one at the top.
    EXPECT_FALSE(store.newObject->activeSelf());
    EXPECT_EQ(store.moreLayout->preferredHeight, ScrollCrossPromotionPanel::SEPARATOR_ALONE);

    // Changed before the second set of lists is built, which then opens on the store tab by
    // itself.
    ScrollCrossPromotion::ShowHeadToHeadTab = false;
    ScrollCrossPromotion& storeOnly = Lists();
    ASSERT_TRUE(Loaded(Panel(storeOnly, ScrollCrossPromotion::STORE_TAB)));
    EXPECT_FALSE(storeOnly.toggles[0]->gameObject().activeSelf());
    EXPECT_EQ(storeOnly.SelectedTab(), ScrollCrossPromotion::STORE_TAB);
}

TEST_F(PromotionViewsTest, PullingALongListPastItsBottomAddsThePlaceholderPairOnce)
{
    // Twelve games are meant to overfill the view, so that there is a bottom to scroll to and pull
    // past.
    Serve(12);
    ScrollCrossPromotion::ShowHeadToHeadTab = false;
    ScrollCrossPromotion& lists = Lists();
    ScrollCrossPromotionPanel& store = Panel(lists, ScrollCrossPromotion::STORE_TAB);
    ASSERT_TRUE(Loaded(store));
    ASSERT_EQ(store.Elements().size(), 12u);
    // 0 is the bottom of the list and 1 the top.
    store.scrollRect->SetVerticalNormalizedPosition(0);
    Frames(2);
    const Vector2 middle = Centre(*store.scrollRect);
    // The finger moves up, which drags the content past its end. The second pull shows that the
    // pair is added once: 12 games become 14, not 16.
    for (int pull = 0; pull < 2; ++pull) Touch(middle, middle + Vector2{0, 400}, 6);
    // Gives the lists time to react, so that a wrongly added second pair would show in the count.
    Frames(40);
    ASSERT_EQ(store.Elements().size(), 14u);
    EXPECT_EQ(store.Elements()[12]->App().name, ScrollCrossPromotionPanel::PlaceholderApps()[0].name);
    EXPECT_EQ(store.Elements()[13]->descText->text, "게임 설명");
    EXPECT_TRUE(StepUntil([&] { return store.Elements()[13]->isLoaded; }));
}

TEST_F(PromotionViewsTest, TheBannerRowShowsItsGamesAndHidesTheButtonsLeftOver)
{
    Serve(1);
    MainCrossPromotion& row = PromotionLayouts::BannerRow(canvas.transform(), 100);
    // The campaign has a single main game, so the first button gets it and the second is left
    // over.
    ASSERT_TRUE(StepUntil([&] { return row.promotionAppButtons[0]->HasIcon(); }));
    EXPECT_TRUE(row.rootObj->activeSelf());
    EXPECT_EQ(row.promotionAppButtons[0]->appNameLabel->text, "Banner");
    EXPECT_FALSE(row.promotionAppButtons[1]->gameObject().activeSelf());
}

TEST_F(PromotionViewsTest, TheVideoFadesInAndItsFramesChange)
{
    Serve(1);
    VideoCrossPromotion& video = Video();
    ASSERT_TRUE(StepUntil([&] { return video.videoPlayer->isPlaying(); }));
    EXPECT_EQ(video.State(), PromotionState::ResponsePromotionData);
    EXPECT_EQ(video.canvasGroup->alpha, 1);
    EXPECT_EQ(video.titleText->text, "Pip Rally");
    EXPECT_EQ(video.videoImage->color, Color::White());
    RenderTexture& target = *video.videoImage->texture;
    EXPECT_EQ(target.width(), 191);
    EXPECT_EQ(target.height(), 255);
    // Playing alone does not prove that pictures arrive, so one pixel is remembered and has to
    // take another value as later frames are drawn.
    const auto first = target.Pixel(20, 240);
    EXPECT_TRUE(StepUntil([&] { return target.Pixel(20, 240) != first; }));
    // The downloaded video is kept in the cache under the game's name.
    EXPECT_TRUE(std::filesystem::exists(CampaignCache::VideoPath("Pip Rally")));

    video.Stop();
    // No frame runs in between, so Stop() has to hide the view at once instead of fading it out.
    EXPECT_EQ(video.canvasGroup->alpha, 0);
    EXPECT_FALSE(video.videoPlayer->isPlaying());
}

TEST_F(PromotionViewsTest, AVideoThatIsMissingOrCutShortLeavesTheViewHidden)
{
    Serve(1, "com.dworla.skillz.missing.mp4");
    VideoCrossPromotion& missing = Video();
    // The count covers the log of the whole test, which is why the second view below waits for 2.
    ASSERT_TRUE(StepUntil([&] { return CountLines("no promotion video") == 1; }));
    EXPECT_FALSE(missing.rootObj->activeSelf());
    server.reset();

    std::ifstream whole(std::string(BRINDO_TEST_VIDEO), std::ios::binary);
    // The parentheses around the first iterator keep this from being read as a function
    // declaration; the empty braces make the end iterator.
    const std::string bytes((std::istreambuf_iterator<char>(whole)), {});
    // The first third of a real video: the download succeeds, but the file is incomplete.
    Serve(1, "cut.mp4", bytes.substr(0, bytes.size() / 3));
    VideoCrossPromotion& cut = Video();
    ASSERT_TRUE(StepUntil([&] { return CountLines("no promotion video") == 2; }));
    EXPECT_FALSE(cut.rootObj->activeSelf());
    EXPECT_EQ(cut.canvasGroup->alpha, 0);
}

TEST_F(PromotionViewsTest, TheVideoWaitsUntilTheAppHasRunLongEnough)
{
    ServerConnector& connector = Serve(1);
    // Set after Serve(), which writes 0, and before Video() starts the routine that reads it.
    connector.secondsForVideoPromoPlay = 100000;
    VideoCrossPromotion& video = Video();
    ASSERT_TRUE(StepUntil([&] { return CountLines(VideoCrossPromotion::NOT_PLAYED_LONG_ENOUGH) == 1; }));
    // The log line shows that the routine reached the wait; these frames show that it stays there.
    Frames(30);
    EXPECT_FALSE(video.videoPlayer->isPlaying());
    EXPECT_EQ(video.canvasGroup->alpha, 0);
    // Show() is not called again, so the waiting routine has to notice the lower limit itself.
    connector.secondsForVideoPromoPlay = 0;
    EXPECT_TRUE(StepUntil([&] { return video.videoPlayer->isPlaying(); }));
}

TEST_F(PromotionViewsTest, TheListsButtonBecomesUsableOnceTheCampaignListHasGamesToList)
{
    Button& button = UIFactory::CreateButton("MoreGames", canvas.transform(), "More");
    button.gameObject().AddComponent<ScrollCrossPromotionButton>();
    // No campaign list has been served yet, so the button has to be both unusable and invisible.
    Frames(2);
    EXPECT_FALSE(button.interactable);
    EXPECT_FALSE(button.targetGraphic->enabled());
    // The data arrives after the button was built, and nothing here tells the button; it has to
    // find out by itself.
    Serve(1);
    ASSERT_TRUE(StepUntil([&] { return button.interactable; }));
    EXPECT_TRUE(button.targetGraphic->enabled());
}
