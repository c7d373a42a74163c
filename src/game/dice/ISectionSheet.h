// ISectionSheet: what a row of the score sheet asks of the sheet it belongs
// to — the match it shows, the writing of a pressed row, the match driver
// for the displayed score, haptics, the tooltip switch, and the sub-total
// counter reaching the bonus line.
#pragma once

#include "game/rules/GameEnums.h"

namespace brindo {

class DiceMatch;
class GameMasterController;
class MMVibrationHelper;

class ISectionSheet {
public:
    virtual ~ISectionSheet() = default;

    // The match shown; null before the sheet's first match.
    [[nodiscard]] virtual DiceMatch* match() const = 0;
    virtual void WriteRow(eSectionItemType row) = 0;
    [[nodiscard]] virtual GameMasterController& gameMasterController() const = 0;
    [[nodiscard]] virtual MMVibrationHelper* vibrationHelper() const = 0;
    [[nodiscard]] virtual bool GetEnableTooltip() const = 0;
    virtual void SetHideTooltip() = 0;
    virtual void SetClearSubTotalBonus() = 0;
};

} // namespace brindo
