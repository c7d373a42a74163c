#include "game/dice/RollDice.h"

#include "apphelpers/AudioHelper.h"
#include "game/rules/GameDefine.h"
#include "platform/tween/DOTween.h"
#include "util/Random.h"

#include <cassert>

namespace brindo {
namespace {

// Where a die starts on one axis: on the side opposite to its throw.
float StartOffset(float direction, float limit)
{
    return Mathf::Clamp(3.0f * Random::Range(-0.5f - direction, 0.5f - direction), -limit, limit);
}

} // namespace

void RollDice::Init(int index, LandedHandler onLanded)
{
    assert(dice != nullptr && "a thrown die's holder needs its die");
    _onLanded = std::move(onLanded);
    _index = index;
    dice->Bind(*this, index);
    SetDice(0);
}

void RollDice::SetDice(int face, ThrowOrder order, std::optional<Vector2> direction)
{
    _diceDotCount = face;
    const Vector2 throwDirection = direction.value_or(Vector2{1, 1});
    gameObject().SetActive(face > 0);
    if (face <= 0) return;
    transform().SetLocalPosition({StartOffset(throwDirection.x, 2.0f), StartOffset(throwDirection.y, 1.5f), 0});
    AudioHelper::Play(Fx::dice_roll);
    dice->SetRoll(face, order, throwDirection);
}

void RollDice::MoveToFinalDice(Vector3 target, bool last)
{
    _isLastMove = last;
    dice->SetActiveCollider(false);
    _flightFrom = dice->transform().position();
    _flightTo = target;
    if (Tween* flight = _flight.Get()) {
        flight->Restart();
    } else {
        _flight = &FlightTween();
    }
}

bool RollDice::IsMoving() const
{
    const Tween* flight = _flight.Get();
    return flight != nullptr && flight->IsPlaying();
}

// One tween per die for all its flights, restarted for each: a flight
// creates nothing. It runs the eased progress from the start to the slot.
Tween& RollDice::FlightTween()
{
    return DOTween::To(dice->transform(), [] { return 0.0f; }, [this](float eased) { OnFlightProgress(eased); },
                       1.0f, GameDefine::DICE_MOVE_DURATION)
        .SetEase(Ease::InBack)
        .SetAutoKill(false)
        .OnComplete([this] { OnFlightComplete(); });
}

void RollDice::OnFlightProgress(float eased)
{
    dice->transform().SetPosition(Mathf::LerpUnclamped(_flightFrom, _flightTo, eased));
}

void RollDice::OnFlightComplete()
{
    _onLanded(_index, _isLastMove);
}

} // namespace brindo
