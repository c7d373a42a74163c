// Dice: one tumbling die on the tray. A 2D body with a circular collider
// that is thrown with a force, a sprite animation that cycles the tumble
// frames ("roll") and then shows the face state ("to1".."to6"). The face
// is decided before the throw; the tumble only shows it.
#pragma once

#include "platform/core/Math.h"
#include "platform/engine/Component.h"

#include <optional>

namespace brindo {

class CircleCollider2D;
class RollDice;
class Rigidbody2D;
class SpriteAnimator;

// Which die of a roll is thrown hardest: the last of the list (IndexOrder)
// or the first (ReverseOrder).
enum class ThrowOrder { IndexOrder, ReverseOrder };

class Dice : public Component {
public:
    enum class RollStarte { None = 0, Roll = 1, Stop = 2 };

    // Face range used only when a throw was given no face.
    int m_eyeMin = 1;
    int m_eyeMax = 6;

    void Awake() override;
    void Update() override;

    // Binds the die to its holder and its index in the roll list.
    void Bind(RollDice& owner, int diceIndex);
    // Starts the tumble that ends on `face` (0: a random face); without a
    // direction the throw goes along (1, 1).
    void SetRoll(int face, ThrowOrder order, std::optional<Vector2> direction = std::nullopt);
    // Ends the tumble at the next step (called by the stop timer).
    void Stop();
    // Shows the face: plays the state "to" followed by the digit.
    void SetPip(int face);
    void SetActiveCollider(bool active);

    // Face shown; -1 while tumbling.
    [[nodiscard]] int pip() const { return m_pip; }
    [[nodiscard]] RollStarte state() const { return _state; }
    // A throw is pending or running.
    [[nodiscard]] bool toRoll() const { return _toRoll; }
    [[nodiscard]] Vector2 rollVec() const { return _rollVec; }
    [[nodiscard]] Rigidbody2D& body() const { return *_rb; }
    // The holder the die is bound to.
    [[nodiscard]] RollDice* rollDice() const { return _rollDice; }

private:
    // The tumble routine, one step per frame while a throw runs.
    enum class Routine { Idle, Tumbling };

    void BeginRoutine();
    void ThrowBody();
    void FinishTumble();

    int m_pip = -1;
    Vector2 _rollVec;
    RollStarte _state = RollStarte::None;
    SpriteAnimator* _anm = nullptr;
    Rigidbody2D* _rb = nullptr;
    CircleCollider2D* _collider2D = nullptr;
    bool _toRoll = false;
    int _finalDice = 0;
    int _diceIndex = 0;
    RollDice* _rollDice = nullptr;
    Routine _routine = Routine::Idle;
    double _stopAt = -1;
};

} // namespace brindo
