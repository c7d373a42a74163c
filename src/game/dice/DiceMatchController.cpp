/*
 * Links one DiceMatch to the objects that show and drive it. NewGame creates the match and hands
 * it to the sheet, the kept row and the roller; from then on the match reports back through
 * OnMatchEvent, which publishes the event and then acts on the kinds it handles. SetBoardHidden
 * works apart from that flow and changes what is drawn, not the match.
 */
#include "game/dice/DiceMatchController.h"

#include "apphelpers/DataHelper.h"
#include "game/dice/FinalDiceController.h"
#include "game/GameMasterController.h"
#include "game/dice/IDiceGamePage.h"
#include "game/dice/RollDice.h"
#include "game/dice/RollDiceController.h"
#include "game/dice/SectionController.h"
#include "platform/engine/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/rx/MessageBroker.h"

namespace brindo {

void DiceMatchController::NewGame(GameMasterController& driver)
{
    // The driver is stored before the match exists, because OnMatchEvent uses it without a null
    // check.
    _gameMasterController = &driver;
    // Replacing the match destroys the previous one, and the kept row still points to that until
    // its Init below.
    _match = std::make_unique<DiceMatch>([this](const DiceMatchEvent& event) { OnMatchEvent(event); });
    SectionController* sheet = Sheet();
    if (sheet != nullptr) sheet->SetMatch(*_match);
    finalDiceController->Init(*_match, sheet);
    rollDiceController->Init(*_match, sheet, driver.vibrationHelper());
}

void DiceMatchController::OnRunGame()
{
    if (SectionController* sheet = Sheet()) sheet->SetEnableTooltip(true);
}

void DiceMatchController::OnGameOver(GameOverReason reason, int timeBonus)
{
    // Without a NewGame there is no match to end, but the dice and the sheet are still told.
    if (_match) _match->End(reason, timeBonus);
    finalDiceController->SetGameOver(true);
    if (SectionController* sheet = Sheet()) sheet->SetEnableTooltip(false);
}

void DiceMatchController::OnMatchEvent(const DiceMatchEvent& event)
{
    // The visit publishes the concrete event type, not the variant. Listeners therefore hear of a
    // score before the driver adds it.
    std::visit([](const auto& happened) { MessageBroker::Default().Publish(happened); }, event);
    if (const auto* score = std::get_if<ScoreAdded>(&event)) {
        _gameMasterController->AddScore(score->score, score->type);
    } else if (const auto* written = std::get_if<RowWritten>(&event)) {
        if (SectionController* sheet = Sheet()) sheet->OnRowWritten(*written);
    } else if (const auto* scored = std::get_if<TurnScored>(&event)) {
        // The count is stored before the page is asked to check its turn display.
        DataHelper::turnCount = scored->turns;
        if (gamePageController != nullptr) gamePageController->CheckTurnInfo();
    } else if (std::holds_alternative<TurnStarted>(event)) {
        finalDiceController->Reset();
        rollDiceController->ResetAll();
    } else if (std::holds_alternative<SheetCompleted>(event)) {
        _gameMasterController->FlushGameOverReason(GameOverReason::Clear);
    }
}

void DiceMatchController::SetBoardHidden(bool hidden)
{
    if (hidden == _boardHidden) return;
    _boardHidden = hidden;
    if (SectionController* sheet = Sheet()) sheet->SetHidden(hidden);
    if (!hidden) {
        for (const Handle<SpriteRenderer>& picture : _hiddenPictures) {
            // A picture may have been destroyed while hidden, in which case its handle yields null
            // and is skipped.
            if (SpriteRenderer* renderer = picture.Get()) renderer->SetEnabled(true);
        }
        _hiddenPictures.clear();
        return;
    }
    std::vector<SpriteRenderer*> pictures;
    // Hiding uses the renderers' enabled flag. The kept dice choose their face with the objects'
    // active flag, so the face shown survives a hide.
    finalDiceController->gameObject().GetComponentsInChildren(pictures, true);
    for (RollDice* thrown : rollDiceController->rollDiceList) thrown->gameObject().GetComponentsInChildren(pictures, true);
    for (SpriteRenderer* renderer : pictures) {
        // Pictures that were already off are not recorded, so showing the board again does not
        // turn them on.
        if (!renderer->enabled()) continue;
        renderer->SetEnabled(false);
        _hiddenPictures.emplace_back(renderer);
    }
}

SectionController* DiceMatchController::Sheet() const
{
    return gamePageController != nullptr ? &gamePageController->sectionController() : nullptr;
}

} // namespace brindo
