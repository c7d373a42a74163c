/*
 * Runs one dice match on the development table through controllers it is handed by reference.
 * Construct() must come before Start(), which uses the stored pointers without checking them.
 * Start() ties the controllers to this page, hides the result and sets the match going; Update()
 * rewrites the status line from their state, and a game-over value brings up ShowResult(). A new
 * match is a fresh load of the scene, not a reset of these objects.
 */
#include "app/DiceTablePage.h"

#include "app/DiceTableScene.h"
#include "app/TableClock.h"
#include "apphelpers/AudioHelper.h"
#include "apphelpers/DataHelper.h"
#include "game/rules/DiceMatch.h"
#include "game/dice/DiceMatchController.h"
#include "game/GameMasterController.h"
#include "game/GameViewModel.h"
#include "game/dice/RollButtonController.h"
#include "game/dice/SectionController.h"
#include "game/TimeManager.h"
#include "game/rules/GameDefine.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <algorithm>


namespace brindo {
void DiceTablePage::Construct(const Parts& parts)
{
    _gameMaster = &parts.gameMaster;
    _dice = &parts.dice;
    _sheet = &parts.sheet;
    _rollButton = &parts.rollButton;
    _status = &parts.status;
    _result = &parts.result;
    _newMatch = &parts.newMatch;
    _newMatch->onClick.AddListener([] { Engine::Current().scenes().LoadScene(DiceTableScene::NAME); });
}

void DiceTablePage::Start()
{
    DataHelper::Init();
    _dice->gamePageController = this;
    _sheet->Init(*this);
    _rollButton->Init();
    _result->gameObject().SetActive(false);
    _newMatch->gameObject().SetActive(false);
    // Subscribed before NewGame() and RunGame(), so an end reported during either is not missed.
    // None is not an end and is ignored.
    _gameOver = _gameMaster->GameOver().Subscribe([this](GameOverReason reason) {
        if (reason != GameOverReason::None) ShowResult();
    });
    _gameMaster->NewGame();
    _gameMaster->RunGame();
    _rollButton->SetActive(true);
    AudioHelper::Play(Bgm::bgm_ingame);
}

void DiceTablePage::Update()
{
    const DiceMatch* match = _dice->match();
    // One is added for display, so Turn() 0, or no match yet, shows as turn 1. The cap keeps a
    // finished match at the last turn instead of one beyond it.
    const int turn = std::min((match != nullptr ? match->Turn() : 0) + 1, GameDefine::MAX_TURN_COUNT);
    _status->text = TableClock(_gameMaster->timeManager().LeftTime()) + "   score " +
                    std::to_string(_gameMaster->gameViewModel().ViewScore().Value()) + "   turn " +
                    std::to_string(turn) + "/" + std::to_string(GameDefine::MAX_TURN_COUNT);
}

void DiceTablePage::CheckTurnInfo() {}

void DiceTablePage::PlayYatzyAni(bool) {}

void DiceTablePage::ShowResult()
{
    _gameMaster->timeManager().Stop();
    _rollButton->SetActive(false);
    const GameOverReason reason = _gameMaster->GameOver().Value();
    // Any reason other than Clear gets the time-out text, and so would a newly added one.
    _result->text = std::string(reason == GameOverReason::Clear ? "Sheet complete!" : "Time is up!") +
                    "\nScore " + std::to_string(_gameMaster->gameViewModel().Score().Value());
    _result->gameObject().SetActive(true);
    _newMatch->gameObject().SetActive(true);
}

} // namespace brindo
