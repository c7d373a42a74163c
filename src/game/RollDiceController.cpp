/*
 * Takes a roll through its stages: the unheld kept dice are collected, faces are drawn and thrown,
 * and after the tumble the thrown dice fly one by one to their slots. The stages share
 * _notHoldList, whose entry i is the kept die that rollDiceList[i] will land on, so the list must
 * not change between BeginRoll and the last landing. The landing callbacks then copy the faces
 * over and close the roll. Init must run first, because the other steps reach the match through
 * gameMasterController.
 */
#include "game/RollDiceController.h"

#include "apphelpers/AudioHelper.h"
#include "apphelpers/DataHelper.h"
#include "apphelpers/MMVibrationHelper.h"
#include "game/FinalDice.h"
#include "game/FinalDiceController.h"
#include "game/GameMasterController.h"
#include "game/IGamePage.h"
#include "game/RollButtonController.h"
#include "game/RollDice.h"
#include "game/SectionController.h"
#include "game/SkillzRandomHelper.h"
#include "game/rules/GameDefine.h"
#include "platform/async/FrameAwaitables.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "toolkit/TraceWriter.h"
#include "util/Random.h"

#include <cassert>
#include <string>

namespace brindo {
namespace {

// A throw direction keeps at least half a unit on each axis (0 goes to -0.5).
float SpreadComponent(float value)
{
    // Values closer to 0 than half a unit are pushed outwards on their own side: -0.2 becomes -0.5
    // and 0.3 becomes 0.5, while -0.8 passes unchanged.
    if (value > -0.5f && value <= 0.0f) return -0.5f;
    if (value > 0.0f && value < 0.5f) return 0.5f;
    return value;
}

// Seconds after the tumble wait at which flight `index` starts: 0, 0.1, 0.3, 0.6, 1.0...
double FlightStart(int index) { return 0.1 * index * (index + 1) / 2.0; }

// Each stream takes its seed from the next match value, so the order of this loop decides which
// turn gets which seed.
void CreateRandomStreams()
{
    nlohmann::ordered_json seeds = nlohmann::ordered_json::array();
    for (int turn = 0; turn < GameDefine::MAX_TURN_COUNT; ++turn) {
        // The name must be the plain turn number, because ThrowDice looks the stream up by
        // std::to_string of the turn count.
        seeds.push_back(SkillzRandomHelper::CreateNRandom(std::to_string(turn)).seed());
    }
    TraceWriter::Write("begin", {{"seeds", seeds}});
}

} // namespace

void RollDiceController::Init(GameMasterController& controller)
{
    // Set before ResetAll, which reads the page through this pointer.
    gameMasterController = &controller;
    isLastRollMoveComplete = true;
    _notHoldList.reserve(rollDiceList.size());
    for (std::size_t i = 0; i < rollDiceList.size(); ++i) rollDiceList[i]->Init(*this, static_cast<int>(i));
    ResetAll();
    CreateRandomStreams();
}

void RollDiceController::ResetAll()
{
    _remainRollCount = GameDefine::MAX_ROLL_COUNT;
    for (RollDice* dice : rollDiceList) dice->SetDice(0);
    if (IGamePage* page = gameMasterController->gamePageController) page->rollButtonController().Reset();
}

Task<> RollDiceController::Roll()
{
    BeginRoll();
    ThrowDice();
    // Both waits below use this token, so destroying the component ends a roll that is still
    // waiting.
    const CancellationToken token = GetCancellationTokenOnDestroy();
    co_await Delay(GameDefine::DICE_ROLL_DURATION, token);
    // A match that ended during the tumble leaves the dice on the tray unscored.
    if (gameMasterController->IsGameOver()) co_return;
    if (colliderObj != nullptr) colliderObj->SetActive(false);
    // The flights, timed from here so that frame lengths do not add up.
    const double flightsStart = Time::Now();
    const int count = static_cast<int>(_notHoldList.size());
    for (int a = 0; a < count; ++a) {
        // The wait is measured against the planned start, so a late frame shortens the next wait.
        // If flight 1 starts at 0.12 instead of 0.1, flight 2 waits 0.18 and still starts at 0.3.
        co_await Delay(static_cast<float>(flightsStart + FlightStart(a) - Time::Now()), token);
        AudioHelper::Play(Fx::dice_move);
        // Only the final flight carries the last-move flag: with three dice thrown, that is a = 2.
        rollDiceList[static_cast<std::size_t>(a)]->MoveToFinalDice(SlotPosition(a), a + 1 == count);
    }
}

void RollDiceController::BeginRoll()
{
    // Within this class only Init and OnComplete_LastMove set this back to true, so a roll cut
    // short by the end of the match leaves it false.
    isLastRollMoveComplete = false;
    if (colliderObj != nullptr) colliderObj->SetActive(true);
    --_remainRollCount;
    IGamePage* page = gameMasterController->gamePageController;
    if (page != nullptr) {
        page->rollButtonController().SetRemainRollCountInfo(_remainRollCount);
        page->sectionController().ResetSectionViewScore();
    }
    // Rebuilt before ThrowDice runs, since its size decides how many dice are thrown.
    _notHoldList.clear();
    for (FinalDice* kept : gameMasterController->finalDiceController->finalDiceList()) {
        if (kept->IsHold()) continue;
        _notHoldList.push_back(kept);
        kept->SetDice(0);
    }
    MMVibrationHelper* vibration = gameMasterController->vibrationHelper();
    if (!_notHoldList.empty() && vibration != nullptr) vibration->PlayRollDice();
}

// The faces are drawn here, before the throw, one per thrown die in list
// order; the direction, the order flag and the tumble only show them.
void RollDiceController::ThrowDice()
{
    // Throws KeyNotFoundException if the turn has no stream. The same stream serves the whole
    // turn: after a first roll of five dice, the second roll begins with the sixth draw.
    SubRandom& stream = SkillzRandomHelper::GetNRandom(std::to_string(DataHelper::turnCount));
    // Direction and order come from the general random source, so they use up no draws of the
    // turn's stream and cannot shift the faces.
    const Vector2 direction{SpreadComponent(Random::Range(-1.0f, 1.0f)), SpreadComponent(Random::Range(-1.0f, 1.0f))};
    const ThrowOrder order = Random::Range(0, 10) % 2 == 0 ? ThrowOrder::IndexOrder : ThrowOrder::ReverseOrder;
    const int thrown = static_cast<int>(_notHoldList.size());
    _drawnCount = 0;
    for (int i = 0; i < static_cast<int>(rollDiceList.size()); ++i) {
        RollDice& dice = *rollDiceList[static_cast<std::size_t>(i)];
        // With three dice to throw, list entries 3 and 4 are switched off and draw nothing.
        if (i >= thrown) {
            dice.gameObject().SetActive(false);
            continue;
        }
        // A test face replaces the draw, so the stream moves on as in any roll.
        int face = stream.Range(GameDefine::MIN_DICE_COUNT, GameDefine::MAX_DICE_COUNT + 1);
        if (DataHelper::cheatYatzyNumber > 0) face = DataHelper::cheatYatzyNumber;
        // The array has five places, so no more than five dice may be thrown in a roll.
        _drawnFaces[static_cast<std::size_t>(_drawnCount++)] = face;
        dice.SetDice(face, order, direction);
    }
    // Cleared after the loop so that every die of this roll gets the test face and the next roll
    // uses its draws again.
    if (DataHelper::cheatYatzyNumber > 0) DataHelper::cheatYatzyNumber = 0;
}

Vector3 RollDiceController::SlotPosition(int flight) const
{
    // Flight number and slot differ once dice are held: with slots 1 and 3 held, the list holds
    // dice 0, 2 and 4, so flight 1 lands in slot 2.
    const int slot = _notHoldList[static_cast<std::size_t>(flight)]->index();
    return gameMasterController->finalDiceController->finalDicePosTransform[static_cast<std::size_t>(slot)]->position();
}

// The index is the thrown die's place in the roll, not its slot; both lists are read at the same
// place.
void RollDiceController::OnComplete_MoveFoFinalDicePos(int index)
{
    const auto slot = static_cast<std::size_t>(index);
    _notHoldList[slot]->SetDice(rollDiceList[slot]->GetDiceDotCount());
}

void RollDiceController::OnComplete_LastMove()
{
    isLastRollMoveComplete = true;
    // The trace reads the kept dice, so their faces must have been copied by the landing callbacks
    // before this point.
    WriteRollTrace();
    gameMasterController->finalDiceController->SetFinalDiceDotCount();
    if (IGamePage* page = gameMasterController->gamePageController) {
        page->rollButtonController().SetBtnRollInteractable(_remainRollCount > 0);
    }
}

// Faces are in throw order, kept dice in row order with the held ones included. With a 6 held in
// slot 1 and draws 2, 4, 1, 3, faces is 2, 4, 1, 3 and kept is 2, 6, 4, 1, 3.
void RollDiceController::WriteRollTrace() const
{
    if (!TraceWriter::IsOpen()) return;
    nlohmann::ordered_json faces = nlohmann::ordered_json::array();
    for (int i = 0; i < _drawnCount; ++i) faces.push_back(_drawnFaces[static_cast<std::size_t>(i)]);
    nlohmann::ordered_json kept = nlohmann::ordered_json::array();
    for (const FinalDice* dice : gameMasterController->finalDiceController->finalDiceList()) {
        kept.push_back(dice->GetDiceDotCount());
    }
    TraceWriter::Write("roll", {{"turn", DataHelper::turnCount}, {"faces", faces}, {"kept", kept}});
}

} // namespace brindo
