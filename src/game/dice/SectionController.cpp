// SectionController: the score sheet of a match — the match's previews after
// each roll, a pressed row written into the match and shown, the upper
// sub-total counter and its bonus, and the tooltip switch.
#include "game/dice/SectionController.h"

#include "apphelpers/AudioHelper.h"
#include "apphelpers/DataHelper.h"
#include "apphelpers/MMVibrationHelper.h"
#include "game/GameMasterController.h"
#include "game/dice/IDiceGamePage.h"
#include "game/dice/SectionItem.h"
#include "game/rules/DiceMatch.h"
#include "game/rules/GameDefine.h"
#include "platform/async/FrameAwaitables.h"
#include "platform/di/DiContainer.h"
#include "platform/tween/DOTween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/UITweens.h"

#include <algorithm>
#include <cassert>

namespace brindo {
namespace {

constexpr float LINE_COLOR_SECONDS = 0.5f;

} // namespace

// Needs to run before Init, because Init hands scoreTransform to each row and the rows keep that
// pointer. When the container has no such binding, the value set in the scene stays.
void SectionController::InjectFrom(DiContainer& container)
{
    if (auto* target = container.TryResolve<Transform>("ScoreTransform")) scoreTransform = target;
}

void SectionController::SetSectionItems(std::vector<SectionItem*> items)
{
    // The position in this list is the row's identity: Init passes it on as the row index, and
    // other methods index the list by eSectionItemType. The rows must therefore stand in enum
    // order.
    assert(items.size() == SECTION_ITEM_COUNT && "the score sheet has 14 rows");
    _sectionItemList = std::move(items);
}

void SectionController::Init(IDiceGamePage& gamePage)
{
    assert(_sectionItemList.size() == SECTION_ITEM_COUNT && imageSubBonusLine != nullptr &&
           "set the rows and the separator line before Init: build the sheet with ScoreSheet::Build");
    _gamePageController = &gamePage;
    // A bonus still waiting out its pause from an earlier match would otherwise be granted after
    // the restart.
    _subTotalBonusRoutine.Stop();
    for (int i = 0; i < SECTION_ITEM_COUNT; ++i) _sectionItemList[i]->Init(*this, i, scoreTransform);
    _subTotalBonusItem = _sectionItemList[static_cast<int>(eSectionItemType::SubTotalBonus)];
    // Cleared before CheckSubTotalBonus, which returns at once while the flag is set. The rows are
    // reset earlier still, since their reset puts the counter's target back to 0.
    _isSubTotalBonus = false;
    SetSubBonusLineColor(0);
    CheckSubTotalBonus();
    _enableTooltip = false;
    SetHideTooltip();
}

void SectionController::CheckSectionAfterRoll(const DiceFaces& faces)
{
    _diceDotList = faces;
    // Rows already written skip themselves, so the whole list can be passed through.
    for (SectionItem* item : _sectionItemList) item->CheckViewButtonScore(_diceDotList);
    if (!CheckYatzy(_diceDotList)) return;
    AudioHelper::Play(Fx::yatzy_success);
    if (MMVibrationHelper* haptics = vibrationHelper()) haptics->PlayYatzy();
    DataHelper::yatzyCount = _match->YatzyCount();
    _gamePageController->PlayYatzyAni(true);
}

void SectionController::ResetSectionViewScore()
{
    // Without a preview a row also ignores presses on its score button, so nothing can be written
    // until the next roll's previews arrive.
    for (SectionItem* item : _sectionItemList) item->SetViewBtnScore(SectionItem::NO_PREVIEW);
}

void SectionController::WriteRow(eSectionItemType row)
{
    // Changes only the match. The row's look follows when OnRowWritten receives the result.
    if (_match != nullptr && _match->CanWrite(row)) _match->Write(row);
}

void SectionController::OnRowWritten(const RowWritten& written)
{
    // The match already holds the points here; the row reads them back from it to choose its
    // judgement word.
    _sectionItemList[static_cast<std::size_t>(written.row)]->ShowWritten(written.points, written.bonus);
    CheckSectionAfterSectionBtnClick();
}

void SectionController::CheckSectionAfterSectionBtnClick()
{
    CheckSubTotalBonus();
    ResetSectionViewScore();
}

void SectionController::CheckSubTotalBonus()
{
    // Once the bonus line is reached the target stays there, so later upper rows cannot start the
    // counter again.
    if (_isSubTotalBonus) return;
    const int sum = _match != nullptr ? _match->UpperSubTotal() : 0;
    // The cap matters: the row starts the bonus only when its target equals the line exactly. A
    // sum 3 above the line is passed on as the line itself.
    _subTotalBonusItem->SetLastSubTotal(std::min(sum, GameDefine::BONUS_SUB_TOTAL_COUNT));
    if (sum >= GameDefine::BONUS_SUB_TOTAL_COUNT) _isSubTotalBonus = true;
}

// Called by the sub-total row's FixedUpdate when its counter arrives, not when the sum is
// computed. Keeping the handle lets Init cancel the wait.
void SectionController::SetClearSubTotalBonus() { _subTotalBonusRoutine = StartRoutine(InvokeSubTotalBonusAsync()); }

Task<> SectionController::InvokeSubTotalBonusAsync()
{
    co_await Delay(SUB_TOTAL_BONUS_DELAY_SECONDS);
    Invoke_SubTotalBonus();
}

void SectionController::Invoke_SubTotalBonus()
{
    AudioHelper::Play(Fx::subbonus_success);
    _subTotalBonusItem->PlaySubTotalBonus();
    DOColor(*imageSubBonusLine, colorSubBonusLine[1], LINE_COLOR_SECONDS);
    // The match receives the bonus only here, after the pause; the flying text started above
    // changes just the displayed score.
    _match->GrantSubTotalBonus();
}

void SectionController::SetSubBonusLineColor(int index)
{
    // A colour change still running from the bonus would overwrite the colour set below.
    DOTween::Kill(*imageSubBonusLine);
    imageSubBonusLine->color = colorSubBonusLine[static_cast<std::size_t>(index)];
}

void SectionController::SetHidden(bool hidden)
{
    if (canvasGroup != nullptr) canvasGroup->alpha = hidden ? 0.0f : 1.0f;
}

// The exact comparison works because SetHidden writes exactly 0 or 1. Without a canvas group the
// sheet never counts as hidden.
bool SectionController::IsHidden() const { return canvasGroup != nullptr && canvasGroup->alpha == 0.0f; }

void SectionController::SetEnableTooltip(bool enable)
{
    _enableTooltip = enable;
    if (!enable) SetHideTooltip();
}

void SectionController::SetHideTooltip()
{
    for (SectionItem* item : _sectionItemList) item->HideTooltip();
}

void SectionController::SetTooltipInfo()
{
    for (SectionItem* item : _sectionItemList) item->SetTooltipInfo();
}

bool SectionController::CheckYatzy(const DiceFaces& faces) { return ScoreRules::IsYatzy(faces); }

bool SectionController::IsCheckedYatzy() const
{
    // A Yatzy row written with 0 points gives false.
    return _match != nullptr && _match->Points(eSectionItemType::Yatzy) > 0;
}

GameMasterController& SectionController::gameMasterController() const
{
    assert(_gamePageController != nullptr && "SectionController::Init first");
    return _gamePageController->gameMasterController();
}

MMVibrationHelper* SectionController::vibrationHelper() const { return gameMasterController().vibrationHelper(); }

} // namespace brindo
