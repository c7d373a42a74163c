// MergeTablePage: the page of the block-merge development table. It starts
// the match when the scene starts, keeps the status line up to date and
// shows the result.
#pragma once

#include "game/rules/GameEnums.h"
#include "platform/engine/Component.h"
#include "platform/rx/Subscription.h"

namespace brindo {

class Button;
class GameMasterController;
class Text;

class MergeTablePage : public Component {
public:
    struct Parts {
        GameMasterController& gameMaster;
        Text& status;
        // The result text and the new-match button, on the card that holds both.
        Text& result;
        Button& newMatch;
    };
    void Construct(const Parts& parts);

    void Start() override;
    void Update() override;

private:
    void ShowResult(GameOverReason reason);

    GameMasterController* _gameMaster = nullptr;
    Text* _status = nullptr;
    Text* _result = nullptr;
    Button* _newMatch = nullptr;
    Subscription _gameOver;
};

} // namespace brindo
