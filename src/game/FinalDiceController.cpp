/*
 * Manages the kept dice as one row: it empties and repositions them, passes the whole row to the
 * page's section controller, and enables the roll button according to how many dice are still
 * free. Init has to run first, because the other steps reach the page and the roll controller
 * through the master controller it stores.
 */
#include "game/FinalDiceController.h"

#include "game/FinalDice.h"
#include "game/GameMasterController.h"
#include "game/IGamePage.h"
#include "game/RollButtonController.h"
#include "game/RollDiceController.h"
#include "game/SectionController.h"
#include "platform/engine/Transform.h"
#include "toolkit/Log.h"

#include <algorithm>

namespace brindo {

void FinalDiceController::Init(GameMasterController& controller)
{
    gameMasterController = &controller;
    for (std::size_t i = 0; i < _finalDiceList.size(); ++i) {
        _finalDiceList[i]->Init(*this, static_cast<int>(i));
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
        dice->transform().SetLocalPosition(Vector3::Zero());
        dice->transform().SetLocalScale(Vector3::One());
    }
}

void FinalDiceController::SetFinalDiceDotCount()
{
    if (IGamePage* page = gameMasterController->gamePageController) {
        page->sectionController().CheckSectionAfterRoll(_finalDiceList);
    }
}

void FinalDiceController::CheckHoldCount()
{
    // With no rolls left the button stays as it is. Otherwise holding the last free die disables
    // it, and releasing one enables it again.
    if (gameMasterController->rollDiceController->GetRemainRollCount() <= 0) return;
    if (IGamePage* page = gameMasterController->gamePageController) {
        page->rollButtonController().SetBtnRollInteractable(GetDiceRollableCount() > 0);
    }
}

// An empty slot counts as rollable, since only the hold is tested and SetDice(0) clears it.
int FinalDiceController::GetDiceRollableCount() const
{
    return static_cast<int>(
        std::count_if(_finalDiceList.begin(), _finalDiceList.end(), [](const FinalDice* dice) { return !dice->IsHold(); }));
}

} // namespace brindo
