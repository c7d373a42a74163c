/*
 * Shows one die face out of a set of objects and lets the player hold or release the die by
 * tapping it. Update turns touch input into taps, OnTap checks that the match accepts them, flips
 * the hold and then has the controller check the hold count. Init has to come first, since without
 * a controller every tap is refused.
 */
#include "game/FinalDice.h"

#include "apphelpers/AudioHelper.h"
#include "apphelpers/DataHelper.h"
#include "game/FinalDiceController.h"
#include "game/GameMasterController.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/tween/TweenAnimation.h"
#include "toolkit/TraceWriter.h"
#include "util/InputHelper.h"

namespace brindo {

void FinalDice::Init(FinalDiceController& controller, int index)
{
    _finalDiceController = &controller;
    _index = index;
}

// The face is also the index of the object to show: 3 activates diceObjs[3] and turns the others
// off. Face 0 means no rolled value, so it releases the hold and skips the animation; other faces
// leave the hold as it is.
void FinalDice::SetDice(int face)
{
    _diceDotCount = face;
    for (std::size_t value = 0; value < diceObjs.size(); ++value) {
        if (diceObjs[value] != nullptr) diceObjs[value]->SetActive(static_cast<int>(value) == face);
    }
    if (face == 0) {
        SetHold(false);
        return;
    }
    if (setDiceAni != nullptr) setDiceAni->DORestart();
}

void FinalDice::SetHold(bool hold)
{
    const bool changed = hold != _isHold;
    _isHold = hold;
    if (holdObj != nullptr) holdObj->SetActive(hold);
    // Only a real change is traced, so repeated calls with the same value write nothing.
    if (changed && TraceWriter::IsOpen()) TraceWriter::Write("hold", {{"index", _index}, {"held", hold}});
}

bool FinalDice::CheckTouchable() const
{
    if (_finalDiceController == nullptr || DataHelper::isPause) return false;
    const GameMasterController* match = _finalDiceController->gameMasterController;
    if (match == nullptr || match->IsGameOver()) return false;
    return _diceDotCount > 0;
}

void FinalDice::OnTap()
{
    if (!CheckTouchable()) return;
    AudioHelper::Play(_isHold ? Fx::dice_unselect : Fx::dice_select);
    SetHold(!_isHold);
    _finalDiceController->CheckHoldCount();
}

// A tap is a press that begins over the die and is released over it. A
// touch that began and ended within one frame counts where it ended.
void FinalDice::Update()
{
    if (InputHelper::GetDown()) {
        _pressed = IsUnderTouch();
        _tracking = true;
    } else if (InputHelper::GetUp()) {
        // A press that began elsewhere leaves _tracking true and _pressed false, so sliding onto
        // the die and releasing is no tap.
        const bool tapped = (_tracking ? _pressed : true) && IsUnderTouch();
        _pressed = _tracking = false;
        if (tapped) OnTap();
    } else if (!InputHelper::IsInput() || InputHelper::IsCancel()) {
        // A cancelled or lost touch is forgotten, so its press cannot combine with a later
        // release.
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
