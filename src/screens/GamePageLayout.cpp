/*
 * Builds the game page's object tree and gives the controller pointers to the parts it drives. The
 * helpers each make one part and return it or store it in the page. Later siblings are drawn over
 * earlier ones, so the order of calls in Build is also the drawing order. The status bar comes
 * first, because the score sheet needs its score label. A roll button found in the scene decides
 * the mode: with it the sheet and the keys are added, without it the turn panel is hidden. The
 * root stays inactive until the parts are wired.
 */
#include "screens/GamePageLayout.h"

#include "apphelpers/Palette.h"
#include "game/dice/DiceKeyboardController.h"
#include "game/dice/FinalDiceController.h"
#include "game/dice/RollButtonController.h"
#include "game/dice/ScoreSheet.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Sprites.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "screens/GamePageController.h"
#include "screens/PopupParts.h"
#include "screens/StatusBarController.h"
#include "util/CanvasSafeArea.h"

#include <functional>
#include <string>

namespace brindo {
namespace {

constexpr float MARGIN = 24;
constexpr float PANEL_TOP = 26;
constexpr float PANEL_HEIGHT = 150;
constexpr float SCORE_PANEL_WIDTH = 380;
constexpr float CLOCK_PANEL_WIDTH = 300;
constexpr float TURN_PANEL_WIDTH = 200;
constexpr float PANEL_GAP = 16;
constexpr Vector2 PAUSE_BUTTON_SIZE{132, 136};
// The three sizes nest: the 900 by 52 fill leaves 10 units of frame on each side, and the 960 by
// 112 warning shows 20 units all round the 920 by 72 frame. Changing one means checking the other
// two.
constexpr Vector2 TIME_FRAME_SIZE{920, 72};
constexpr Vector2 TIME_FILL_SIZE{900, 52};
constexpr Vector2 TIME_WARNING_SIZE{960, 112};
constexpr float TIME_BAR_CENTRE = 230;
constexpr Vector2 OVERLAY_SIZE{1080, 360};
constexpr Vector2 OVERLAY_WORD_SIZE{720, 160};
constexpr float OVERLAY_WORD_RAISE = 10;
constexpr int OVERLAY_FONT = 112;
// Overlays are built at this scale and grow to 1; rewinding the tween brings them back to it.
constexpr float OVERLAY_START_SCALE = 0.6f;
constexpr Vector2 BANNER_SIZE{900, 140};
constexpr float BANNER_RAISE = 40;
constexpr Vector2 CHEAT_BUTTON_SIZE{300, 100};

// A label that shrinks to fit its box; an empty term leaves the text to the code.
Text& Label(Transform& parent, const std::string& name, const std::string& term, int fontSize, Color color)
{
    Text& text = PopupParts::Label(parent, name, term, fontSize, color);
    text.alignment = TextAnchor::MiddleCenter;
    return text;
}

// A dark plate with a small caption over its value; returns the value's label.
Text& Panel(RectTransform& bar, const std::string& name, const std::string& captionTerm, float left, float width)
{
    Image& plate = UIFactory::CreateImage(name, bar, Sprites::Load("UI/score_panel"));
    plate.type = ImageType::Sliced;
    // The plate only shows a value, so it does not catch taps.
    plate.raycastTarget = false;
    plate.rectTransform().Place({0, 1}, {width, PANEL_HEIGHT}, {left, -PANEL_TOP});
    Text& caption = Label(plate.transform(), name + "Caption", captionTerm, 30, Palette::SAND);
    caption.rectTransform().Place({0.5f, 1}, {width - 40, 44}, {0, -12});
    // The empty term leaves this text to the status bar's code. The label is a direct child of the
    // plate, and HideTurnPanel relies on that to find the plate.
    Text& value = Label(plate.transform(), name + "Value", "", 64, Palette::IVORY);
    value.fontStyle = FontStyle::Bold;
    value.rectTransform().Place({0.5f, 0}, {width - 40, 90}, {0, 14});
    return value;
}

// Stacks warning, frame and fill in that order, so the warning shows only as a rim around the
// frame. The status bar gets the fill and the warning object to drive.
GameObject& TimeBar(RectTransform& bar, StatusBarController& status)
{
    RectTransform& area = UIFactory::CreateRect("TimeBar", bar);
    // The centre lies 230 below the bar's top; taking off half the warning's height of 112 gives
    // an offset of -174.
    area.Place({0.5f, 1}, TIME_WARNING_SIZE, {0, -(TIME_BAR_CENTRE - TIME_WARNING_SIZE.y / 2)});
    Image& warning = UIFactory::CreateImage("TimeBarWarning", area, Sprites::Load("UI/timebar_warning"));
    warning.type = ImageType::Sliced;
    warning.raycastTarget = false;
    warning.rectTransform().Stretch();
    Image& frame = UIFactory::CreateImage("TimeBarFrame", area, Sprites::Load("UI/timebar_frame"));
    frame.type = ImageType::Sliced;
    frame.raycastTarget = false;
    frame.rectTransform().Place({0.5f, 0.5f}, TIME_FRAME_SIZE);
    Image& fill = UIFactory::CreateImage("TimeBarFill", frame.transform(), Sprites::Load("UI/timebar_fill"));
    // A filled image is cut off by its fill amount, not resized. With its origin at the left, the
    // bar shrinks from the right as the amount falls.
    fill.type = ImageType::Filled;
    fill.fillMethod = FillMethod::Horizontal;
    fill.fillOrigin = static_cast<int>(OriginHorizontal::Left);
    fill.raycastTarget = false;
    fill.rectTransform().Place({0.5f, 0.5f}, TIME_FILL_SIZE);
    status.imageTimeBar = &fill;
    status.imageTimeBarWarningObj = &warning.gameObject();
    // Hidden only after the status bar has its pointer, through which the warning can be shown
    // later.
    warning.gameObject().SetActive(false);
    return area.gameObject();
}

// The "+N" flash at the clock plate's lower right corner, over the time bar.
Text& AddTimeFlash(RectTransform& bar, float clockRight)
{
    Text& flash = Label(bar, "AddTimeText", "", 52, Palette::CORAL);
    flash.alignment = TextAnchor::MiddleRight;
    flash.fontStyle = FontStyle::Bold;
    // With the clock's right edge at 720, the 200 wide box starts at 520, and right alignment ends
    // the text at that edge. The top offset is 26 + 150 - 20 = 156, so the flash begins 20 units
    // above the plate's lower edge.
    flash.rectTransform().Place({0, 1}, {200, 64}, {clockRight - 200, -(PANEL_TOP + PANEL_HEIGHT - 20)});
    auto& fade = flash.gameObject().AddComponent<TweenAnimation>();
    fade.animationType = TweenAnimationType::Fade;
    fade.endValueFloat = 0;
    fade.duration = 1.2f;
    fade.easeType = Ease::InQuad;
    // Does not start by itself, because the label is empty until time is added.
    fade.autoPlay = false;
    return flash;
}

StatusBarController& StatusBar(RectTransform& area)
{
    RectTransform& bar = UIFactory::CreateRect("StatusBar", area);
    bar.Place({0.5f, 1}, {1080, GamePageLayout::STATUS_BAR_HEIGHT});
    auto& status = bar.gameObject().AddComponent<StatusBarController>();
    // A running left edge places the panels: score at 24, clock at 24 + 380 + 16 = 420, turn at
    // 420 + 300 + 16 = 736. A changed width moves the panels after it.
    float left = MARGIN;
    status.scoreText = &Panel(bar, "ScorePanel", "GAME/SCORE", left, SCORE_PANEL_WIDTH);
    left += SCORE_PANEL_WIDTH + PANEL_GAP;
    status.timeText = &Panel(bar, "ClockPanel", "GAME/TIME", left, CLOCK_PANEL_WIDTH);
    // Kept before left moves on to the turn panel, because the flash is placed against the clock's
    // right edge of 720.
    const float clockRight = left + CLOCK_PANEL_WIDTH;
    left += CLOCK_PANEL_WIDTH + PANEL_GAP;
    status.textTurn = &Panel(bar, "TurnPanel", "GAME/TURN", left, TURN_PANEL_WIDTH);
    Image& pause = UIFactory::CreateImage("PauseButton", bar, Sprites::Load("UI/btn_round_teal"));
    pause.rectTransform().Place({1, 1}, PAUSE_BUTTON_SIZE, {-MARGIN, -(PANEL_TOP + 6)});
    Image& icon = UIFactory::CreateImage("Icon", pause.transform(), Sprites::Load("UI/icon_pause"));
    // The icon covers part of the button, so it lets taps through to the picture below it.
    icon.raycastTarget = false;
    icon.rectTransform().Place({0.5f, 0.5f}, {84, 84}, {0, 3});
    // GamePageController also tests whether this button can be reached to tell if something covers
    // the page, so it matters to the keys as well as to pausing.
    status.pauseButton = &pause.gameObject().AddComponent<Button>();
    TimeBar(bar, status);
    // Made after the time bar, so the flash is drawn over it.
    status.addTimeText = &AddTimeFlash(bar, clockRight);
    return status;
}

// An overlay: a band with its word, grown in by its tween animation.
TweenAnimation& Overlay(RectTransform& area, const std::string& name, const char* sprite, const std::string& term,
                        float duration)
{
    Image& band = UIFactory::CreateImage(name, area, Sprites::Load(sprite));
    // An overlay lies across the middle of the page but must not block taps on what is under it.
    band.raycastTarget = false;
    band.rectTransform().Place({0.5f, 0.5f}, OVERLAY_SIZE);
    Text& word = Label(band.transform(), "Word", term, OVERLAY_FONT, Palette::IVORY);
    word.fontStyle = FontStyle::Bold;
    word.rectTransform().Place({0.5f, 0.5f}, OVERLAY_WORD_SIZE, {0, OVERLAY_WORD_RAISE});
    band.transform().SetLocalScale({OVERLAY_START_SCALE, OVERLAY_START_SCALE, 1});
    auto& grow = band.gameObject().AddComponent<TweenAnimation>();
    grow.animationType = TweenAnimationType::Scale;
    grow.endValueV3 = Vector3::One();
    grow.duration = duration;
    grow.easeType = Ease::OutBack;
    // The page rewinds and plays the tween each time it shows the overlay, so it must not start on
    // its own.
    grow.autoPlay = false;
    band.gameObject().SetActive(false);
    return grow;
}

// Shown and hidden by the group's alpha alone: the object stays active at alpha 0, and
// PlayLeftTime fades it in and out. Neither the image nor the group blocks taps, seen or unseen.
void Banner(RectTransform& area, GamePageController& page)
{
    Image& banner = UIFactory::CreateImage("LeftTimeBanner", area, Sprites::Load("UI/banner"));
    banner.type = ImageType::Sliced;
    banner.raycastTarget = false;
    banner.rectTransform().Place({0.5f, 0.5f}, BANNER_SIZE, {0, BANNER_RAISE});
    page.leftTimeCanvasGroup = &banner.gameObject().AddComponent<CanvasGroup>();
    page.leftTimeCanvasGroup->alpha = 0;
    page.leftTimeCanvasGroup->blocksRaycasts = false;
    Text& text = Label(banner.transform(), "LeftTimeText", "", 60, Palette::IVORY);
    text.fontStyle = FontStyle::Bold;
    text.rectTransform().Stretch({60, 10}, {60, 10});
    page.leftTimeText = &text;
}

// y counts downwards from the panel's top. Steps of 120 with buttons 100 high leave gaps of 20.
void CheatButton(RectTransform& panel, const std::string& name, const std::string& label, float y,
                 std::function<void()> click)
{
    Button& button = UIFactory::CreateButton(name, panel, label, Sprites::Load("UI/btn_secondary"));
    button.rectTransform().Place({0.5f, 1}, CHEAT_BUTTON_SIZE, {0, -y});
    button.onClick.AddListener(std::move(click));
}

GameObject& CheatPanel(RectTransform& area, GamePageController& page)
{
    RectTransform& panel = UIFactory::CreateRect("CheatPanel", area);
    panel.Place({0, 0.5f}, {CHEAT_BUTTON_SIZE.x + 40, 400}, {10, 0});
    // The listeners hold the page by reference, which works because the buttons live in the page's
    // own object tree.
    CheatButton(panel, "CheatAddTime", "+30 s", 20, [&page] { page.OnClick_CheatAddTime(30); });
    CheatButton(panel, "CheatRollYatzy", "Yatzy 6", 140, [&page] { page.OnClick_CheatRollYatzy(6); });
    CheatButton(panel, "CheatTimesUp", "Time up", 260, [&page] { page.OnClick_CheatTimesUp(); });
    return panel.gameObject();
}

// The scene's roll button (built with the dice tray) moves into the page,
// so that it is drawn with the match and under every popup.
RollButtonController* AdoptRollButton(RectTransform& area)
{
    auto* rollButton = GameObject::FindObjectOfType<RollButtonController>();
    // Null is a normal result here, and Build takes it to mean a block-merge scene.
    if (rollButton == nullptr) return nullptr;
    RectTransform& holder = UIFactory::CreateRect("RollButtonArea", area);
    holder.Stretch();
    rollButton->transform().SetParent(&holder, false);
    return rollButton;
}

// The kept row is looked up in the scene, so it has to exist before the page is built. The page's
// OnCreated later gives the keyboard its listening test.
void AddKeyboard(GameObject& root, GamePageController& page, SectionController& sheet, RollButtonController* rollButton)
{
    auto& keyboard = root.AddComponent<DiceKeyboardController>();
    keyboard.sheet = &sheet;
    keyboard.rollButton = rollButton;
    keyboard.keptRow = GameObject::FindObjectOfType<FinalDiceController>();
    page.keyboard = &keyboard;
}

// The sheet area is created last but moved to the index of the roll button's holder. With the
// status bar at 0 and the holder at 1, the new area goes from 2 to 1 and pushes the holder to 2.
// This needs AdoptRollButton to have put the button in its holder first.
void AddDiceParts(GameObject& root, RectTransform& area, GamePageController& page, RollButtonController& rollButton)
{
    RectTransform& sheetArea = UIFactory::CreateRect("SheetArea", area);
    sheetArea.Stretch();
    // The sheet is drawn under the roll button, as it was built before it.
    sheetArea.transform().SetSiblingIndex(rollButton.transform().parent()->GetSiblingIndex());
    SectionController& sheet = ScoreSheet::Build(sheetArea, &page.statusBarController->scoreText->transform());
    page.SetMatchParts(sheet, rollButton);
    AddKeyboard(root, page, sheet, &rollButton);
}

void HideTurnPanel(StatusBarController& status)
{
    if (status.textTurn == nullptr) return;
    // The label's parent is the plate, so the caption disappears along with the value. Clearing
    // the pointer then leaves the status bar without a turn label.
    status.textTurn->transform().parent()->gameObject().SetActive(false);
    status.textTurn = nullptr;
}

} // namespace

GameObject& GamePageLayout::Build(Transform* parent)
{
    GameObject& root = GameObject::Create<RectTransform>("GamePage", parent);
    // Inactive while it is built, so the page is not switched on until the pointers set below are
    // in place.
    root.SetActive(false);
    root.GetComponent<RectTransform>()->Stretch();
    auto& page = root.AddComponent<GamePageController>();

    RectTransform& area = UIFactory::CreateRect("SafeArea", root.transform());
    area.Stretch();
    area.gameObject().AddComponent<CanvasSafeArea>();
    // Must precede AddDiceParts, which reads the score label through this pointer.
    page.statusBarController = &StatusBar(area);
    // The dice bring their roll button to the scene; the block-merge board
    // has no sheet, no turns and no keys of its own.
    if (RollButtonController* rollButton = AdoptRollButton(area)) {
        AddDiceParts(root, area, page, *rollButton);
    } else {
        HideTurnPanel(*page.statusBarController);
    }

    Banner(area, page);
    // These come after the banner, so an overlay is drawn over it. The duration is only the time
    // to grow: ready and start move on when their tweens end, after 1.0 and 0.8 s, while the
    // ending overlays grow in 0.5 s and stay for the rest of the page's 1.5 s delay.
    page.yatzyAni = &Overlay(area, "YatzyAni", "UI/overlay_yatzy", "GAME/YATZY", 0.5f);
    page.readyAni = &Overlay(area, "ReadyAni", "UI/overlay_ready", "GAME/READY", 1.0f);
    page.startAni = &Overlay(area, "StartAni", "UI/overlay_start", "GAME/START", 0.8f);
    page.timesUpAni = &Overlay(area, "TimesUpAni", "UI/overlay_timeup", "GAME/TIME_UP", 0.5f);
    page.gameOverAni = &Overlay(area, "GameOverAni", "UI/overlay_gameover", "GAME/FINISH", 0.5f);
    page.clearAni = &Overlay(area, "ClearAni", "UI/overlay_clear", "GAME/CLEAR", 0.5f);
    page.cheatObj = &CheatPanel(area, page);
    page.cheatObj->SetActive(false);

    root.SetActive(true);
    return root;
}

} // namespace brindo
