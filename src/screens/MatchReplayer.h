// MatchReplayer: plays a watched match again on the game page from its move
// log. Each move is made when the match clock reaches its time, through the
// same controls a player uses (the roll button, a tap on a kept die, a
// row's score button, the pause popup and its buttons); a move the game is
// not ready for yet is tried again on the next frame. Moves come late in
// the frame, after the dice and tweens moved. Once the clock runs
// (the clock's first frame at the normal pace, as the clock counts that
// frame whole), the game time runs at the watch speed, slowed just before
// a move so that it comes on time.
#pragma once

#include "game/rules/MatchMoveLog.h"
#include "platform/engine/Component.h"
#include "platform/rx/Subscription.h"

#include <optional>

namespace brindo {

class DiceMatchController;
class RollButtonController;
class SectionController;

class MatchReplayer : public Component {
public:
    // Keeps its own copy of the log: the watch may end while the page lives on.
    void Init(MatchMoveLog log, int speed, DiceMatchController& dice, RollButtonController& rollButton,
              SectionController& sheet);
    // Makes no more moves and gives the time its normal pace back (the watch ended).
    void Stop();

    void LateUpdate() override;
    void OnDestroy() override;

private:
    // True once the game took the move.
    bool Perform(const MatchMove& move);
    bool Roll();
    bool SetHold(int slot, bool held);
    bool Write(eSectionItemType row);
    // Presses the pause popup's button once; true once `done` holds.
    bool PressOnPause(const char* button, bool done);
    void PaceTime(double clock);

    std::optional<MatchMoveLog> _log;
    int _speed = 1;
    DiceMatchController* _dice = nullptr;
    RollButtonController* _rollButton = nullptr;
    SectionController* _sheet = nullptr;
    std::optional<double> _clockStart;
    std::size_t _next = 0;
    // The earliest the roll in flight could land.
    double _rollLandsAt = 0;
    // The pause, resume or finish of the next move was asked for.
    bool _asked = false;
    Subscription _clockSubscription;
};

} // namespace brindo
