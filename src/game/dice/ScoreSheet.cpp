// ScoreSheet: builds the score sheet's interface. Sizes are reference
// units of the 1080 × 1920 portrait canvas; every row is a picture with its
// score button below, in two lines of seven across the top of the screen,
// under the status bar.
#include "game/dice/ScoreSheet.h"

#include "apphelpers/LocalizeHelper.h"
#include "apphelpers/Palette.h"
#include "game/dice/SectionController.h"
#include "game/dice/SectionItem.h"
#include "game/rules/GameEnums.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Sprites.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"

#include <algorithm>
#include <string>
#include <vector>

namespace brindo {
namespace {


// The sheet: below the status bar, as wide as the reference screen.
constexpr float SHEET_TOP = 300;
constexpr Vector2 SHEET_SIZE{1080, 560};
// Seven rows of 150 with 15 units on either side fill the sheet's width: 15 + 7 × 150 + 15 = 1080.
// A change to one of these numbers needs the others to follow.
constexpr int COLUMNS = 7;
// A row: its picture on top, the score button below.
constexpr Vector2 ROW_SIZE{150, 236};
// Added to the row's size in total, not per side: the frame is 154 × 252, so it stands out 2 units
// left and right and 8 above and below.
constexpr Vector2 SELECTION_MARGIN{4, 16};
constexpr float ROW_LEFT = 15;
constexpr float FIRST_LINE_TOP = 20;
// Leaves 24 units between the lines. The second line starts at 280 and ends at 516, above the
// separator at 536.
constexpr float LINE_PITCH = 260;
constexpr Vector2 PICTURE_SIZE{140, 140};
constexpr Vector2 HINT_SIZE{180, 180};
constexpr Vector2 BUTTON_SIZE{132, 84};
// The button ends at 150 + 84 = 234, just inside the row's height of 236.
constexpr float BUTTON_TOP = 150;
constexpr Vector2 BADGE_SIZE{124, 64};
// The badge reaches down to 92 + 64 = 156, over the lower part of the picture and the top 6 units
// of the button.
constexpr float BADGE_TOP = 92;
constexpr Vector2 BONUS_BADGE_SIZE{112, 56};
// The sub-total content is stacked without overlap: the badge ends at 146 where the counter
// starts, the counter ends at 192, and the bar runs from 194 to 220.
constexpr float BONUS_BADGE_TOP = 90;
constexpr float COUNTER_TOP = 146;
constexpr Vector2 BAR_SIZE{132, 26};
constexpr float BAR_TOP = 194;
constexpr Vector2 JUDGE_SIZE{336, 120};
constexpr float JUDGE_TOP = 60;
constexpr float JUDGE_START_SCALE = 0.6f;
constexpr Vector2 TOOLTIP_BODY_SIZE{460, 180};
constexpr Vector2 TOOLTIP_TAIL_SIZE{60, 36};
// The tail reaches a little into the row picture and into the body's rim.
constexpr float TOOLTIP_TAIL_REACH = 6;
constexpr float TOOLTIP_TAIL_OVERLAP = 4;
constexpr float SEPARATOR_TOP = 536;
constexpr Vector2 SEPARATOR_SIZE{1000, 8};

constexpr int FINAL_SCORE_FONT = 50;
constexpr int BADGE_FONT = 34;
constexpr int BONUS_BADGE_FONT = 32;
constexpr int COUNTER_FONT = 34;
constexpr int FLYING_FONT = 56;
constexpr int JUDGE_FONT = 46;
constexpr int TOOLTIP_MIN_FONT = 20;
constexpr int TOOLTIP_MAX_FONT = 30;

// The pop and the fade of the judgement word both carry this id, so one id names the pair.
constexpr const char* JUDGE_ANIMATION = "judge";
constexpr const char* BONUS_ANIMATION = "subTotalBonus";

struct JudgePlate {
    const char* sprite;
    Color text;
};
// Indexed by eImageText.
constexpr std::array<JudgePlate, 4> JUDGE_PLATES{{
    {"UI/judge_oops", Palette::IVORY},
    {"UI/judge_good", Palette::IVORY},
    {"UI/judge_great", Palette::INK},
    {"UI/judge_perfect", Palette::IVORY},
}};

// Takes distances downwards from the parent's top edge, with x measured from its middle. Place
// counts y upwards, hence the negated y; a negative top therefore lies above the parent.
RectTransform& Rect(const std::string& name, Transform& parent, Vector2 size, Vector2 topCentre)
{
    RectTransform& rect = UIFactory::CreateRect(name, parent, size);
    rect.Place({0.5f, 1}, size, {topCentre.x, -topCentre.y});
    return rect;
}

Image& Picture(const std::string& name, Transform& parent, const char* sprite, Vector2 size, Vector2 topCentre,
               Color color = Color::White())
{
    Image& image = UIFactory::CreateImage(name, parent, Sprites::Load(sprite), color);
    image.rectTransform().Place({0.5f, 1}, size, {topCentre.x, -topCentre.y});
    // Pictures lie over buttons and neighbouring rows, so they must not take the touches meant for
    // those.
    image.raycastTarget = false;
    return image;
}

// A bold, centred label over its whole rectangle that lets touches through.
Text& StyleLabel(Text& text, int fontSize, Color color)
{
    // StyleLabel also restyles the text a button brings with it, so it empties whatever is there.
    text.text.clear();
    text.fontSize = fontSize;
    text.rectTransform().Stretch();
    text.alignment = TextAnchor::MiddleCenter;
    text.horizontalOverflow = HorizontalWrapMode::Overflow;
    text.verticalOverflow = VerticalWrapMode::Overflow;
    text.fontStyle = FontStyle::Bold;
    text.color = color;
    text.raycastTarget = false;
    return text;
}

Text& Label(const std::string& name, Transform& parent, int fontSize, Color color)
{
    return StyleLabel(UIFactory::CreateText(name, parent, "", fontSize), fontSize, color);
}

// A copy of a score that flies to the score display; it rests at the middle of its holder.
Text& FlyingText(const std::string& name, Transform& parent, Vector2 topCentre)
{
    // The holder has no size and marks a point. Label stretches its text over the parent, which
    // would leave no area here, so the text then gets a size of its own, centred on that point.
    RectTransform& holder = Rect(name, parent, {0, 0}, topCentre);
    Text& text = Label("Text", holder, FLYING_FONT, Palette::CORAL);
    text.rectTransform().Place({0.5f, 0.5f}, {200, 80});
    text.gameObject().SetActive(false);
    return text;
}

// Animates towards full scale and does not start by itself. The object needs a different scale
// beforehand for the animation to show: the judgement word is set to 0.6 and the bonus glow to
// 0.2.
TweenAnimation& ScaleAnimation(GameObject& object, const char* id, float duration, Ease ease)
{
    auto& animation = object.AddComponent<TweenAnimation>();
    animation.animationType = TweenAnimationType::Scale;
    animation.endValueV3 = Vector3::One();
    animation.duration = duration;
    animation.easeType = ease;
    animation.autoPlay = false;
    animation.id = id;
    return animation;
}

void BuildHint(SectionItem& item, Transform& row)
{
    // The hint is larger than the picture and shares its centre: (140 - 180) / 2 = -20 puts its
    // top 20 units above the row, and its middle at 70 is the picture's middle.
    Image& hint = Picture("YatzyHint", row, "UI/yatzy_hint", HINT_SIZE, {0, (PICTURE_SIZE.y - HINT_SIZE.y) / 2});
    auto& pulse = hint.gameObject().AddComponent<TweenAnimation>();
    pulse.animationType = TweenAnimationType::Scale;
    pulse.endValueV3 = {1.12f, 1.12f, 1};
    pulse.duration = 0.6f;
    pulse.easeType = Ease::InOutSine;
    // Yoyo runs the scale to 1.12 and back, 0.6 s each way, without end. Unlike ScaleAnimation,
    // this one leaves autoPlay at its default.
    pulse.loops = Tween::INFINITE_LOOPS;
    pulse.loopType = LoopType::Yoyo;
    item.yatzyGuideObj = &hint.gameObject();

    Image& glow = Picture("SubTotalBonusGlow", row, "UI/yatzy_hint", HINT_SIZE, {0, (PICTURE_SIZE.y - HINT_SIZE.y) / 2});
    // Starts small so that the bonus animation has a way to grow to full size.
    glow.transform().SetLocalScale({0.2f, 0.2f, 1});
    item.successSubTotalBonusAni = &ScaleAnimation(glow.gameObject(), BONUS_ANIMATION, 0.5f, Ease::OutBack);
}

void BuildPicture(SectionItem& item, Transform& row)
{
    RectTransform& picture = Rect("Picture", row, PICTURE_SIZE, {0, 0});
    auto& button = picture.gameObject().AddComponent<Button>();
    button.transition = Transition::None;
    // The listener refers to the item, which sits on the row above this button and so lives as
    // long as the button does.
    button.onClick.AddListener([&item] { item.OnClick_BtnTooltip(); });
    item.btnTooltip = &button;
    // Fills both picture fields in one loop; the address comparison tells which one is being made.
    // These images are not made touch-transparent as others are, because the button object has no
    // picture of its own to take the press.
    for (Image** image : {&item.imageSectionItemOff, &item.imageSectionItemOn}) {
        *image = &UIFactory::CreateImage(image == &item.imageSectionItemOff ? "Off" : "On", picture);
        (*image)->rectTransform().Stretch();
    }
}

void BuildNormalContent(SectionItem& item, Transform& row)
{
    // Stretched over the row, so positions inside the content are the same as in the row itself.
    // The single holder lets the item switch the whole content at once; BuildSubTotalContent does
    // the same, and a row gets both.
    RectTransform& content = UIFactory::CreateRect("NormalSection", row);
    content.Stretch();
    item.NormalSectionObj = &content.gameObject();

    Button& button = UIFactory::CreateButton("BtnScore", content, "", Sprites::Load("UI/btn_score"));
    button.GetComponent<Image>()->color = Color::White();
    button.rectTransform().Place({0.5f, 1}, BUTTON_SIZE, {0, -BUTTON_TOP});
    button.onClick.AddListener([&item] { item.OnClick_BtnScore(); });
    item.btnViewScore = &button;
    item.textBtnViewScore =
        &StyleLabel(*button.gameObject().GetComponentInChildren<Text>(true), SectionItem::PREVIEW_ZERO_FONT_SIZE, Palette::INK);

    // Has the button's top and height, so a written score appears where the button was, with the
    // row's full width to spread over.
    RectTransform& written = Rect("FinalScore", content, {ROW_SIZE.x, BUTTON_SIZE.y}, {0, BUTTON_TOP});
    item.textFinalScore = &Label("Text", written, FINAL_SCORE_FONT, Palette::INK);

    Image& badge = Picture("YatzyBonus", content, "UI/badge", BADGE_SIZE, {0, BADGE_TOP});
    item.imageYatzyBonusObj = &badge;
    item.colorImageYatzyBonus = {Palette::MUSTARD, Palette::CORAL};
    item.textYatzyBonus = &Label("Text", badge.transform(), BADGE_FONT, Palette::INK);
}

void BuildSubTotalContent(SectionItem& item, Transform& row)
{
    RectTransform& content = UIFactory::CreateRect("SubTotalBonus", row);
    content.Stretch();
    item.SubTotalBonusObj = &content.gameObject();

    Image& badge = Picture("Bonus", content, "UI/badge", BONUS_BADGE_SIZE, {0, BONUS_BADGE_TOP}, Palette::INK);
    item.textSubTotalBonus = &Label("Text", badge.transform(), BONUS_BADGE_FONT, Palette::IVORY);

    RectTransform& counter = Rect("Counter", content, {ROW_SIZE.x, 46}, {0, COUNTER_TOP});
    item.textSubTotal = &Label("Text", counter, COUNTER_FONT, Palette::INK);

    Image& track = Picture("Bar", content, "UI/slider_track", BAR_SIZE, {0, BAR_TOP});
    Image& fill = UIFactory::CreateImage("Fill", track.transform(), Sprites::Load("UI/slider_fill"));
    fill.rectTransform().Stretch();
    // The bar keeps its full size and shows progress by how much of it is filled from the left, so
    // its rounded picture is not squeezed.
    fill.type = ImageType::Filled;
    fill.fillMethod = FillMethod::Horizontal;
    fill.fillOrigin = static_cast<int>(OriginHorizontal::Left);
    fill.raycastTarget = false;
    item.imageSubTotalBar = &fill;

    // Rests on the middle of the badge, 90 + 56 / 2 = 118 units down, so the flying copy starts
    // where the bonus is read.
    item.textMoveSubTotalBonus = &FlyingText("BonusMove", content, {0, BONUS_BADGE_TOP + BONUS_BADGE_SIZE.y / 2});
}

void BuildJudgement(SectionItem& item, Transform& row, float leanX)
{
    RectTransform& judge = Rect("Judge", row, JUDGE_SIZE, {leanX, JUDGE_TOP});
    // The word is wider than two rows, so its group lets touches through to the rows beneath.
    judge.gameObject().AddComponent<CanvasGroup>().blocksRaycasts = false;
    judge.SetLocalScale({JUDGE_START_SCALE, JUDGE_START_SCALE, 1});
    // The plates lie on top of each other and are stored by their index in JUDGE_PLATES, so the
    // table, eImageText and imageTextObjs must keep one order. Their texts stay empty here.
    for (std::size_t i = 0; i < JUDGE_PLATES.size(); ++i) {
        Image& plate = UIFactory::CreateImage("Word", judge, Sprites::Load(JUDGE_PLATES[i].sprite));
        plate.rectTransform().Stretch();
        plate.raycastTarget = false;
        Label("Text", plate.transform(), JUDGE_FONT, JUDGE_PLATES[i].text);
        item.imageTextObjs[i] = &plate.gameObject();
    }
    item.imageTextAni = &ScaleAnimation(judge.gameObject(), JUDGE_ANIMATION, 0.35f, Ease::OutBack);
    auto& fade = judge.gameObject().AddComponent<TweenAnimation>();
    fade.animationType = TweenAnimationType::Fade;
    fade.endValueFloat = 0;
    // Started together with the pop of 0.35 s, the fade leaves the word at full size until 1.2 s
    // and has it gone at 1.6 s.
    fade.delay = 1.2f;
    fade.duration = 0.4f;
    fade.autoPlay = false;
    fade.id = JUDGE_ANIMATION;
}

void BuildTooltip(SectionItem& item, Transform& row)
{
    // The holder is a line without height, 36 - 6 = 30 units above the row's top. Rect negates the
    // value, so it has to be negative here to go up.
    const float bottom = -(TOOLTIP_TAIL_SIZE.y - TOOLTIP_TAIL_REACH);
    RectTransform& tooltip = Rect("Tooltip", row, {ROW_SIZE.x, 0}, {0, bottom});
    auto& group = tooltip.gameObject().AddComponent<CanvasGroup>();
    group.blocksRaycasts = false;
    // The tooltip is hidden by opacity, not by switching its object off, and it takes no touches
    // while it is shown either.
    group.alpha = 0;
    item.tooltipCanvasGroup = &group;

    Image& body = UIFactory::CreateImage("Body", tooltip, Sprites::Load("UI/tooltip_body"));
    // Stands on the holder's line and extends upwards, clear of the row.
    body.rectTransform().Place({0.5f, 0}, TOOLTIP_BODY_SIZE);
    body.raycastTarget = false;
    item.tooltipRectTransform = &body.rectTransform();
    Text& info = Label("Text", body.transform(), TOOLTIP_MAX_FONT, Palette::IVORY);
    // The margins leave 460 - 56 = 404 by 180 - 36 = 144 units for the text. Longer text wraps and
    // shrinks from size 30 down to 20 to fit.
    info.rectTransform().Stretch({28, 18}, {28, 18});
    info.fontStyle = FontStyle::Normal;
    info.horizontalOverflow = HorizontalWrapMode::Wrap;
    info.resizeTextForBestFit = true;
    info.resizeTextMinSize = TOOLTIP_MIN_FONT;
    info.resizeTextMaxSize = TOOLTIP_MAX_FONT;
    item.textTooltipInfo = &info;

    Image& tail = UIFactory::CreateImage("Tail", tooltip, Sprites::Load("UI/tooltip_tail_down"));
    // Hangs from the body: the tail's foot is 32 units below the holder's line, so its top covers
    // the body's lowest 4 units and leaves no gap between the two.
    tail.rectTransform().Place({0.5f, 0}, TOOLTIP_TAIL_SIZE, {0, -TOOLTIP_TAIL_SIZE.y + TOOLTIP_TAIL_OVERLAP});
    tail.raycastTarget = false;
}

// How far the judgement word moves from its row's middle to stay on the sheet.
void BuildSelection(SectionItem& item, RectTransform& row)
{
    Image& frame = UIFactory::CreateImage("Selection", row, Sprites::Load("UI/focus_frame"));
    // Slicing keeps the frame's corners and border undistorted when it is sized to the row.
    frame.type = ImageType::Sliced;
    frame.raycastTarget = false;
    frame.rectTransform().Place({0.5f, 0.5f}, ROW_SIZE + SELECTION_MARGIN);
    item.selectionObj = &frame.gameObject();
    // No row is selected when the sheet is built.
    frame.gameObject().SetActive(false);
}

// Returns the sideways shift that keeps the word 15 units inside the sheet. In column 0 the row's
// middle is at 90 but the word needs at least 168 + 15 = 183, so it moves 93 to the right; column
// 6 gives 897 - 990 = -93; columns 1 to 5 give 0.
float JudgeLean(int column)
{
    const float centre = ROW_LEFT + ROW_SIZE.x * (static_cast<float>(column) + 0.5f);
    const float half = JUDGE_SIZE.x / 2 + ROW_LEFT;
    return std::clamp(centre, half, SHEET_SIZE.x - half) - centre;
}

SectionItem& BuildRow(RectTransform& sheet, int index)
{
    const int column = index % COLUMNS;
    const int line = index / COLUMNS;
    // Object names count from 1, the index from 0.
    RectTransform& row = UIFactory::CreateRect("SectionItem_" + std::to_string(index + 1), sheet, ROW_SIZE);
    row.Place({0, 1}, ROW_SIZE,
              {ROW_LEFT + ROW_SIZE.x * static_cast<float>(column), -(FIRST_LINE_TOP + LINE_PITCH * static_cast<float>(line))});
    auto& item = row.gameObject().AddComponent<SectionItem>();
    BuildHint(item, row);
    BuildPicture(item, row);
    BuildNormalContent(item, row);
    BuildSubTotalContent(item, row);
    BuildJudgement(item, row, JudgeLean(column));
    BuildTooltip(item, row);
    // The two flying copies rest at the middle of what they copy: the button at 150 + 42 = 192 and
    // the badge at 92 + 32 = 124.
    item.textMoveBtnViewScore = &FlyingText("ScoreMove", row, {0, BUTTON_TOP + BUTTON_SIZE.y / 2});
    item.textMoveYatzyBonus = &FlyingText("YatzyBonusMove", row, {0, BADGE_TOP + BADGE_SIZE.y / 2});
    BuildSelection(item, row);
    return item;
}

} // namespace

// Builds the sheet under the given parent and returns its controller, which belongs to the new
// sheet object. The score target is passed on unchecked and not owned.
SectionController& ScoreSheet::Build(RectTransform& uiParent, Transform* scoreTarget)
{
    RectTransform& sheet = UIFactory::CreateRect("ScoreSheet", uiParent, SHEET_SIZE);
    sheet.Place({0.5f, 1}, SHEET_SIZE, {0, -SHEET_TOP});
    auto& controller = sheet.gameObject().AddComponent<SectionController>();
    controller.canvasGroup = &sheet.gameObject().AddComponent<CanvasGroup>();
    std::vector<SectionItem*> items;
    // The list is in index order, and the two lines have room for 14 rows; a fifteenth would start
    // a third line below the separator.
    for (int i = 0; i < SECTION_ITEM_COUNT; ++i) items.push_back(&BuildRow(sheet, i));
    controller.SetSectionItems(std::move(items));

    Image& line = Picture("SubBonusLine", sheet, "UI/line", SEPARATOR_SIZE, {0, SEPARATOR_TOP}, Palette::TAN);
    controller.imageSubBonusLine = &line;
    // The first colour repeats the one the line is built with, so the two must change together.
    controller.colorSubBonusLine = {Palette::TAN, Palette::MUSTARD};
    controller.scoreTransform = scoreTarget;
    return controller;
}

} // namespace brindo
