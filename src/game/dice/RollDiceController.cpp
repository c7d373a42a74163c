/*
 * Runs one roll as a coroutine, from the press of the roll button to the last landing. The faces
 * are drawn and given to the match first; the throw and the flights then carry those faces to the
 * kept row. Flight n uses thrown die n and the n-th entry of _notHoldList, so that list must stay
 * unchanged while dice fly. isLastRollMoveComplete closes the button to a second roll until the
 * last landing sets it again. Init must run before a roll, since it connects the button and
 * creates the random streams.
 */
#include "game/dice/RollDiceController.h"

#include "apphelpers/AudioHelper.h"
#include "apphelpers/DataHelper.h"
#include "apphelpers/MMVibrationHelper.h"
#include "game/dice/FinalDice.h"
#include "game/dice/FinalDiceController.h"
#include "game/dice/RollButtonController.h"
#include "game/dice/RollDice.h"
#include "game/dice/SectionController.h"
#include "game/SkillzRandomHelper.h"
#include "game/rules/DiceMatch.h"
#include "game/rules/DiceMatchEvents.h"
#include "game/rules/GameDefine.h"
#include "game/rules/RollTiming.h"
#include "platform/async/FrameAwaitables.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/rx/MessageBroker.h"
#include "util/Random.h"

#include <string>

