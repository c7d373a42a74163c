/*
 * Feeds a recorded move log back into a live match, one frame at a time. Init arms it, and the
 * message that the match clock started gives the zero point from which move times are counted.
 * Each LateUpdate then performs the moves that are due, in log order, and sets the time scale for
 * the next frame. A move counts as done only when the match's own state shows it, so a refused one
 * stays at the head of the log and holds back those behind it. Stop drops the log, which turns
 * later frames into no-ops.
 */
#include "screens/MatchReplayer.h"

#include "apphelpers/DataHelper.h"
#include "game/ScoreMessage.h"
#include "game/dice/DiceMatchController.h"
#include "game/dice/FinalDice.h"
#include "game/dice/FinalDiceController.h"
#include "game/dice/RollButtonController.h"
#include "game/dice/SectionController.h"
#include "game/dice/SectionItem.h"
#include "game/rules/RollTiming.h"
#include "navigation/NavigationHelper.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/rx/MessageBroker.h"
#include "platform/ui/Button.h"

#include <algorithm>
#include <utility>

namespace brindo {
namespace {
// The slowest the time runs to land on a move's second.
constexpr double MIN_TIME_SCALE = 0.001;
} // namespace

// Call this before the match clock starts: the start time is taken only from the message, and
// without it LateUpdate does nothing. The three controllers are kept as plain pointers, so they
// must live until Stop.
void MatchReplayer::Init(MatchMoveLog log, int speed, DiceMatchController& dice, RollButtonController& rollButton,
                         SectionController& sheet)
{
    _log = std::move(log);
    _speed = speed;
    _dice = &dice;
    _rollButton = &rollButton;
    _sheet = &sheet;
    _clockStart.reset();
    _next = 0;
    _rollLandsAt = 0;
    _asked = false;
    _clockSubscription = MessageBroker::Default().Receive<MatchClockStartedMessage>().Subscribe(
        [this](const MatchClockStartedMessage&) { _clockStart = Time::Now(); });
}

// May be called more than once, and OnDestroy calls it too. The time scale is global, so leaving
// it at the watch speed would affect the rest of the game.
void MatchReplayer::Stop()
{
    _log.reset();
    _clockSubscription.Dispose();
    Time::SetTimeScale(1);
}

void MatchReplayer::OnDestroy() { Stop(); }

void MatchReplayer::LateUpdate()
{
    if (!_log || !_clockStart || _dice->match() == nullptr) return;
    const double clock = Time::Now() - *_clockStart;
    // Several moves may fall due in one frame and are made in order; the first one not taken ends
    // the loop and is retried next frame.
    while (_next < _log->moves.size() && _log->moves[_next].time <= clock) {
        if (!Perform(_log->moves[_next])) break;
        ++_next;
        // The flag belongs to a single move, so it is cleared for the next one to make its own
        // request.
        _asked = false;
    }
    PaceTime(clock);
}

// The next frame ends on the next move's second when it would pass it.
void MatchReplayer::PaceTime(double clock)
{
    // The pause has its own hold on game time, which setting the watch speed here would undo.
    if (DataHelper::isPause) return;
    double scale = _speed;
    const double frame = Time::UnscaledDeltaTime();
    if (_next < _log->moves.size() && frame > 0) {
        const double ahead = _log->moves[_next].time - clock;
        // Assumes the next frame lasts as long as this one. At speed 4 with frames of 0.02 s, a
        // move 0.05 s ahead gives 0.05 / 0.02 = 2.5, so the frame ends on it; one 0.2 s ahead
        // gives 10, held to 4. The speed must be at least 1, since clamp needs its lower bound not
        // to exceed the upper.
        if (ahead > 0) scale = std::clamp(ahead / frame, MIN_TIME_SCALE, scale);
    }
    Time::SetTimeScale(static_cast<float>(scale));
}

bool MatchReplayer::Perform(const MatchMove& move)
{
    // A move made after a roll could have landed waits for the landing, which
    // frames of the watch speed may bring a little later than the player saw it.
    const bool rolling = _dice->match()->phase() == DiceMatch::Phase::Rolling;
    // Moves recorded before the earliest landing go through while the dice still roll. If a roll
    // at 10 s could land at 11.2 s, a move at 10.5 s is made at once and one at 11.5 s waits for
    // the phase to change.
    if (rolling && move.time >= _rollLandsAt) return false;
    switch (move.kind) {
    case MatchMoveKind::Roll:
        if (!Roll()) return false;
        // Counted from the logged time, not the replay clock, so that it compares directly with
        // the times of later moves.
        _rollLandsAt = move.time + RollTiming::MinimumDuration(move.faceCount);
        return true;
    case MatchMoveKind::Hold: return SetHold(move.slot, true);
    case MatchMoveKind::Release: return SetHold(move.slot, false);
    case MatchMoveKind::Write: return Write(move.row);
    case MatchMoveKind::Pause:
        // The popup is pushed once, and the move is complete when the popup's OnPush has raised
        // isPause. Without `_asked`, each frame of waiting would push another popup.
        if (!_asked && !DataHelper::isPause) NavigationHelper::PushPopup(NavigationHelper::Popup::PausePopup);
        _asked = true;
        return DataHelper::isPause;
    case MatchMoveKind::Resume: return PressOnPause("BtnResume", !DataHelper::isPause);
    case MatchMoveKind::Finish: return PressOnPause("FinishButton", _dice->match()->IsEnded());
    }
    return true;
}

// The button reports nothing back, so the count of rolls left tells whether the press was
// accepted.
bool MatchReplayer::Roll()
{
    const int rollsLeft = _dice->match()->RollsLeft();
    _rollButton->OnClock_Roll();
    return _dice->match()->RollsLeft() != rollsLeft;
}

bool MatchReplayer::SetHold(int slot, bool held)
{
    const std::vector<FinalDice*>& kept = _dice->finalDiceController->finalDiceList();
    // A slot outside the kept dice is reported as done, because retrying it would block the rest
    // of the log.
    if (slot < 0 || slot >= static_cast<int>(kept.size())) return true;
    FinalDice& dice = *kept[static_cast<std::size_t>(slot)];
    // A tap toggles the die, so it is given only when the state differs; a retry must not undo a
    // hold already made.
    if (dice.IsHold() != held) dice.OnTap();
    return dice.IsHold() == held;
}

// Goes through the row's own button, then asks the match whether the score was really written.
bool MatchReplayer::Write(eSectionItemType row)
{
    if (!_dice->match()->CanWrite(row)) return false;
    for (SectionItem* item : _sheet->sectionItemList()) {
        if (item->sectionItemType() == row) item->OnClick_BtnScore();
    }
    return _dice->match()->IsWritten(row);
}

// The press itself returns false; a later frame sees `done` and completes the move. Until the
// popup is on top and its button can be pressed, nothing is marked as asked, so the attempt
// repeats.
bool MatchReplayer::PressOnPause(const char* button, bool done)
{
    if (done) return true;
    if (_asked || !NavigationHelper::IsTopMostView(NavigationHelper::Popup::PausePopup)) return false;
    // Found by object name, so the names passed in must match those PausePopupLayout gives its
    // buttons.
    GameObject* found = GameObject::Find(button);
    Button* pressed = found != nullptr ? found->GetComponent<Button>() : nullptr;
    if (pressed == nullptr || !pressed->IsInteractable()) return false;
    pressed->OnSubmit();
    _asked = true;
    return false;
}

} // namespace brindo
