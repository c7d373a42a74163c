// SectionController: the score sheet of a match.
#include "game/SectionController.h"

#include "game/SectionItem.h"

namespace brindo {

// Stores the page, the tooltip flag and the rows it is given, and leaves the Yatzy test to
// ScoreRules.
void SectionController::InjectFrom(DiContainer&) {}
void SectionController::Init(IGamePage& gamePage) { _gamePageController = &gamePage; }
void SectionController::CheckSectionAfterRoll(const std::vector<FinalDice*>&) {}
void SectionController::ResetSectionViewScore() {}
void SectionController::CheckSectionAfterSectionBtnClick() {}
void SectionController::CheckSubTotalBonus() {}
void SectionController::SetClearSubTotalBonus() {}
void SectionController::SetEnableTooltip(bool enable) { _enableTooltip = enable; }
void SectionController::SetHideTooltip() {}
void SectionController::SetTooltipInfo() {}
// Depends only on the faces passed in, not on the state of the sheet.
bool SectionController::CheckYatzy(const DiceFaces& faces) { return ScoreRules::IsYatzy(faces); }
bool SectionController::IsCheckedYatzy() const { return false; }
// Returns null, so callers must test the result before using it.
MMVibrationHelper* SectionController::vibrationHelper() const { return nullptr; }
// Replaces the whole list; rows from an earlier call are not kept.
void SectionController::SetSectionItems(std::vector<SectionItem*> items) { _sectionItemList = std::move(items); }

} // namespace brindo
