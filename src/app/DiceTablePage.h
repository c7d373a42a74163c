// DiceTablePage: the page of the development table. It plays the part of
// the game page for the dice and the score sheet: it starts the match when
// the scene starts, keeps the status line up to date and shows the result.
#pragma once

#include "game/dice/IDiceGamePage.h"
#include "platform/engine/Component.h"
#include "platform/rx/Subscription.h"

namespace brindo {

class Button;
class DiceMatchController;
class GameMasterController;
class RollButtonController;
class SectionController;
class Text;

class DiceTablePage : public Component, public IDiceGamePage {
public:
    struct Parts {
        GameMasterController& gameMaster;
        DiceMatchController& dice;
        SectionController& sheet;
        RollButtonController& rollButton;
        Text& status;
        Text& result;
        Button& newMatch;
    };
    void Construct(const Parts& parts);

    void Start() override;
    void Update() override;

    GameMasterController& gameMasterController() override { return *_gameMaster; }
    SectionController& sectionController() override { return *_sheet; }
    RollButtonController& rollButtonController() override { return *_rollButton; }
    void CheckTurnInfo() override;
    void PlayYatzyAni(bool play) override;

private:
    void ShowResult();

    GameMasterController* _gameMaster = nullptr;
    DiceMatchController* _dice = nullptr;
    SectionController* _sheet = nullptr;
    RollButtonController* _rollButton = nullptr;
    Text* _status = nullptr;
    Text* _result = nullptr;
    Button* _newMatch = nullptr;
    Subscription _gameOver;
};

} // namespace brindo
