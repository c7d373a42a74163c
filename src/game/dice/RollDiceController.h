// RollDiceController: runs a roll from the press of the roll button to the
// last landed die. The faces of a roll are drawn before the throw from the
// turn's random stream, one per thrown die in list order, and given to the
// match; the tray, the tumble and the flights only show them.
#pragma once

#include "game/rules/ScoreRules.h"
#include "platform/core/Math.h"
#include "platform/core/Task.h"
#include "platform/engine/Component.h"

#include <span>
#include <vector>

namespace brindo {

class DiceMatch;
class FinalDice;
class FinalDiceController;
class GameObject;
class MMVibrationHelper;
class RollButtonController;
class RollDice;
class SectionController;

class RollDiceController : public Component {
public:
    // The five thrown dice in throw order (set in the scene).
    std::vector<RollDice*> rollDiceList;
    // Walls of the tray; active only while dice tumble (set in the scene).
    GameObject* colliderObj = nullptr;
    // The kept row the dice fly into, and the roll button (set in the scene).
    FinalDiceController* finalDiceController = nullptr;
    RollButtonController* rollButtonController = nullptr;
    // No roll is in progress; a roll starts only while this is true.
    bool isLastRollMoveComplete = true;

    // Game start: binds the thrown dice and the roll button's press to this
    // match, resets the turn and creates the match's random streams "0".."12".
    void Init(DiceMatch& match, SectionController* sheet, MMVibrationHelper* vibrationHelper);
    // One roll; the roll button starts it without waiting.
    Task<> Roll();
    // Turn start: every thrown die hidden, the button reset.
    void ResetAll();

    // A die has landed: the unheld kept die of that index takes its face.
    void OnComplete_MoveFoFinalDicePos(int index);
    // The last die has landed: the roll is over and the sheet previews it.
    void OnComplete_LastMove();

    [[nodiscard]] int GetRemainRollCount() const;
    // The kept dice that were not held when the roll started, in row order.
    [[nodiscard]] const std::vector<FinalDice*>& notHoldList() const { return _notHoldList; }

private:
    // The press of the roll button: a roll starts when none runs and the match takes one.
    bool TryRoll();
    void OnLanded(int index, bool last);
    // Fills the front of `drawn`; the faces drawn.
    [[nodiscard]] std::span<const int> DrawFaces(DiceFaces& drawn) const;
    void BeginRoll();
    void ThrowDice(std::span<const int> faces);
    // World position of the slot that flight `flight` lands in.
    [[nodiscard]] Vector3 SlotPosition(int flight) const;

    DiceMatch* _match = nullptr;
    SectionController* _sheet = nullptr;
    MMVibrationHelper* _vibrationHelper = nullptr;
    std::vector<FinalDice*> _notHoldList;
};

} // namespace brindo
