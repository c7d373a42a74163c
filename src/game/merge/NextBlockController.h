// NextBlockController: the previews of the next NEXT_BLOCK_VIEW_COUNT block
// numbers beside the merge board, in slots of falling size and opacity. At
// board start the previews appear one every 0.2 s; each number taken by a
// new block removes the first preview, slides the others forward and adds
// the one after them. The numbers are the match's list.
#pragma once

#include "platform/core/Task.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

#include <vector>

namespace brindo {

class MergeMatch;
class NextBlock;
template <typename T>
class CameraMemoryPool;

class NextBlockController : public Component {
public:
    // The preview slots: local x, scale and opacity (scene values).
    std::vector<float> arrNextNumberBlockPosX{0.0f, 0.85f, 1.5f};
    std::vector<float> arrNextNumberBlockScale{0.8f, 0.6f, 0.4f};
    std::vector<float> arrNextNumberBlockAlpha{1.0f, 0.6f, 0.4f};

    void Construct(CameraMemoryPool<NextBlock>& nextBlockPool) { _nextBlockPool = &nextBlockPool; }

    // Board start: lowers NEXT_BLOCK_VIEW_COUNT to the slots there are and shows the first previews.
    void Init(const MergeMatch& match);
    // A new block took the next number: the previews move on.
    void OnNumberTaken();

    [[nodiscard]] const std::vector<Handle<NextBlock>>& nextNumberBlockList() const { return _nextNumberBlockList; }
    // Index in the number list of the next number to preview.
    [[nodiscard]] int nextBlockIndex() const { return _nextBlockIndex; }

private:
    Task<> CreatePreviews();
    void CreatePreview(int slot);
    void DespawnAll();
    [[nodiscard]] int SlotCount() const;

    const MergeMatch* _match = nullptr;
    CameraMemoryPool<NextBlock>* _nextBlockPool = nullptr;
    std::vector<Handle<NextBlock>> _nextNumberBlockList;
    int _nextBlockIndex = 0;
    bool _isCreating = false;
};

} // namespace brindo
