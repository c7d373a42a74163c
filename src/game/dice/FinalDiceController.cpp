/*
 * Keeps the five kept dice in step with the match. Init binds them and must come before the
 * methods that read the match; after that, hold changes arrive through the callback given to the
 * dice.
 */
#include "game/dice/FinalDiceController.h"

#include "game/dice/FinalDice.h"
#include "game/dice/RollButtonController.h"
#include "game/dice/SectionController.h"
#include "game/rules/DiceMatch.h"
#include "platform/engine/Transform.h"
#include "toolkit/Log.h"

namespace brindo {

void FinalDiceController::Init(DiceMatch& match, SectionController* sheet)
{
    _match = &match;
    _sheet = sheet;
    for (std::size_t i = 0; i < _finalDiceList.size(); ++i) {
        // The position in the list becomes the die's slot in the match, so the list must run left
        // to right.
        _finalDiceList[i]->Init(match, static_cast<int>(i), [this] { CheckHoldCount(); });
        _finalDiceList[i]->SetDice(0);
    }
    SetGameOver(false);
}

void FinalDiceController::SetGameOver(bool gameOver)
{
    isGameOver = gameOver;
    Log::Verbose("FinalDiceController", std::string("SetGameOver : ") + (gameOver ? "True" : "False"));
}

void FinalDiceController::Reset()
{
    for (FinalDice* dice : _finalDiceList) {
        dice->SetDice(0);
        // Undoes any movement or scaling left on the die from the turn before.
        dice->transform().SetLocalPosition(Vector3::Zero());
        dice->transform().SetLocalScale(Vector3::One());
    }
}

void FinalDiceController::SetFinalDiceDotCount()
{
    if (_sheet != nullptr) _sheet->CheckSectionAfterRoll(_match->Faces());
}

void FinalDiceController::CheckHoldCount()
{
    // With no rolls left the button is not touched, so releasing a die cannot enable it again.
    if (_match->RollsLeft() <= 0 || rollButtonController == nullptr) return;
    // With all dice held the count is 0 and the button is disabled; releasing one enables it.
    rollButtonController->SetBtnRollInteractable(GetDiceRollableCount() > 0);
}

int FinalDiceController::GetDiceRollableCount() const { return _match != nullptr ? _match->UnheldCount() : 0; }

} // namespace brindo
