/*
 * Runs a throw as a small state machine driven by Update. SetRoll stores the face, pushes the body
 * and sets a random stop time; when that time comes, Stop changes the state and FinishTumble shows
 * the face. The physics has no influence on the result.
 */
#include "game/dice/Dice.h"

#include "game/SpriteAnimator.h"
#include "platform/engine/Time.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "util/Random.h"

#include <cassert>
#include <string_view>

namespace brindo {
namespace {
constexpr std::string_view ROLL_STATE = "roll";
}

void Dice::Awake()
{
    _anm = GetComponent<SpriteAnimator>();
    _rb = GetComponent<Rigidbody2D>();
    _collider2D = GetComponent<CircleCollider2D>();
    assert(_anm != nullptr && _rb != nullptr && _collider2D != nullptr &&
           "a die needs a SpriteAnimator, a Rigidbody2D and a CircleCollider2D on its object");
    // Kinematic until the first throw, so forces and gravity do not move a waiting die.
    _rb->SetBodyType(RigidbodyType2D::Kinematic);
}

void Dice::Bind(RollDice& owner, int diceIndex)
{
    _rollDice = &owner;
    _diceIndex = diceIndex;
}

void Dice::SetRoll(int face, ThrowOrder order, std::optional<Vector2> direction)
{
    _finalDice = face;
    transform().SetLocalPosition(Vector3::Zero());
    _toRoll = true;
    SetActiveCollider(true);
    // In index order the first die is thrown softest and the last hardest.
    const int rank = order == ThrowOrder::IndexOrder ? _diceIndex : 4 - _diceIndex;
    // Rank 0 draws a strength from 100 to 500 and rank 4 from 500 to 900. Neighbouring ranges
    // overlap, so the order is a tendency between neighbours.
    const float base = 100.0f * static_cast<float>(rank);
    const float strength = Random::Range(base + 100.0f, base + 500.0f);
    _rollVec = direction.value_or(Vector2{1, 1}) * strength;
    BeginRoutine();
    // Each die draws its own stop time within a second, so the dice do not all settle together.
    _stopAt = Time::Now() + static_cast<double>(Random::Range(0.0f, 1.0f));
}

void Dice::Stop() { _state = RollStarte::Stop; }

void Dice::SetPip(int face)
{
    assert(face >= 1 && face <= 9 && "a die shows one digit");
    m_pip = face;
    // The array has no terminating zero, so its size is passed along; face 4 gives "to4".
    const char stateName[] = {'t', 'o', static_cast<char>('0' + face)};
    _anm->Play(std::string_view(stateName, sizeof stateName));
}

void Dice::SetActiveCollider(bool active) { _collider2D->SetEnabled(active); }

void Dice::Update()
{
    // A negative stop time means that no timer is set. This check comes first so that the tumble
    // can end in the same frame.
    if (_stopAt >= 0 && Time::Now() >= _stopAt) {
        _stopAt = -1;
        Stop();
    }
    if (_routine == Routine::Tumbling && _state != RollStarte::Roll) FinishTumble();
}

// The routine's first steps run at once: the throw is already pending.
void Dice::BeginRoutine()
{
    _rb->SetBodyType(RigidbodyType2D::Kinematic);
    _state = RollStarte::Stop;
    m_pip = -1;
    _anm->Play(ROLL_STATE);
    ThrowBody();
}

void Dice::ThrowBody()
{
    _state = RollStarte::Roll;
    _rb->SetBodyType(RigidbodyType2D::Dynamic);
    // Clears the speed left from an earlier throw, which would otherwise add to the new force.
    _rb->SetVelocity(Vector2::Zero());
    _rb->AddForce(_rollVec);
    _anm->Play(ROLL_STATE);
    _routine = Routine::Tumbling;
}

void Dice::FinishTumble()
{
    _routine = Routine::Idle;
    // Zero stands for no given face; the upper bound is raised by one so that m_eyeMax can be
    // drawn.
    const int face = _finalDice != 0 ? _finalDice : Random::Range(m_eyeMin, m_eyeMax + 1);
    SetPip(face);
    _toRoll = false;
}

} // namespace brindo
