/*
 * Shows one kept die and turns a press on it into a hold change. Update recognises the tap and
 * calls OnTap, which checks with the match, changes the hold there and then notifies the row. The
 * hold itself lives in the match, and this class keeps just the face it shows and the state of the
 * current press.
 */
#include "game/dice/FinalDice.h"

#include "apphelpers/AudioHelper.h"
#include "apphelpers/DataHelper.h"
#include "game/rules/DiceMatch.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/tween/TweenAnimation.h"
#include "util/InputHelper.h"

namespace brindo {

void FinalDice::Init(DiceMatch& match, int index, std::function<void()> onHoldChanged)
{
    _match = &match;
    _index = index;
    _onHoldChanged = std::move(onHoldChanged);
}

void FinalDice::SetDice(int face)
{
    _diceDotCount = face;
    // Entry 0 takes part like the others, so face 0 brings up the empty slot.
    for (std::size_t value = 0; value < diceObjs.size(); ++value) {
        if (diceObjs[value] != nullptr) diceObjs[value]->SetActive(static_cast<int>(value) == face);
    }
    // Emptying a slot returns before the landing animation.
    if (face == 0) {
        if (holdObj != nullptr) holdObj->SetActive(false);
        return;
    }
    if (setDiceAni != nullptr) setDiceAni->DORestart();
}

void FinalDice::SetHold(bool hold)
{
    // Needs Init first, as _match is not checked here.
    _match->SetHold(_index, hold);
    if (holdObj != nullptr) holdObj->SetActive(hold);
}

bool FinalDice::IsHold() const { return _match != nullptr && _match->IsHeld(_index); }

bool FinalDice::CheckTouchable() const
{
    return _match != nullptr && !DataHelper::isPause && _match->CanHold(_index);
}

void FinalDice::OnTap()
{
    if (!CheckTouchable()) return;
    const bool held = IsHold();
    AudioHelper::Play(held ? Fx::dice_unselect : Fx::dice_select);
    SetHold(!held);
    // Called after the match has changed, because the row counts the unheld dice from it.
    _onHoldChanged();
}

// A tap is a press that begins over the die and is released over it. A
// touch that began and ended within one frame counts where it ended.
void FinalDice::Update()
{
    if (InputHelper::GetDown()) {
        _pressed = IsUnderTouch();
        _tracking = true;
    } else if (InputHelper::GetUp()) {
        // If the beginning was seen, it must have been over this die; if not, the release alone
        // decides.
        const bool tapped = (_tracking ? _pressed : true) && IsUnderTouch();
        _pressed = _tracking = false;
        if (tapped) OnTap();
    } else if (!InputHelper::IsInput() || InputHelper::IsCancel()) {
        // A cancelled or lost touch is forgotten, so it cannot complete a later tap.
        _pressed = _tracking = false;
    }
}

bool FinalDice::IsUnderTouch() const
{
    const Camera* camera = Camera::FindWithTag(Camera::GAME_CAMERA_TAG);
    if (camera == nullptr || tapCollider == nullptr) return false;
    const Vector2 screen = InputHelper::GetPosition();
    const Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    return tapCollider->OverlapPoint({world.x, world.y});
}

} // namespace brindo
