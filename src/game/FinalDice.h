// FinalDice: one die of the kept row. It shows its face (or the empty
// slot), its hold marker, and toggles the hold when the player taps it: a
// press that begins and is released over the die.
#pragma once

#include "platform/engine/Component.h"

#include <array>

namespace brindo {

class BoxCollider2D;
class FinalDiceController;
class GameObject;
class TweenAnimation;

class FinalDice : public Component {
public:
    // Hold marker, shown while held (set in the scene).
    GameObject* holdObj = nullptr;
    // Face pictures by face value; [0] is the empty slot (set in the scene).
    std::array<GameObject*, 7> diceObjs{};
    // Played when a face arrives (set in the scene).
    TweenAnimation* setDiceAni = nullptr;
    // The tap area (set in the scene).
    BoxCollider2D* tapCollider = nullptr;

    void Init(FinalDiceController& controller, int index);
    void Update() override;

    [[nodiscard]] int GetDiceDotCount() const { return _diceDotCount; }
    [[nodiscard]] bool IsHold() const { return _isHold; }
    [[nodiscard]] int index() const { return _index; }
    // Shows the face; 0 empties the slot and clears the hold.
    void SetDice(int face);
    void SetHold(bool hold);
    // Whether a tap may change the hold now: the slot holds a face and the
    // match runs and is not paused.
    [[nodiscard]] bool CheckTouchable() const;
    // The player tapped the die.
    void OnTap();

private:
    [[nodiscard]] bool IsUnderTouch() const;

    FinalDiceController* _finalDiceController = nullptr;
    int _index = 0;
    int _diceDotCount = 0;
    bool _isHold = false;
    // The first touch began over the die (and its beginning was seen).
    bool _pressed = false;
    bool _tracking = false;
};

} // namespace brindo
