// IDiceGamePage: what the dice ask of the page that hosts their match: the
// score sheet, the roll button, the turn counter and the Yatzy overlay.
#pragma once

#include "game/IGamePage.h"

namespace brindo {

class RollButtonController;
class SectionController;

class IDiceGamePage : public IGamePage {
public:
    [[nodiscard]] virtual SectionController& sectionController() = 0;
    [[nodiscard]] virtual RollButtonController& rollButtonController() = 0;

    // The status bar shows the turn counter again (after a written row).
    virtual void CheckTurnInfo() = 0;
    // Plays the Yatzy overlay (the dice after a roll form a Yatzy).
    virtual void PlayYatzyAni(bool play) = 0;
};

} // namespace brindo
