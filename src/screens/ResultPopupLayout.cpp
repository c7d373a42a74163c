/*
 * Builds the result popup's card in code, from top to bottom: five score lines, the total panel,
 * three record rows and the submit button. The helpers create the objects under the card, and
 * pointers to the parts that change go into the controller's fields, which fill and animate them
 * after the push. The order of the ScoreLine calls matters, because each call adds its slide to
 * scoreListAni and the controller treats the last entry as the end of the entrance. Captions of
 * the first three lines come from ModeBreakdown, the table the controller also uses for their
 * values.
 */
#include "screens/ResultPopupLayout.h"

#include "apphelpers/Palette.h"
#include "game/rules/GameDefine.h"
#include "navigation/NavigationHelper.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Sprites.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "screens/FreezeButton.h"
#include "screens/PopupParts.h"
#include "screens/ResultPopupController.h"
#include "screens/SubmitButton.h"

#include <string>

namespace brindo {
namespace {

constexpr float CARD_HEIGHT = 1580;
constexpr float INNER_WIDTH = PopupParts::CARD_WIDTH - 120;
// The TOP values are distances down from the card's top edge. Five lines of 84 use 420 of the 450
// units between LINES_TOP and TOTAL_TOP, so a sixth line would run into the total panel unless the
// lower blocks move too.
constexpr float LINES_TOP = 170;
constexpr float LINE_HEIGHT = 84;
constexpr float LINE_SLIDE = 80;
constexpr float LINE_SECONDS = 0.25f;
constexpr float LINE_STAGGER = 0.12f;
constexpr float TOTAL_TOP = 620;
constexpr float RECORDS_TOP = 900;
constexpr float RECORD_HEIGHT = 104;
constexpr float EMBLEM_SIZE = 84;
constexpr Vector2 NEW_MARK_SIZE{120, 120};
constexpr Vector2 SUBMIT_SIZE{560, 150};
constexpr float SUBMIT_BOTTOM = 70;
constexpr float RING_SIZE = 112;

// A line that slides in from the left and fades in: caption on the left, value on the right.
Text& ScoreLine(RectTransform& card, ResultPopupController& popup, const std::string& name, const std::string& term,
                int index)
{
    RectTransform& line = UIFactory::CreateRect(name, card);
    // The index sets the line's row as well as its delay: index 3 lies at 170 + 3 * 84 = 422.
    const float top = LINES_TOP + LINE_HEIGHT * static_cast<float>(index);
    // The line starts 80 units left of its place. The relative move below adds the same 80, so it
    // ends centred; both must use LINE_SLIDE.
    line.Place({0.5f, 1}, {INNER_WIDTH, LINE_HEIGHT}, {-LINE_SLIDE, -top});
    // The group's alpha covers the caption and the value together, so one fade is enough for the
    // line.
    auto& group = line.gameObject().AddComponent<CanvasGroup>();
    group.alpha = 0;
    auto& fade = line.gameObject().AddComponent<TweenAnimation>();
    fade.animationType = TweenAnimationType::Fade;
    fade.endValueFloat = 1;
    auto& slide = line.gameObject().AddComponent<TweenAnimation>();
    slide.animationType = TweenAnimationType::LocalMove;
    slide.endValueV3 = {LINE_SLIDE, 0, 0};
    slide.isRelative = true;
    slide.easeType = Ease::OutCubic;
    // Both animations share their timing, so a line is fully visible when it stops moving. Index 4
    // starts after 0.48 seconds and ends at 0.73. They do not play by themselves, as the
    // controller starts them in OnPush.
    for (TweenAnimation* animation : {&fade, &slide}) {
        animation->duration = LINE_SECONDS;
        animation->delay = LINE_STAGGER * static_cast<float>(index);
        animation->autoPlay = false;
    }
    // The slide alone is listed. It also gives the controller access to the line's object, through
    // which the fade is played.
    popup.scoreListAni.push_back(&slide);
    Text& caption = PopupParts::Label(line, "Caption", term, 44);
    caption.alignment = TextAnchor::MiddleLeft;
    // The caption takes 62% of the width and the value 36%, which keeps a gap of 2% between them.
    caption.rectTransform().Place({0, 0.5f}, {INNER_WIDTH * 0.62f, LINE_HEIGHT});
    Text& value = PopupParts::Label(line, "Value", "", 48);
    value.alignment = TextAnchor::MiddleRight;
    value.fontStyle = FontStyle::Bold;
    value.rectTransform().Place({1, 0.5f}, {INNER_WIDTH * 0.36f, LINE_HEIGHT});
    return value;
}

void Total(RectTransform& card, ResultPopupController& popup)
{
    Image& plate = UIFactory::CreateImage("TotalPanel", card, Sprites::Load("UI/panel_inset"));
    plate.type = ImageType::Sliced;
    plate.raycastTarget = false;
    plate.rectTransform().Place({0.5f, 1}, {INNER_WIDTH, 240}, {0, -TOTAL_TOP});
    Text& caption = PopupParts::Label(plate.transform(), "TotalCaption", "RESULT/TOTAL", 44, Palette::SLATE);
    caption.alignment = TextAnchor::MiddleCenter;
    caption.rectTransform().Place({0.5f, 1}, {INNER_WIDTH - 60, 64}, {0, -18});
    // The text stays empty here; the controller writes 0 on the push and then counts up.
    Text& total = PopupParts::Label(plate.transform(), "TotalScoreText", "", 120, Palette::CORAL);
    total.alignment = TextAnchor::MiddleCenter;
    total.fontStyle = FontStyle::Bold;
    total.rectTransform().Place({0.5f, 0}, {INNER_WIDTH - 60, 150}, {0, 14});
    popup.totalScoreText = &total;
}

// The two parts of a record row that change after building, handed back so that Records can store
// them in the matching controller fields.
struct RecordRow {
    Text* value;
    Image* mark;
};

RecordRow Record(RectTransform& card, const std::string& name, const char* emblem, const std::string& term, int index)
{
    RectTransform& row = UIFactory::CreateRect(name, card);
    // The extra 80 leaves room for the header, which is 70 high. The rows lie at 980, 1084 and
    // 1188.
    const float top = RECORDS_TOP + 80 + RECORD_HEIGHT * static_cast<float>(index);
    row.Place({0.5f, 1}, {INNER_WIDTH, RECORD_HEIGHT}, {0, -top});
    Image& icon = UIFactory::CreateImage("Emblem", row, Sprites::Load(emblem));
    icon.raycastTarget = false;
    icon.rectTransform().Place({0, 0.5f}, {EMBLEM_SIZE, EMBLEM_SIZE});
    Text& caption = PopupParts::Label(row, "Caption", term, 42);
    caption.alignment = TextAnchor::MiddleLeft;
    caption.rectTransform().Place({0, 0.5f}, {INNER_WIDTH * 0.42f, RECORD_HEIGHT}, {EMBLEM_SIZE + 20, 0});
    Text& value = PopupParts::Label(row, "Value", "", 46);
    value.alignment = TextAnchor::MiddleRight;
    value.fontStyle = FontStyle::Bold;
    // The value is moved left by the badge's width plus 10, which is 130 units. That space is kept
    // even while the badge is hidden, so the number does not jump when the badge appears.
    value.rectTransform().Place({1, 0.5f}, {INNER_WIDTH * 0.3f, RECORD_HEIGHT}, {-NEW_MARK_SIZE.x - 10, 0});
    Image& mark = UIFactory::CreateImage("NewMark", row, Sprites::Load("UI/mark_new"));
    mark.raycastTarget = false;
    mark.rectTransform().Place({1, 0.5f}, NEW_MARK_SIZE);
    Text& word = PopupParts::Label(mark.transform(), "Text", "RESULT/NEW_RECORD", 30, Palette::IVORY);
    word.alignment = TextAnchor::MiddleCenter;
    word.fontStyle = FontStyle::Bold;
    // Longer words ("Kỷ lục mới", "Rekor Baru") go on two smaller lines inside the badge.
    word.horizontalOverflow = HorizontalWrapMode::Wrap;
    word.resizeTextMinSize = 14;
    word.rectTransform().Stretch({14, 26}, {14, 26});
    // The badge starts hidden; DirectionAsync turns it on if the match set that record.
    mark.gameObject().SetActive(false);
    return {&value, &mark};
}

void Records(RectTransform& card, ResultPopupController& popup)
{
    Text& header = PopupParts::Label(card, "BestScores", "RESULT/BEST_SCORES", 46, Palette::TEAL);
    header.alignment = TextAnchor::MiddleCenter;
    header.fontStyle = FontStyle::Bold;
    header.rectTransform().Place({0.5f, 1}, {INNER_WIDTH, 70}, {0, -RECORDS_TOP});
    // The last argument is the row's place from the top. The values and marks must go to the
    // fields of the same period, since the controller updates them in pairs.
    const RecordRow today = Record(card, "Today", "UI/emblem_calendar_day", "RESULT/TODAY", 0);
    const RecordRow weekly = Record(card, "Weekly", "UI/emblem_calendar_week", "RESULT/WEEKLY", 1);
    const RecordRow all = Record(card, "AllTime", "UI/emblem_crown", "RESULT/ALL_TIME", 2);
    popup.todayScoreText = today.value;
    popup.todayNewMarkImage = today.mark;
    popup.weeklyScoreText = weekly.value;
    popup.weeklyNewMarkImage = weekly.mark;
    popup.allScoreText = all.value;
    popup.allNewMarkImage = all.mark;
}

// The submit button: hidden (scale 0) until its animation grows it in; the ring empties as it counts down.
SubmitButton& Submit(RectTransform& card)
{
    Image& face = UIFactory::CreateImage("SubmitButton", card, Sprites::Load("UI/btn_primary"));
    face.type = ImageType::Sliced;
    face.rectTransform().Place({0.5f, 0}, SUBMIT_SIZE, {0, SUBMIT_BOTTOM});
    // Just x and y are zero, as the button is flat; the animation brings the scale to one on all
    // axes.
    face.transform().SetLocalScale({0, 0, 1});
    auto& button = face.gameObject().AddComponent<FreezeButton>();
    auto& submit = face.gameObject().AddComponent<SubmitButton>();
    submit.button = &button;
    auto& grow = face.gameObject().AddComponent<TweenAnimation>();
    grow.animationType = TweenAnimationType::Scale;
    grow.endValueV3 = Vector3::One();
    grow.duration = 0.35f;
    // OutBack goes slightly past full size before it settles, which gives the button a small
    // bounce.
    grow.easeType = Ease::OutBack;
    grow.autoPlay = false;
    submit.ani = &grow;

    Image& track = UIFactory::CreateImage("RingTrack", face.transform(), Sprites::Load("UI/ring_track"));
    track.raycastTarget = false;
    track.rectTransform().Place({0, 0.5f}, {RING_SIZE, RING_SIZE}, {20, 6});
    Image& ring = UIFactory::CreateImage("RingFill", track.transform(), Sprites::Load("UI/ring_fill"));
    ring.type = ImageType::Filled;
    ring.fillMethod = FillMethod::Radial360;
    ring.raycastTarget = false;
    // The fill is a child of the track and stretches over it, so the two rings stay aligned if the
    // track is moved or resized.
    ring.rectTransform().Stretch();
    submit.autoSubmitTimeImage = &ring;

    Text& caption = PopupParts::Label(face.transform(), "Text", "RESULT/SUBMIT", 54, Palette::IVORY);
    caption.alignment = TextAnchor::MiddleCenter;
    caption.fontStyle = FontStyle::Bold;
    // The left inset is 112 + 40 = 152, while the ring ends at 20 + 112 = 132, so the centred word
    // keeps clear of the ring.
    caption.rectTransform().Stretch({RING_SIZE + 40, 20}, {30, 10});
    return submit;
}

} // namespace

GameObject& ResultPopupLayout::Build(Transform* parent)
{
    auto frame = PopupParts::Frame<ResultPopupController>(
        NavigationHelper::ToName(NavigationHelper::Popup::ResultPopup), parent, CARD_HEIGHT, "RESULT/TITLE");
    ResultPopupController& popup = frame.controller;
    RectTransform& card = frame.card;
    // The mode is read once, while building, so GAME_MODE has to be set before the popup is built
    // for the captions to match the values.
    const auto mode = ResultPopupController::ModeBreakdown(GameDefine::GAME_MODE);
    // The object and field names keep the dice terms in every mode; the caption term decides what
    // the player reads. Keep these calls in index order so that the line with the longest delay is
    // added last.
    popup.scoreText = &ScoreLine(card, popup, "ScoreLine", mode[0].term, 0);
    popup.subTotalBonusText = &ScoreLine(card, popup, "UpperBonusLine", mode[1].term, 1);
    popup.yatzyBonusText = &ScoreLine(card, popup, "YatzyBonusLine", mode[2].term, 2);
    popup.remaintTimeText = &ScoreLine(card, popup, "TimeLeftLine", "RESULT/TIME_LEFT", 3);
    popup.timeBonusText = &ScoreLine(card, popup, "TimeBonusLine", "RESULT/TIME_BONUS", 4);
    Total(card, popup);
    Records(card, popup);
    popup.submitButton = &Submit(card);
    return PopupParts::Finish(frame.root);
}

} // namespace brindo
