// IGamePage: what the dice game asks of the page that hosts it — the game
// page of a match, or the development table. The page owns the score sheet,
// the roll button and the status bar.
#pragma once

namespace brindo {

class GameMasterController;
class SectionController;
class RollButtonController;

class IGamePage {
public:
    virtual ~IGamePage() = default;

    [[nodiscard]] virtual GameMasterController& gameMasterController() = 0;
    [[nodiscard]] virtual SectionController& sectionController() = 0;
    [[nodiscard]] virtual RollButtonController& rollButtonController() = 0;

    // The status bar shows the turn counter again (after a written row).
    virtual void CheckTurnInfo() = 0;
    // Plays the Yatzy overlay (the dice after a roll form a Yatzy).
    virtual void PlayYatzyAni(bool play) = 0;
};

} // namespace brindo
