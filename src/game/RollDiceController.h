// RollDiceController: runs a roll from the press of the roll button to the
// last landed die, and owns the rolls left in the turn. The faces of a roll
// are drawn before the throw from the turn's random stream, one per thrown
// die in list order; the tray and the tumble only show them.
#pragma once

#include "platform/core/Math.h"
#include "platform/core/Task.h"
#include "platform/engine/Component.h"

#include <array>
#include <vector>

namespace brindo {

class FinalDice;
class GameMasterController;
class GameObject;
class RollDice;

class RollDiceController : public Component {
public:
    // The five thrown dice in throw order (set in the scene).
    std::vector<RollDice*> rollDiceList;
    // Walls of the tray; active only while dice tumble (set in the scene).
    GameObject* colliderObj = nullptr;
    // Set by Init.
    GameMasterController* gameMasterController = nullptr;
    // No roll is in progress; a roll starts only while this is true.
    bool isLastRollMoveComplete = true;

    // Game start: binds the thrown dice, resets the turn and creates the
    // match's random streams "0".."12".
    void Init(GameMasterController& controller);
    // One roll; the roll button starts it without waiting.
    Task<> Roll();
    // Turn start: all rolls left, every thrown die hidden, the button reset.
    void ResetAll();

    // A die has landed: the unheld kept die of that index takes its face.
    void OnComplete_MoveFoFinalDicePos(int index);
    // The last die has landed: the roll is over and the sheet previews it.
    void OnComplete_LastMove();

    [[nodiscard]] int GetRemainRollCount() const { return _remainRollCount; }
    void SetRemainRollCount(int count) { _remainRollCount = count; }
    // The kept dice that were not held when the roll started, in row order.
    [[nodiscard]] const std::vector<FinalDice*>& notHoldList() const { return _notHoldList; }

private:
    void BeginRoll();
    void ThrowDice();
    // World position of the slot that flight `flight` lands in.
    [[nodiscard]] Vector3 SlotPosition(int flight) const;
    void WriteRollTrace() const;

    int _remainRollCount = 0;
    std::vector<FinalDice*> _notHoldList;
    // Faces drawn by the current roll, in throw order.
    std::array<int, 5> _drawnFaces{};
    int _drawnCount = 0;
};

} // namespace brindo
