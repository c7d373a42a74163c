// FinalDice: one die of the kept row. It shows its face (or the empty
// slot) and the match's hold of its slot, and asks the match to toggle the
// hold when the player taps it: a press that begins and is released over
// the die.
#pragma once

#include "platform/engine/Component.h"

#include <array>
#include <functional>

namespace brindo {

class BoxCollider2D;
class DiceMatch;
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

    // Binds the die to its slot of the match; `onHoldChanged` follows every hold the player changes.
    void Init(DiceMatch& match, int index, std::function<void()> onHoldChanged);
    void Update() override;

    // The face shown.
    [[nodiscard]] int GetDiceDotCount() const { return _diceDotCount; }
    // The match holds this slot.
    [[nodiscard]] bool IsHold() const;
    [[nodiscard]] int index() const { return _index; }
    // Shows the face; 0 empties the slot and hides the hold marker.
    void SetDice(int face);
    // Holds or releases the slot in the match and shows it.
    void SetHold(bool hold);
    // Whether a tap may change the hold now: the match has a face in the
    // slot, runs and is not paused.
    [[nodiscard]] bool CheckTouchable() const;
    // The player tapped the die.
    void OnTap();

private:
    [[nodiscard]] bool IsUnderTouch() const;

    DiceMatch* _match = nullptr;
    std::function<void()> _onHoldChanged;
    int _index = 0;
    int _diceDotCount = 0;
    // The first touch began over the die (and its beginning was seen).
    bool _pressed = false;
    bool _tracking = false;
};

} // namespace brindo
