/*
 * Connects a match driver to a status text and a result card. Construct must hand over the parts
 * before Start, which hides the card, listens for the ending and only then starts the match.
 * Update rewrites the status line, and the ending stops the clock and brings the card back.
 */
#include "app/MergeTablePage.h"

#include "app/MergeTableScene.h"
#include "app/TableClock.h"
#include "apphelpers/DataHelper.h"
#include "game/GameMasterController.h"
#include "game/GameViewModel.h"
#include "game/TimeManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace brindo {
namespace {

const char* EndingWord(GameOverReason reason)
{
    switch (reason) {
    case GameOverReason::Clear: return "2048!";
    case GameOverReason::GameOver: return "The board is full!";
    case GameOverReason::Force: return "Finished";
    // None does not get here from Start, which filters it out; it shares the time-up wording only
    // to complete the switch.
    case GameOverReason::TimeUp:
    case GameOverReason::None: break;
    }
    return "Time is up!";
}

} // namespace

void MergeTablePage::Construct(const Parts& parts)
{
    _gameMaster = &parts.gameMaster;
    _status = &parts.status;
    _result = &parts.result;
    _newMatch = &parts.newMatch;
    // Loads the scene afresh, so nothing of the finished match has to be reset by hand.
    _newMatch->onClick.AddListener([] { Engine::Current().scenes().LoadScene(MergeTableScene::NAME); });
}

void MergeTablePage::Start()
{
    DataHelper::Init();
    // The parent is the card, so the button hides with the text.
    _result->transform().parent()->gameObject().SetActive(false);
    _gameOver = _gameMaster->GameOver().Subscribe([this](GameOverReason reason) {
        if (reason != GameOverReason::None) ShowResult(reason);
    });
    _gameMaster->NewGame();
    _gameMaster->RunGame();
}

void MergeTablePage::Update()
{
    _status->text = TableClock(_gameMaster->timeManager().LeftTime()) + "   score " +
                    std::to_string(_gameMaster->gameViewModel().ViewScore().Value());
}

void MergeTablePage::ShowResult(GameOverReason reason)
{
    _gameMaster->timeManager().Stop();
    _result->text = std::string(EndingWord(reason)) + "\nScore " +
                    std::to_string(_gameMaster->gameViewModel().Score().Value());
    _result->transform().parent()->gameObject().SetActive(true);
}

} // namespace brindo
