// SectionItem: one row of the score sheet — preview, writing, judgement
// word, flying score copies, Yatzy badge, the sub-total counter and the
// row's tooltip.
#include "game/dice/SectionItem.h"

#include "apphelpers/AudioHelper.h"
#include "apphelpers/DataHelper.h"
#include "apphelpers/LocalizeHelper.h"
#include "apphelpers/MMVibrationHelper.h"
#include "game/GameMasterController.h"
#include "game/dice/ISectionSheet.h"
#include "game/rules/DiceMatch.h"
#include "game/rules/GameDefine.h"
#include "platform/async/FrameAwaitables.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/DOTween.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UITweens.h"

#include <algorithm>
#include <cassert>
#include <string>

namespace brindo {
namespace {

// A preview above zero starts at twice its size and bounces back to 1 over this time.
constexpr float PREVIEW_POP_SCALE = 2.0f;
constexpr float PREVIEW_POP_SECONDS = 0.8f;
// Rows per line of the sheet; the middle column keeps its tooltip centred.
constexpr int SHEET_COLUMNS = 7;
// Columns run from 0 to 6, so column 3 has three columns on each side.
constexpr int MIDDLE_COLUMN = 3;
constexpr float TOOLTIP_LEAN_MARGIN = 100;
// Indexed by the eImageText value, as is imageTextObjs, so the two must keep the same order.
constexpr std::array<const char*, 4> JUDGE_TERMS{"OOPS", "GOOD", "GREAT", "PERFECT"};

std::string PlusText(int points) { return "+" + std::to_string(points); }

void SetActive(Component& component, bool active) { component.gameObject().SetActive(active); }

} // namespace

void SectionItem::Init(ISectionSheet& sectionController, int index, Transform* scoreTarget)
{
    assert(index >= 0 && index < SECTION_ITEM_COUNT && "a score-sheet row index is 0..13");
    _sectionController = &sectionController;
    _sectionItemType = static_cast<eSectionItemType>(index);
    _targetMoveScoreTransform = scoreTarget;
    // Checked before the first scene field is used, since the lines below dereference them without
    // null tests.
    AssertWired();

    imageSectionItemOff->sprite = DataHelper::GetSectionItemOffSprite(index);
    imageSectionItemOn->sprite = DataHelper::GetSectionItemOnSprite(index);
    SetActive(*imageSectionItemOff, true);
    SetActive(*imageSectionItemOn, true);
    const bool subTotalRow = _sectionItemType == eSectionItemType::SubTotalBonus;
    NormalSectionObj->SetActive(!subTotalRow);
    SubTotalBonusObj->SetActive(subTotalRow);

    _yatzyBonus = 0;
    SetActive(*btnViewScore, true);
    SetActive(*textFinalScore, false);
    SetViewBtnScore(NO_PREVIEW);
    // Must follow SetViewBtnScore: with no preview, that call sets the badge from what the match
    // holds for this row, and ResetView then hides it.
    ResetView();
    HideTooltip();
    SetSelected(false);
}

void SectionItem::SetSelected(bool selected)
{
    // The selection frame is optional, and AssertWired does not ask for it. A row without one
    // reports itself as not selected.
    if (selectionObj != nullptr) selectionObj->SetActive(selected);
}

bool SectionItem::IsSelected() const { return selectionObj != nullptr && selectionObj->activeSelf(); }

void SectionItem::ResetView()
{
    imageYatzyBonusObj->color = colorImageYatzyBonus[0];
    ShowBadge(false);
    textYatzyBonus->text = textMoveYatzyBonus->text = PlusText(GameDefine::SCORE_YATZY_BONUS);
    SetActive(*imageTextAni, false);
    yatzyGuideObj->SetActive(false);
    // Both ends of the counter go back to 0 together. FixedUpdate only counts upwards, so an old
    // value left in _nowSubTotal would stay on show until a target passed it.
    _nowSubTotal = 0;
    _lastSubTotal = 0;
    ShowSubTotal();
    textSubTotalBonus->text = textMoveSubTotalBonus->text = PlusText(GameDefine::SCORE_SUB_TOTAL_BONUS);
    SetActive(*successSubTotalBonusAni, false);
    for (Text* text : {textMoveBtnViewScore, textMoveYatzyBonus, textMoveSubTotalBonus}) SetActive(*text, false);
    SetTooltipInfo();
}

void SectionItem::CheckViewButtonScore(const DiceFaces& faces)
{
    // A written row has its button hidden and keeps its final score and badge.
    if (!IsActiveBtnScore()) return;
    const DiceMatch& match = *_sectionController->match();
    assert(match.Faces() == faces && "the sheet previews the match's kept faces");
    (void)faces;
    const int points = match.Preview(_sectionItemType);
    SetViewBtnScore(points);
    // The guide shows only on the Yatzy row, when the dice would score there and the row holds no
    // points yet.
    if (_sectionItemType == eSectionItemType::Yatzy) yatzyGuideObj->SetActive(points > 0 && GetFinalScore() == 0);
    _yatzyBonus = match.YatzyBonusOffer(_sectionItemType);
    // Set after SetViewBtnScore, whose branch for a missing preview also changes the badge. Only
    // an offer of the full bonus shows it.
    ShowBadge(_yatzyBonus == GameDefine::SCORE_YATZY_BONUS);
}

// Three cases: a negative value hides the label, 0 shows it at size 50 without movement, and a
// higher value shows it at size 60 with a pop.
void SectionItem::SetViewBtnScore(int points)
{
    SetActive(*textBtnViewScore, points >= 0);
    textBtnViewScore->text = std::to_string(points);
    _viewBtnScore = points;
    if (points < 0) {
        // With no offer to show, the badge falls back to the bonus the match has recorded for this
        // row, so a written row keeps a badge it earned.
        ShowBadge(IsYatzyBonus());
        yatzyGuideObj->SetActive(false);
    } else if (points > 0) {
        textBtnViewScore->fontSize = PREVIEW_FONT_SIZE;
        Transform& label = textBtnViewScore->transform();
        // An earlier pop may still be running when the next preview comes, and would fight over
        // the scale set below.
        DOTween::Kill(label);
        label.SetLocalScale({PREVIEW_POP_SCALE, PREVIEW_POP_SCALE, 1});
        DOScale(label, 1.0f, PREVIEW_POP_SECONDS).SetEase(Ease::OutBounce);
    } else {
        textBtnViewScore->fontSize = PREVIEW_ZERO_FONT_SIZE;
    }
}

void SectionItem::OnClick_BtnScore()
{
    // A preview of 0 passes this test, so a row can be given up for no points.
    if (_viewBtnScore < 0) return;
    // The row does not change itself here. If the match accepts the write, the result comes back
    // through ShowWritten.
    _sectionController->WriteRow(_sectionItemType);
}

void SectionItem::ShowWritten(int points, int bonus)
{
    // Hiding the button is also what marks the row as written, because IsActiveBtnScore reads this
    // state.
    SetActive(*btnViewScore, false);
    SetActive(*imageSectionItemOn, false);
    textFinalScore->text = std::to_string(points);
    SetActive(*textFinalScore, true);
    transform().SetAsLastSibling();
    ShowJudgement();
    PlayWriteFeedback(points);
    if (points > 0) {
        textMoveBtnViewScore->text = std::to_string(points);
        FlyToScore(*textMoveBtnViewScore, FLY_DELAY_SECONDS, points);
    }
    // The bonus follows the points by 0.2 seconds: the points wait 0.5 and arrive at 1.0, the
    // bonus waits 0.7 and arrives at 1.2.
    if (bonus > 0) FlyToScore(*textMoveYatzyBonus, FLY_BONUS_DELAY_SECONDS, bonus);
    // Only the colour is chosen here. Whether the badge shows is settled when the controller
    // clears the previews after the write.
    imageYatzyBonusObj->color = colorImageYatzyBonus[bonus > 0 ? 1 : 0];
}

int SectionItem::GetFinalScore() const
{
    // The points live in the match and the row keeps no copy. Before Init, or before a match is
    // set, the answer is 0.
    const DiceMatch* match = _sectionController != nullptr ? _sectionController->match() : nullptr;
    return match != nullptr ? match->Points(_sectionItemType) : 0;
}

bool SectionItem::IsYatzyBonus() const
{
    const DiceMatch* match = _sectionController != nullptr ? _sectionController->match() : nullptr;
    return match != nullptr && match->HasYatzyBonus(_sectionItemType);
}

void SectionItem::ShowJudgement()
{
    _imageTextType = ScoreRules::Judge(_sectionItemType, GetFinalScore());
    // One index picks both the word picture and its localized term, so exactly one picture is
    // active.
    const auto shown = static_cast<std::size_t>(_imageTextType);
    // Activated before the restart below, since Init leaves the animation's object inactive.
    SetActive(*imageTextAni, true);
    for (std::size_t i = 0; i < imageTextObjs.size(); ++i) imageTextObjs[i]->SetActive(i == shown);
    if (Text* label = imageTextObjs[shown]->GetComponentInChildren<Text>()) {
        label->text = LocalizeHelper::FromGame(JUDGE_TERMS[shown]);
    }
    imageTextAni->DORestartById(imageTextAni->id);
}

void SectionItem::PlayWriteFeedback(int points)
{
    if (points > 0) {
        if (MMVibrationHelper* haptics = _sectionController->vibrationHelper()) haptics->PlayScoreButton();
        AudioHelper::Play(Fx::score_success);
    } else {
        // A row written with 0 gets this sound and no vibration.
        AudioHelper::Play(Fx::score_fail);
    }
}

// Sends one of the row's hidden texts to the score display and adds its score to the displayed
// total on arrival. Each text is reused, so it is put back in its starting place both before and
// after a flight.
void SectionItem::FlyToScore(Text& flying, float delay, int score)
{
    Transform& mover = flying.transform();
    // Ends a flight of the same text that is still under way, which would otherwise keep moving
    // it.
    DOTween::Kill(mover);
    flying.rectTransform().SetAnchoredPosition({});
    flying.gameObject().SetActive(true);
    // The target is read once, at the call and not after the delay. Without a score display the
    // text stays where it is, yet its score is still added at the end.
    const Vector3 target = _targetMoveScoreTransform != nullptr ? _targetMoveScoreTransform->position() : mover.position();
    Handle<GameMasterController> master = &_sectionController->gameMasterController();
    Handle<Text> text = &flying;
    // Unscaled time keeps the flight independent of the game's time scale.
    DOMove(mover, target, FLY_SECONDS)
        .SetDelay(delay)
        .SetUpdate(TweenTime::Unscaled)
        .OnComplete([master, text, score] {
            // This runs up to 1.2 seconds after the call, so the controller and the text are each
            // looked up again through their handles and skipped when gone.
            if (GameMasterController* controller = master.Get()) controller->AddViewScore(score);
            if (Text* arrived = text.Get()) {
                arrived->gameObject().SetActive(false);
                arrived->rectTransform().SetAnchoredPosition({});
            }
        });
}

void SectionItem::PlaySubTotalBonus()
{
    SetActive(*successSubTotalBonusAni, true);
    successSubTotalBonusAni->DORestartById(successSubTotalBonusAni->id);
    // Raises the displayed score only; the controller grants the bonus to the match separately.
    FlyToScore(*textMoveSubTotalBonus, FLY_DELAY_SECONDS, GameDefine::SCORE_SUB_TOTAL_BONUS);
}

bool SectionItem::IsActiveBtnScore() const { return btnViewScore->gameObject().activeSelf(); }

void SectionItem::FixedUpdate()
{
    // Rows other than the sub-total row stay at 0 of 0 and leave here. For the sub-total row,
    // going from 10 to 18 takes eight steps.
    if (_nowSubTotal >= _lastSubTotal) return;
    _nowSubTotal += 1;
    if (_nowSubTotal >= _lastSubTotal) {
        _nowSubTotal = _lastSubTotal;
        // Runs once per arrival, because the next step returns at the top. A target below the
        // bonus line just stops the counter.
        if (_lastSubTotal == GameDefine::BONUS_SUB_TOTAL_COUNT) _sectionController->SetClearSubTotalBonus();
    }
    ShowSubTotal();
}

void SectionItem::ShowSubTotal()
{
    const int line = GameDefine::BONUS_SUB_TOTAL_COUNT;
    // The casts avoid integer division, which would leave the bar empty until the counter reached
    // the line.
    imageSubTotalBar->fillAmount = static_cast<float>(_nowSubTotal) / static_cast<float>(line);
    textSubTotal->text = std::to_string(_nowSubTotal) + "/" + std::to_string(line);
}

void SectionItem::OnClick_BtnTooltip()
{
    if (!_sectionController->GetEnableTooltip()) return;
    _tooltipHide.Stop();
    // Closes this row's tooltip too, stopping any fade on it, so it has to come before the alpha
    // is set to 1.
    _sectionController->SetHideTooltip();
    tooltipCanvasGroup->alpha = 1;
    PlaceTooltip();
    transform().SetAsLastSibling();
    // Pressing again while the tooltip is open restarts the full two seconds.
    _tooltipHide = StartRoutine(HideTooltipLaterAsync());
}

Task<> SectionItem::HideTooltipLaterAsync()
{
    co_await Delay(TOOLTIP_SHOW_SECONDS);
    // Fades only a tooltip that is still fully visible after the wait.
    if (tooltipCanvasGroup->alpha == 1.0f) DOFade(*tooltipCanvasGroup, 0, TOOLTIP_FADE_SECONDS).SetEase(Ease::Linear);
}

// Moves the tooltip towards the middle of the sheet. With a width of 500 the lean is (500 - 100) ×
// 0.5 = 200: row 8 is in column 1 and gets x = 200, row 12 is in column 5 and gets x = -200.
void SectionItem::PlaceTooltip()
{
    const int column = static_cast<int>(_sectionItemType) % SHEET_COLUMNS;
    const float lean = (tooltipRectTransform->rect().width - TOOLTIP_LEAN_MARGIN) * 0.5f;
    float x = 0;
    if (column < MIDDLE_COLUMN) x = lean;
    if (column > MIDDLE_COLUMN) x = -lean;
    tooltipRectTransform->SetAnchoredPosition({x, 0});
}

void SectionItem::HideTooltip()
{
    // Both the wait and a fade already begun must end, or they could still change the alpha of a
    // tooltip opened again later.
    _tooltipHide.Stop();
    DOTween::Kill(*tooltipCanvasGroup);
    tooltipCanvasGroup->alpha = 0;
}

void SectionItem::SetTooltipInfo()
{
    // The row index selects the text, so this needs the row type that Init sets before it calls
    // ResetView.
    textTooltipInfo->text = LocalizeHelper::FromTooltip(static_cast<int>(_sectionItemType));
}

void SectionItem::ShowBadge(bool shown) { SetActive(*imageYatzyBonusObj, shown); }

void SectionItem::AssertWired() const
{
    const bool wired = NormalSectionObj && SubTotalBonusObj && imageSectionItemOff && imageSectionItemOn &&
                       btnViewScore && textBtnViewScore && textMoveBtnViewScore && textFinalScore &&
                       imageYatzyBonusObj && textYatzyBonus && textMoveYatzyBonus && imageTextAni &&
                       yatzyGuideObj && imageSubTotalBar && textSubTotalBonus && textMoveSubTotalBonus &&
                       textSubTotal && successSubTotalBonusAni && tooltipCanvasGroup && btnTooltip &&
                       tooltipRectTransform && textTooltipInfo;
    const bool words = std::all_of(imageTextObjs.begin(), imageTextObjs.end(), [](GameObject* word) { return word; });
    // Catches a missing field when the sheet is started, not at its first use in play. The casts
    // below keep the two flags from being reported as unused where assert compiles to nothing.
    assert(wired && words && "a score-sheet row needs every scene field: build it with ScoreSheet::Build");
    (void)wired;
    (void)words;
}

} // namespace brindo
