/*
 * Keeps a row of previews in step with the match's number list. The position in
 * _nextNumberBlockList is the slot, and _nextBlockIndex runs ahead as the index of the next number
 * to show. Init empties the row and starts CreatePreviews, which fills it with pauses; after that
 * OnNumberTaken removes the front and refills the end. Construct must have supplied the pool
 * before Init.
 */
#include "game/merge/NextBlockController.h"

#include "game/merge/NextBlock.h"
#include "game/rules/GameDefine.h"
#include "game/rules/MergeMatch.h"
#include "platform/async/FrameAwaitables.h"
#include "game/CameraMemoryPool.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"

#include <algorithm>

namespace brindo {
namespace {
constexpr float PREVIEW_START_INTERVAL = 0.2f;
}

void NextBlockController::Init(const MergeMatch& match)
{
    _match = &match;
    _nextBlockPool->SetCamera(Camera::GAME_CAMERA_TAG, Camera::GAME_CAMERA_TAG);
    // This lowers the shared setting itself, so a slot number below it is valid in all three slot
    // arrays.
    GameDefine::NEXT_BLOCK_VIEW_COUNT = std::min(GameDefine::NEXT_BLOCK_VIEW_COUNT, SlotCount());
    _nextBlockIndex = 0;
    DespawnAll();
    StartRoutine(CreatePreviews());
}

// NOTE: a number taken while the previews still appear (the first block
// enters at once) leaves the start-up to fill the remaining slots in order.
Task<> NextBlockController::CreatePreviews()
{
    _isCreating = true;
    while (static_cast<int>(_nextNumberBlockList.size()) < GameDefine::NEXT_BLOCK_VIEW_COUNT) {
        CreatePreview(static_cast<int>(_nextNumberBlockList.size()));
        co_await Delay(PREVIEW_START_INTERVAL);
    }
    // Cleared only after the pause that follows the last preview: with 3 slots that is about 0.6 s
    // after the first. A number taken during that pause is made good by the loop.
    _isCreating = false;
}

void NextBlockController::OnNumberTaken()
{
    if (GameDefine::NEXT_BLOCK_VIEW_COUNT == 0 || _nextNumberBlockList.empty()) return;
    if (NextBlock* first = _nextNumberBlockList.front().Get()) {
        if (first->onDespawn) first->onDespawn(*first);
        _nextBlockPool->Despawn(*first);
    }
    // The entry goes even if its object is already gone, so that positions still match slots.
    _nextNumberBlockList.erase(_nextNumberBlockList.begin());
    for (std::size_t slot = 0; slot < _nextNumberBlockList.size(); ++slot) {
        if (NextBlock* preview = _nextNumberBlockList[slot].Get())
            preview->SetMove(arrNextNumberBlockPosX[slot], arrNextNumberBlockScale[slot], arrNextNumberBlockAlpha[slot]);
    }
    // With 3 previews of numbers 0 to 2, taking one moves 1 and 2 to slots 0 and 1 and shows
    // number 3 in slot 2. During start-up the loop in CreatePreviews does the refill, and adding
    // one here as well could overfill the row.
    if (!_isCreating) CreatePreview(static_cast<int>(_nextNumberBlockList.size()));
}

void NextBlockController::CreatePreview(int slot)
{
    const auto at = static_cast<std::size_t>(slot);
    NextBlock& preview = _nextBlockPool->Spawn();
    // Parented before Init, which sets position and scale relative to this object.
    preview.transform().SetParent(&transform(), false);
    preview.SetNumber(_match->numbers().At(_nextBlockIndex));
    preview.Init(arrNextNumberBlockPosX[at], arrNextNumberBlockScale[at], arrNextNumberBlockAlpha[at]);
    _nextBlockIndex += 1;
    _nextNumberBlockList.emplace_back(&preview);
}

void NextBlockController::DespawnAll()
{
    for (const Handle<NextBlock>& handle : _nextNumberBlockList) {
        if (NextBlock* preview = handle.Get()) _nextBlockPool->Despawn(*preview);
    }
    _nextNumberBlockList.clear();
}

int NextBlockController::SlotCount() const
{
    // The shortest array decides: lengths 3, 3 and 2 give 2 slots, since each slot needs all three
    // values.
    return static_cast<int>(std::min({arrNextNumberBlockPosX.size(), arrNextNumberBlockScale.size(),
                                      arrNextNumberBlockAlpha.size()}));
}

} // namespace brindo