namespace brindo {
namespace {

// A throw direction keeps at least half a unit on each axis (0 goes to -0.5).
float SpreadComponent(float value)
{
    // Values of -0.5 and below or 0.5 and above pass unchanged; -0.2 becomes -0.5 and 0.3 becomes
    // 0.5. RollDice starts a die around the negated direction with a spread of half a unit, so
    // this minimum keeps the start from crossing the middle to the side it is thrown towards.
    if (value > -0.5f && value <= 0.0f) return -0.5f;
    if (value > 0.0f && value < 0.5f) return 0.5f;
    return value;
}

// Creates one stream per turn, keyed by the turn number as text, and publishes the seeds in turn
// order. DrawFaces looks a stream up by the same key, so the two must keep the same form.
void CreateRandomStreams()
{
    DiceMatchBegan began;
    for (int turn = 0; turn < GameDefine::MAX_TURN_COUNT; ++turn) {
        began.seeds.push_back(SkillzRandomHelper::CreateNRandom(std::to_string(turn)).seed());
    }
    MessageBroker::Default().Publish(began);
}

} // namespace

void RollDiceController::Init(DiceMatch& match, SectionController* sheet, MMVibrationHelper* vibrationHelper)
{
    // The match is borrowed, so it must outlive the rolls started here. The sheet and the
    // vibration helper may be null; BeginRoll checks both.
    _match = &match;
    _sheet = sheet;
    _vibrationHelper = vibrationHelper;
    isLastRollMoveComplete = true;
    _notHoldList.reserve(rollDiceList.size());
    for (std::size_t i = 0; i < rollDiceList.size(); ++i) {
        rollDiceList[i]->Init(static_cast<int>(i), [this](int index, bool last) { OnLanded(index, last); });
    }
    rollButtonController->roll = [this] { return TryRoll(); };
    ResetAll();
    CreateRandomStreams();
}

int RollDiceController::GetRemainRollCount() const { return _match != nullptr ? _match->RollsLeft() : 0; }

void RollDiceController::ResetAll()
{
    for (RollDice* dice : rollDiceList) dice->SetDice(0);
    rollButtonController->Reset();
}

bool RollDiceController::TryRoll()
{
    // The flag covers the tumble and the flights, and the match decides the rest. False tells the
    // button to leave its overlay as it is.
    if (!isLastRollMoveComplete || _match == nullptr || !_match->CanRoll()) return false;
    Roll().Forget();
    return true;
}

Task<> RollDiceController::Roll()
{
    DiceFaces drawn{};
    const std::span<const int> faces = DrawFaces(drawn);
    // The match takes the roll before BeginRoll reads RollsLeft for the lamps, and BeginRoll fills
    // _notHoldList before a flight asks for its slot.
    _match->Roll(faces);
    BeginRoll();
    ThrowDice(faces);
    const CancellationToken token = GetCancellationTokenOnDestroy();
    co_await Delay(GameDefine::DICE_ROLL_DURATION, token);
    // A match that ended during the tumble leaves the dice on the tray unscored.
    if (_match->IsEnded()) co_return;
    // The tray walls are needed for the tumble alone and go before the dice leave for the kept
    // row.
    if (colliderObj != nullptr) colliderObj->SetActive(false);
    // The flights, timed from here so that frame lengths do not add up.
    const double flightsStart = Time::Now();
    const int count = static_cast<int>(_notHoldList.size());
    for (int a = 0; a < count; ++a) {
        // Waits for what remains until this flight's planned start, so a long frame shortens the
        // next wait instead of delaying the later flights too.
        co_await Delay(static_cast<float>(flightsStart + RollTiming::FlightStart(a) - Time::Now()), token);
        AudioHelper::Play(Fx::dice_move);
        rollDiceList[static_cast<std::size_t>(a)]->MoveToFinalDice(SlotPosition(a), a + 1 == count);
    }
}

// One face per die that is not held, from the turn's stream in list order.
// A test face replaces the draw, so the stream moves on as in any roll.
std::span<const int> RollDiceController::DrawFaces(DiceFaces& drawn) const
{
    SubRandom& stream = SkillzRandomHelper::GetNRandom(std::to_string(_match->Turn()));
    const int count = _match->UnheldCount();
    for (int i = 0; i < count; ++i) {
        // The + 1 makes the highest face part of the range, as the upper bound is exclusive.
        const int face = stream.Range(GameDefine::MIN_DICE_COUNT, GameDefine::MAX_DICE_COUNT + 1);
        drawn[static_cast<std::size_t>(i)] = DataHelper::cheatYatzyNumber > 0 ? DataHelper::cheatYatzyNumber : face;
    }
    // A test face lasts for one roll and is then cleared.
    if (DataHelper::cheatYatzyNumber > 0) DataHelper::cheatYatzyNumber = 0;
    // The span points into the caller's array, which must outlive it.
    return std::span<const int>(drawn).first(static_cast<std::size_t>(count));
}

void RollDiceController::BeginRoll()
{
    isLastRollMoveComplete = false;
    if (colliderObj != nullptr) colliderObj->SetActive(true);
    rollButtonController->SetRemainRollCountInfo(_match->RollsLeft());
    if (_sheet != nullptr) _sheet->ResetSectionViewScore();
    _notHoldList.clear();
    // Lists the dice to replace in row order and blanks them. With kept dice 1 and 3 held, the
    // list holds 0, 2 and 4, so flight 1 lands in slot 2.
    for (FinalDice* kept : finalDiceController->finalDiceList()) {
        if (kept->IsHold()) continue;
        _notHoldList.push_back(kept);
        kept->SetDice(0);
    }
    if (!_notHoldList.empty() && _vibrationHelper != nullptr) _vibrationHelper->PlayRollDice();
}

// The direction, the order flag and the tumble only show the faces.
void RollDiceController::ThrowDice(std::span<const int> faces)
{
    // One direction and one order serve the whole throw. They come from Random and not from the
    // turn's stream, so showing a roll does not shift later faces.
    const Vector2 direction{SpreadComponent(Random::Range(-1.0f, 1.0f)), SpreadComponent(Random::Range(-1.0f, 1.0f))};
    const ThrowOrder order = Random::Range(0, 10) % 2 == 0 ? ThrowOrder::IndexOrder : ThrowOrder::ReverseOrder;
    for (std::size_t i = 0; i < rollDiceList.size(); ++i) {
        RollDice& dice = *rollDiceList[i];
        if (i >= faces.size()) {
            dice.gameObject().SetActive(false);
            continue;
        }
        dice.SetDice(faces[i], order, direction);
    }
}

Vector3 RollDiceController::SlotPosition(int flight) const
{
    const int slot = _notHoldList[static_cast<std::size_t>(flight)]->index();
    return finalDiceController->finalDicePosTransform[static_cast<std::size_t>(slot)]->position();
}

// The kept die takes the face, the thrown die goes, and the last landing ends the roll.
void RollDiceController::OnLanded(int index, bool last)
{
    // The face must be copied first: SetDice(0) also resets the face stored in the thrown die.
    OnComplete_MoveFoFinalDicePos(index);
    rollDiceList[static_cast<std::size_t>(index)]->SetDice(0);
    if (last) OnComplete_LastMove();
}

void RollDiceController::OnComplete_MoveFoFinalDicePos(int index)
{
    const auto slot = static_cast<std::size_t>(index);
    _notHoldList[slot]->SetDice(rollDiceList[slot]->GetDiceDotCount());
}

void RollDiceController::OnComplete_LastMove()
{
    // The flag is set before the match and the kept row are told, so what they set off already
    // finds the roll finished. The overlay stays when no roll is left.
    isLastRollMoveComplete = true;
    _match->Land();
    finalDiceController->SetFinalDiceDotCount();
    rollButtonController->SetBtnRollInteractable(_match->RollsLeft() > 0);
}

} // namespace brindo
