// RollDice: the holder of one thrown die on the tray. It places the die on
// the side opposite to its throw, starts the tumble and flies it into its
// slot of the kept row, and tells its owner when it has landed there.
#pragma once

#include "game/dice/Dice.h"
#include "platform/core/Math.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

#include <functional>
#include <optional>

namespace brindo {

class Tween;

class RollDice : public Component {
public:
    // The tumbling die, a child of this holder (set in the scene).
    Dice* dice = nullptr;

    // A flight has landed: the holder's index, and whether it was the roll's last flight.
    using LandedHandler = std::function<void(int index, bool last)>;

    // Stores the index and the landing handler, binds the die and hides it.
    void Init(int index, LandedHandler onLanded);
    // Face 0 hides the die; any other face places and throws it.
    void SetDice(int face, ThrowOrder order = ThrowOrder::IndexOrder, std::optional<Vector2> direction = std::nullopt);
    // Flies the die to `target` (world space) and tells the landing handler.
    void MoveToFinalDice(Vector3 target, bool last);

    [[nodiscard]] int GetDiceDotCount() const { return _diceDotCount; }
    [[nodiscard]] int index() const { return _index; }
    // The flight is running.
    [[nodiscard]] bool IsMoving() const;

private:
    void OnFlightProgress(float eased);
    void OnFlightComplete();
    [[nodiscard]] Tween& FlightTween();

    LandedHandler _onLanded;
    int _index = 0;
    int _diceDotCount = 0;
    bool _isLastMove = false;
    Vector3 _flightFrom;
    Vector3 _flightTo;
    Handle<Tween> _flight;
};

} // namespace brindo
