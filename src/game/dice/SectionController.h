// SectionController: the score sheet of a match, a view of the match's rows.
// It owns the 14 rows, previews every open row after each roll, writes a
// pressed row into the match and shows it, counts the upper sub-total up and
// grants its bonus once, and decides whether tooltips may be opened.
#pragma once

#include "game/dice/ISectionSheet.h"
#include "game/rules/DiceMatchEvents.h"
#include "game/rules/ScoreRules.h"
#include "platform/core/Math.h"
#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"

#include <array>
#include <vector>

namespace brindo {

class CanvasGroup;
class DiceMatch;
class GameMasterController;
class IDiceGamePage;
class Image;
class MMVibrationHelper;
class SectionItem;

class SectionController : public Component, public IInjectable, public ISectionSheet {
public:
    static constexpr float SUB_TOTAL_BONUS_DELAY_SECONDS = 0.5f;

    // Takes the score display ("ScoreTransform") when the scene binds one.
    void InjectFrom(DiContainer& container) override;

    // Starts the sheet for a new match of this page: every row open, sub-total 0, tooltips off.
    void Init(IDiceGamePage& gamePage);
    // The match the sheet shows (from its NewGame on).
    void SetMatch(DiceMatch& match) { _match = &match; }
    [[nodiscard]] DiceMatch* match() const override { return _match; }

    // End of a roll: previews every open row for the kept faces, and celebrates a Yatzy.
    void CheckSectionAfterRoll(const DiceFaces& faces);
    // Every row's preview goes (start of a roll, after writing).
    void ResetSectionViewScore();
    // A pressed row: written into the match when the match takes it.
    void WriteRow(eSectionItemType row) override;
    // The match wrote a row: the row shows it, then the turn's end on the sheet.
    void OnRowWritten(const RowWritten& written);
    // Turn end after a row was written: the sub-total counter and the previews.
    void CheckSectionAfterSectionBtnClick();
    // Recomputes the upper sum the sub-total counter runs to.
    void CheckSubTotalBonus();
    // The counter reached the bonus line: grants the bonus after a short pause.
    void SetClearSubTotalBonus() override;

    // Hides the whole sheet (its rows, points and previews) or shows it again.
    void SetHidden(bool hidden);
    [[nodiscard]] bool IsHidden() const;

    // False also hides every tooltip.
    void SetEnableTooltip(bool enable);
    [[nodiscard]] bool GetEnableTooltip() const override { return _enableTooltip; }
    void SetHideTooltip() override;
    // Refreshes every tooltip's text (after a language change).
    void SetTooltipInfo();

    // Five equal faces.
    [[nodiscard]] static bool CheckYatzy(const DiceFaces& faces);
    // The Yatzy row holds points.
    [[nodiscard]] bool IsCheckedYatzy() const;

    [[nodiscard]] const std::vector<SectionItem*>& sectionItemList() const { return _sectionItemList; }
    [[nodiscard]] SectionItem& subTotalBonusItem() const { return *_subTotalBonusItem; }
    [[nodiscard]] const DiceFaces& diceDotList() const { return _diceDotList; }
    [[nodiscard]] bool isSubTotalBonus() const { return _isSubTotalBonus; }
    [[nodiscard]] IDiceGamePage* gamePageController() const { return _gamePageController; }
    // The page's match driver's haptics, or null.
    [[nodiscard]] MMVibrationHelper* vibrationHelper() const override;
    [[nodiscard]] GameMasterController& gameMasterController() const override;

    // Set in the scene: the 14 rows in row order, the separator line above the
    // sub-total and its colours (before and after the bonus), the score display.
    void SetSectionItems(std::vector<SectionItem*> items);
    std::array<Color, 2> colorSubBonusLine{Color::White(), Color::White()};
    Image* imageSubBonusLine = nullptr;
    Transform* scoreTransform = nullptr;
    // Hides the sheet while the match is paused (set in the scene).
    CanvasGroup* canvasGroup = nullptr;

private:
    [[nodiscard]] Task<> InvokeSubTotalBonusAsync();
    void Invoke_SubTotalBonus();
    void SetSubBonusLineColor(int index);

    std::vector<SectionItem*> _sectionItemList;
    DiceFaces _diceDotList{};
    SectionItem* _subTotalBonusItem = nullptr;
    IDiceGamePage* _gamePageController = nullptr;
    DiceMatch* _match = nullptr;
    bool _isSubTotalBonus = false;
    bool _enableTooltip = false;
    RoutineHandle _subTotalBonusRoutine;
};

} // namespace brindo
