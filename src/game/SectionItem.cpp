// SectionItem: one row of the score sheet.
#include "game/SectionItem.h"

namespace brindo {

// Holds one row's links and its preview points; Init ties the row to its sheet and turns its index
// directly into the row type, so rows must be numbered in the order of eSectionItemType, as the
// cast checks no range.
void SectionItem::Init(SectionController& sectionController, int index, Transform* scoreTarget)
{
    _sectionController = &sectionController;
    _sectionItemType = static_cast<eSectionItemType>(index);
    _targetMoveScoreTransform = scoreTarget;
}

void SectionItem::CheckViewButtonScore(const DiceFaces&) {}
void SectionItem::SetViewBtnScore(int points) { _viewBtnScore = points; }
void SectionItem::OnClick_BtnScore() {}
void SectionItem::OnClick_BtnTooltip() {}
bool SectionItem::IsActiveBtnScore() const { return true; }
void SectionItem::PlaySubTotalBonus() {}
void SectionItem::HideTooltip() {}
void SectionItem::SetTooltipInfo() {}
void SectionItem::FixedUpdate() {}

} // namespace brindo
