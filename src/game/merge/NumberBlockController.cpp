/*
 * Takes one block at a time through spawn, fall, landing and merge chain; the match changes first
 * and the views follow by block id. CreateNumberBlock starts the cycle, FixedUpdate moves the
 * block until the match reports a landing, and OnLanded starts a coroutine that plays the merges
 * and then calls CreateNumberBlock again. Construct must run before Init and StartBlock, which use
 * the pools it stores, and without the match from Init no block is created. The flags and combo
 * count in DataHelper are shared state that also decides how a running chain plays.
 */
#include "game/merge/NumberBlockController.h"

#include "apphelpers/AudioHelper.h"
#include "apphelpers/DataHelper.h"
#include "apphelpers/MMVibrationHelper.h"
#include "game/GameMasterController.h"
#include "game/merge/BoardTouchAreaController.h"
#include "game/merge/ComboFloaterController.h"
#include "game/merge/NextBlockController.h"
#include "game/merge/NumberBlock.h"
#include "game/merge/ScoreFloaterController.h"
#include "game/rules/GameDefine.h"
#include "platform/async/FrameAwaitables.h"
#include "game/CameraMemoryPool.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/render/Camera.h"
#include "toolkit/Log.h"

#include <string>

namespace brindo {
namespace {

constexpr const char* TAG = "NumberBlockController";

// Unit offset of a partner's slide: Left gives {-1, 0}, so a block at x 3 ends at x 2. None gives
// a zero offset, and the partner stays in place for the slide's duration.
Vector2 SlideOf(eMergeDirect direct)
{
    switch (direct) {
    case eMergeDirect::Right: return {1, 0};
    case eMergeDirect::Left: return {-1, 0};
    case eMergeDirect::Up: return {0, 1};
    case eMergeDirect::Down: return {0, -1};
    case eMergeDirect::None: break;
    }
    return {};
}

} // namespace

void NumberBlockController::Construct(const Pools& pools, MMVibrationHelper* vibrationHelper)
{
    _numberBlockPool = &pools.numberBlocks;
    _scoreFloaterPool = &pools.scoreFloaters;
    _comboFloaterPool = &pools.comboFloaters;
    _vibrationHelper = vibrationHelper;
}

void NumberBlockController::Init(MergeMatch& match)
{
    _match = &match;
    _numberBlockPool->SetCamera(Camera::GAME_CAMERA_TAG, Camera::GAME_CAMERA_TAG);
    SetGameOver(false);
    DataHelper::blockDownOrderIndex = 0;
    _isActiveTouchArea = false;
    _isTouchBlockActive = false;
    if (boardTouchAreaController != nullptr) boardTouchAreaController->Init(*this);
    // Views left from an earlier match go back to the pool, so an id of the new match can't find
    // an old view.
    ClearNumberBlockList();
    CheckActiveLimitWarning();
}

void NumberBlockController::StartBlock()
{
    // NOTE: the flying texts are world texts drawn through the game camera,
    // so their positions stay in its world (the interface camera's world
    // would put them elsewhere on the screen).
    _scoreFloaterPool->SetCamera(Camera::GAME_CAMERA_TAG, Camera::GAME_CAMERA_TAG);
    _comboFloaterPool->SetCamera(Camera::GAME_CAMERA_TAG, Camera::GAME_CAMERA_TAG);
    CreateNumberBlock();
}

void NumberBlockController::CreateNumberBlock()
{
    // This ends the cycle: the chain coroutine calls here after its last merge, and once the match
    // has ended no further block is made.
    if (_match == nullptr || _match->IsEnded()) return;
    CheckActiveLimitWarning();
    // Below zero, so a count left from the last chain can't turn this block's landing effect into
    // Combo.
    DataHelper::ComboCount = -1;
    if (boardTouchAreaController != nullptr) boardTouchAreaController->nowTouchIndex = GameDefine::START_NUMBER_BLOCK_POS_X;
    _isActiveTouchArea = false;
    const int id = _match->CreateNumberBlock();
    Log::VerboseParts(TAG, "CreateNumberBlock createBlockCount: ", _match->createBlockCount());
    if (nextBlockController != nullptr) nextBlockController->OnNumberTaken();
    // The model creates the block first; its id is what later ties landings, merges and drops to
    // this view.
    NumberBlock& block = SpawnBlock(id, _match->board().Find(id)->number);
    _nowNumberBlock = Handle<NumberBlock>(&block);
    // Touches stay off until the entry tween completes; the match learns that the entry is over
    // before they are switched on.
    block.Init(GameDefine::START_NUMBER_BLOCK_POS_X, _match->board().rows(), [this] {
        _match->FinishEntry();
        _isActiveTouchArea = true;
    });
}

bool NumberBlockController::SetNowNumberBlockPosX(int column)
{
    // The match decides whether the column can be reached. The touch index and the view change
    // only after it accepts, so a refused steer leaves both as they were.
    if (_match == nullptr || !_match->Steer(column)) return false;
    if (boardTouchAreaController != nullptr) boardTouchAreaController->nowTouchIndex = column;
    const FallingBlock& falling = *_match->board().falling();
    if (NumberBlock* block = _nowNumberBlock.Get()) block->SetBoardPosition(static_cast<float>(column), falling.posY);
    return true;
}

void NumberBlockController::SetNowNumberBlockTouchDown()
{
    // Drop is the last condition because it also acts on the match; the flags and the sound follow
    // only an accepted drop.
    if (_isGameOver || _match == nullptr || !_match->Drop()) return;
    _isTouchBlockActive = true;
    _isActiveTouchArea = false;
    AudioHelper::Play(Fx::dice_roll);
}

bool NumberBlockController::IsTouchable() const
{
    return _match != nullptr && _isActiveTouchArea && !DataHelper::isPause && !_match->IsEnded();
}

void NumberBlockController::FixedUpdate()
{
    if (_match == nullptr) return;
    const auto& falling = _match->board().falling();
    // Game over freezes a block that is still falling freely, while one already dropped goes on to
    // its landing.
    if (!falling || !falling->isFlowDown || (_isGameOver && !falling->isDropped)) return;
    const std::optional<BlockLanded> landed = _match->Fall(Time::FixedDeltaTime());
    if (landed) {
        OnLanded(*landed);
        return;
    }
    if (NumberBlock* block = _nowNumberBlock.Get())
        block->SetBoardPosition(static_cast<float>(falling->posX), falling->posY);
}

void NumberBlockController::OnLanded(const BlockLanded& landed)
{
    gameMasterController->SetCompleteGamePurpose(true);
    _isActiveTouchArea = false;
    _isTouchBlockActive = true;
    NumberBlock* block = View(landed.id);
    // Snaps the view to the landing cell, since the last height shown during the fall may lie
    // between two rows.
    block->SetBoardPosition(static_cast<float>(landed.x), static_cast<float>(landed.y));
    Haptic(false);
    AudioHelper::Play(Fx::dice_select);
    block->PlayAni(NumberBlock::eNumberBlockAniType::Down);
    // A landing that ends the game closes the chain without playing merges and starts no next
    // block.
    if (landed.gameOver) {
        _isTouchBlockActive = false;
        _match->EndChain();
        return;
    }
    StartRoutine(CheckLinkAndNextNumber());
}

// Asks the match for one merge at a time and waits for its animation before asking for the next,
// so the model is at most one merge ahead of the picture. The stop condition is tested between
// merges here; inside a step only isGameOverFromPause is looked at.
Task<> NumberBlockController::CheckLinkAndNextNumber()
{
    while (!IsStopped()) {
        std::optional<MergeStep> step = _match->NextMerge();
        if (!step) break;
        // Set before the step plays, because PlayAni reads it to choose the effect.
        DataHelper::ComboCount = step->comboCount;
        co_await MergeStepAsync(std::move(*step));
    }
    const ChainEnd end = _match->EndChain();
    DataHelper::ComboCount = end.comboCount;
    if (ComboFloaterController* combo = _comboFloaterController.Get(); combo != nullptr && end.comboCount >= 1)
        combo->SetScore(end.comboScore);
    // Letting go of the handle makes the next chain spawn its own combo text instead of adding to
    // this one.
    _comboFloaterController = {};
    _isTouchBlockActive = false;
    CreateNumberBlock();
}

// Takes the step by value, so the coroutine keeps its own copy across the waits. With durationTerm
// at 0.05 each branch contains three such pauses, 0.15 seconds in all, on top of the merge slide
// and the drops.
Task<> NumberBlockController::MergeStepAsync(MergeStep step)
{
    NumberBlock& target = *View(step.targetId);
    // SetMerge puts the sliding partners at the base merged order, so a target 1 or 10 above it
    // covers them as they arrive.
    target.SetSortingOrder(GameDefine::MERGED_BLOCK_SORTING_ORDER + (step.intoLanded ? 10 : 1));
    for (const MergePartner& partner : step.partners) {
        NumberBlock* sliding = View(partner.id);
        if (sliding == nullptr) continue;
        // The slide ends later, so the callback keeps a handle and despawns the view only if the
        // handle still resolves.
        Handle<NumberBlock> handle(sliding);
        sliding->SetMerge(SlideOf(partner.direct), [this, handle] {
            if (NumberBlock* gone = handle.Get()) DespawnNumberBlock(*gone);
        });
    }
    AudioHelper::Play(Fx::score_success);
    co_await Delay(GameDefine::MERGE_DURATION);
    // A game over from the pause stops the step here, before the new number, the effect and the
    // score.
    if (DataHelper::isGameOverFromPause) co_return;
    target.SetMergeNumber(step.number);
    target.PlayAni(NumberBlock::eNumberBlockAniType::Merge);
    Haptic(true);
    co_await Delay(durationTerm);
    if (!DataHelper::isGameOverFromPause) SetMergeScore(step, target.transform().position());
    target.PlayAni(NumberBlock::eNumberBlockAniType::Merge);
    // A merge into the landed block has one round of drops. Otherwise the drops start directly,
    // without sound or haptic, and the compaction follows through DropBlocks once they have
    // finished.
    if (step.intoLanded) {
        co_await DropBlocks(step.drops);
        co_await Delay(durationTerm);
    } else {
        for (const BlockLowered& drop : step.drops) View(drop.id)->MoveDown(drop.toY);
        co_await Delay(GameDefine::MOVE_DOWN_DURATION_AFTER_MERGE + durationTerm);
        co_await DropBlocks(step.compaction);
    }
    co_await Delay(durationTerm);
}

// Starts the drops together, so one wait covers them however many there are. The list belongs to
// the step in the caller's coroutine frame, which stays suspended here until this returns. An
// empty list costs no time and plays no sound.
Task<> NumberBlockController::DropBlocks(const std::vector<BlockLowered>& lowered)
{
    if (lowered.empty()) co_return;
    for (const BlockLowered& drop : lowered) View(drop.id)->MoveDown(drop.toY);
    AudioHelper::Play(Fx::score_fail);
    co_await Delay(GameDefine::MOVE_DOWN_DURATION_AFTER_MERGE);
    if (!DataHelper::isGameOverFromPause) Haptic(false);
}

void NumberBlockController::SetMergeScore(const MergeStep& step, Vector3 at)
{
    Log::VerboseParts("numberBlockList", "SetMergeScore score: ", step.score);
    _match->ScoreMerge(step);
    // Without a partner from below the text appears one unit higher: a target at y 3 gets its text
    // at y 4.
    if (!step.partnerFromBelow) at.y += 1;
    // The pool's Spawn hands out a view, and the view's own Spawn then sets it up.
    _scoreFloaterPool->Spawn().Spawn(*_scoreFloaterPool, *gameMasterController, _scoreFloaterPool->ConvertPosition(at),
                                     ScoreTarget(), ScoreType::Merge, step.score);
    CheckCombo(step);
}

// One combo text serves a chain: the first merge with a count of 1 or more spawns it, and later
// merges add to it while the handle resolves. Lower counts show and play nothing.
void NumberBlockController::CheckCombo(const MergeStep& step)
{
    Log::VerboseParts(TAG, "CheckCombo ComboCount: ", step.comboCount);
    if (step.comboCount < 1) return;
    AudioHelper::Play_Combo(step.comboCount);
    Log::VerboseParts(TAG, "CheckCombo ComboCount: ", step.comboCount, ", Score: ", _match->Score());
    if (ComboFloaterController* combo = _comboFloaterController.Get()) {
        combo->AddValue(step.comboCount);
        return;
    }
    ComboFloaterController& combo = _comboFloaterPool->Spawn();
    combo.Spawn(*_comboFloaterPool, *gameMasterController, _comboFloaterPool->ConvertPosition(comboFloaterParent),
                ScoreTarget(), step.comboCount);
    _comboFloaterController = Handle<ComboFloaterController>(&combo);
}

// A fixed point stands in when scoreTransform is not set, because calling an empty std::function
// throws.
Vector3 NumberBlockController::ScoreTarget() const { return scoreTransform ? scoreTransform() : Vector3{0, 4.5f, 0}; }

void NumberBlockController::CheatSetBlock(int x, int y, int number)
{
    // The view is placed at once, without the entry tween, and _nowNumberBlock stays as it is, so
    // steering still moves the falling block.
    const int id = _match->CheatSetBlock(x, y, number);
    SpawnBlock(id, number).SetBoardPosition(static_cast<float>(x), static_cast<float>(y));
}

NumberBlock& NumberBlockController::SpawnBlock(int id, int number)
{
    NumberBlock& block = _numberBlockPool->Spawn();
    // Local positions equal board cells only under this transform, so the parent is set before any
    // placement.
    block.transform().SetParent(&transform(), false);
    block.Reinitialize(*this, id, number);
    _numberBlockList.emplace_back(&block);
    return block;
}

// The handle leaves the list before the pool takes the view back, so View can't find a pooled
// block by its old id. onDespawn runs between the two, while the view is not yet back in the pool.
void NumberBlockController::DespawnNumberBlock(NumberBlock& block)
{
    std::erase(_numberBlockList, Handle<NumberBlock>(&block));
    if (block.onDespawn) block.onDespawn(block);
    _numberBlockPool->Despawn(block);
}

void NumberBlockController::ClearNumberBlockList()
{
    // Loops over a copy, because DespawnNumberBlock erases from _numberBlockList and would
    // invalidate the loop's iterators.
    const std::vector<Handle<NumberBlock>> blocks = _numberBlockList;
    for (const Handle<NumberBlock>& handle : blocks) {
        if (NumberBlock* block = handle.Get()) DespawnNumberBlock(*block);
    }
    _numberBlockList.clear();
    _nowNumberBlock = {};
}

void NumberBlockController::SetGameOver(bool gameOver)
{
    _isGameOver = gameOver;
    Log::Verbose(TAG, std::string("SetGameOver : ") + (gameOver ? "True" : "False"));
}

NumberBlock* NumberBlockController::nowNumberBlock() const { return _nowNumberBlock.Get(); }

int NumberBlockController::createBlockCount() const { return _match != nullptr ? _match->createBlockCount() : 0; }

// Searches the list by model id and skips handles that no longer resolve; the result is null when
// no listed view has the id.
NumberBlock* NumberBlockController::View(int id) const
{
    for (const Handle<NumberBlock>& handle : _numberBlockList) {
        NumberBlock* block = handle.Get();
        if (block != nullptr && block->id() == id) return block;
    }
    return nullptr;
}

void NumberBlockController::CheckActiveLimitWarning()
{
    if (limitWarningTransform != nullptr && _match != nullptr)
        limitWarningTransform->SetActive(_match->board().IsLimitWarning());
}

void NumberBlockController::Haptic(bool soft) const
{
    if (_vibrationHelper != nullptr) _vibrationHelper->PlayHaptic(soft ? HapticTypes::SoftImpact : HapticTypes::LightImpact);
}

bool NumberBlockController::IsStopped() const { return DataHelper::isGameOverFromPause || _match->IsEnded(); }

} // namespace brindo
