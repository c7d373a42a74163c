// FinalDiceController: the kept row, a view of the match's kept faces and
// holds. It owns the five kept dice and their slot positions, hands the row
// to the score sheet after a roll, updates the roll button when holds change
// and carries the game-over flag.
#pragma once

#include "platform/engine/Component.h"

#include <vector>

namespace brindo {

class DiceMatch;
class FinalDice;
class RollButtonController;
class SectionController;
class Transform;

class FinalDiceController : public Component {
public:
    // Slot position of each kept die, by the die's index (set in the scene).
    std::vector<Transform*> finalDicePosTransform;
    // The roll button (set in the scene).
    RollButtonController* rollButtonController = nullptr;
    // The match has ended.
    bool isGameOver = false;

    // The five kept dice, left to right (set in the scene).
    void SetFinalDiceList(std::vector<FinalDice*> dice) { _finalDiceList = std::move(dice); }
    [[nodiscard]] const std::vector<FinalDice*>& finalDiceList() const { return _finalDiceList; }

    // Game start: every kept die bound and emptied; the match runs. The
    // sheet (may be null) previews the row after each roll.
    void Init(DiceMatch& match, SectionController* sheet);
    [[nodiscard]] DiceMatch* match() const { return _match; }
    void SetGameOver(bool gameOver);
    // Turn start: every kept die emptied and put back in its slot.
    void Reset();
    // Hands the kept row to the score sheet.
    void SetFinalDiceDotCount();
    // After a hold change: the button is usable while rolls are left and
    // not every die is held.
    void CheckHoldCount();
    // Kept dice not held.
    [[nodiscard]] int GetDiceRollableCount() const;

private:
    std::vector<FinalDice*> _finalDiceList;
    DiceMatch* _match = nullptr;
    SectionController* _sheet = nullptr;
};

} // namespace brindo
