/*
 * Connects the rules in MergeMatch with the scene. NewGame builds the match and hands it to the
 * block and preview controllers, and OnRunGame then lets the first block start. What happens in
 * the match comes back through OnMatchEvent, which publishes it and passes scores and endings to
 * the driver.
 */
#include "game/merge/MergeMatchController.h"

#include "game/GameMasterController.h"
#include "game/SkillzRandomHelper.h"
#include "game/merge/MergeToMaxNumberFloaterController.h"
#include "game/merge/NextBlockController.h"
#include "game/merge/NumberBlockController.h"
#include "platform/rx/MessageBroker.h"
#include "toolkit/Log.h"

#include <string>

namespace brindo {
namespace {

void LogExceptDraw(const NumberList::ExceptDraw& draw)
{
    Log::Verbose("NumberBlockController", "GetCreateExceptNumber rand: " + std::to_string(draw.rand) + ", rate: " +
                                              std::to_string(draw.lower) + "~" + std::to_string(draw.upper) +
                                              ", number: " + std::to_string(draw.number));
}

} // namespace

void MergeMatchController::NewGame(GameMasterController& driver)
{
    // Stored before the match exists, because OnMatchEvent uses the driver for scores and endings.
    _gameMasterController = &driver;
    // This destroys the previous match. NextBlockController keeps a pointer to the match it was
    // given, so it has to be initialised again below.
    _match = std::make_unique<MergeMatch>([](int min, int max) { return SkillzRandomHelper::Range(min, max); },
                                          [this](const MergeMatchEvent& event) { OnMatchEvent(event); },
                                          LogExceptDraw);
    _match->Init();
    numberBlockController->gameMasterController = &driver;
    numberBlockController->Init(*_match);
    if (nextBlockController != nullptr) nextBlockController->Init(*_match);
    if (mergeToMaxNumberFloater != nullptr) mergeToMaxNumberFloater->Init(driver);
}

void MergeMatchController::OnRunGame() { numberBlockController->StartBlock(); }

void MergeMatchController::OnGameOver(GameOverReason reason, int timeBonus)
{
    // There is no match to end before the first NewGame.
    if (_match) _match->End(reason, timeBonus);
}

void MergeMatchController::OnMatchEvent(const MergeMatchEvent& event)
{
    // The visit unpacks the variant, so subscribers receive the concrete event type.
    std::visit([](const auto& happened) { MessageBroker::Default().Publish(happened); }, event);
    if (const auto* score = std::get_if<ScoreAdded>(&event)) {
        // The counted score changes at once for every type; only the displayed score may lag
        // behind.
        _gameMasterController->AddScore(score->score, score->type);
        // Merge, combo and 2048 points reach the displayed score with their flying texts.
        if (score->type == ScoreType::Make2048 && mergeToMaxNumberFloater != nullptr) {
            mergeToMaxNumberFloater->Play();
        } else if (score->type != ScoreType::Merge && score->type != ScoreType::Combo) {
            // Make2048 also lands here when there is no bonus text, so its points still reach the
            // display.
            _gameMasterController->AddViewScore(score->score);
        }
    } else if (const auto* ending = std::get_if<MergeEndingAsked>(&event)) {
        _gameMasterController->FlushGameOverReason(ending->reason);
    }
}

} // namespace brindo
