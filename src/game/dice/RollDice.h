// RollDice: the holder of one thrown die on the tray. It places the die on
// the side opposite to its throw, starts the tumble and flies it into its
// slot of the kept row, where the kept die takes its face.
#pragma once

#include "game/dice/Dice.h"
#include "platform/core/Math.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

#include <optional>

namespace brindo {

class RollDiceController;
class Tween;

class RollDice : public Component {
public:
    // The tumbling die, a child of this holder (set in the scene).
    Dice* dice = nullptr;

    // Stores the owner and the index, binds the die and hides it.
    void Init(RollDiceController& controller, int index);
    // Face 0 hides the die; any other face places and throws it.
    void SetDice(int face, ThrowOrder order = ThrowOrder::IndexOrder, std::optional<Vector2> direction = std::nullopt);
    // Flies the die to `target` (world space); on landing the kept row takes
    // the face, and after the last flight of the roll the roll ends.
    void MoveToFinalDice(Vector3 target, bool last);

    [[nodiscard]] int GetDiceDotCount() const { return _diceDotCount; }
    [[nodiscard]] int index() const { return _index; }
    // The flight is running.
    [[nodiscard]] bool IsMoving() const;

private:
    void OnFlightProgress(float eased);
    void OnFlightComplete();
    [[nodiscard]] Tween& FlightTween();

    RollDiceController* _rollDiceController = nullptr;
    int _index = 0;
    int _diceDotCount = 0;
    bool _isLastMove = false;
    Vector3 _flightFrom;
    Vector3 _flightTo;
    Handle<Tween> _flight;
};

} // namespace brindo
