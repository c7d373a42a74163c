// NumberBlockController: the block-merge board on the game scene. It shows
// the blocks of the match's board (from the "NumberBlock" pool), lets the
// falling block fall in the fixed step, steers and drops it for the column
// touches, and plays each landing's chain merge by merge with its slides,
// drops and compaction before the next block enters. The rules themselves
// are the match's (MergeMatch); this keeps the views in step with them.
#pragma once

#include "game/rules/MergeMatch.h"
#include "platform/core/Math.h"
#include "platform/core/Task.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

#include <functional>
#include <vector>

namespace brindo {

class BoardTouchAreaController;
class ComboFloaterController;
class ScoreFloaterController;
class GameMasterController;
class GameObject;
class MMVibrationHelper;
class NextBlockController;
class NumberBlock;
template <typename T>
class CameraMemoryPool;

class NumberBlockController : public Component {
public:
    // Set in the scene.
    GameMasterController* gameMasterController = nullptr;
    BoardTouchAreaController* boardTouchAreaController = nullptr;
    NextBlockController* nextBlockController = nullptr;
    GameObject* limitWarningTransform = nullptr;
    // Pause between the steps of a merge, in seconds.
    float durationTerm = 0.05f;

    // Where the combo text of a chain appears (world position).
    Vector3 comboFloaterParent{0, 2.2f, 0};
    // The world position of the score display, the flying texts' target.
    std::function<Vector3()> scoreTransform;

    struct Pools {
        CameraMemoryPool<NumberBlock>& numberBlocks;
        CameraMemoryPool<ScoreFloaterController>& scoreFloaters;
        CameraMemoryPool<ComboFloaterController>& comboFloaters;
    };
    void Construct(const Pools& pools, MMVibrationHelper* vibrationHelper);

    // Board start for the match: an empty board, touches off until a block falls.
    void Init(MergeMatch& match);
    // The flying texts' cameras; the first block.
    void StartBlock();
    // The next falling block (none once the match has ended).
    void CreateNumberBlock();
    // Steers the falling block to the column; false when the way is blocked.
    bool SetNowNumberBlockPosX(int column);
    void SetNowNumberBlockTouchDown();
    // Touches may steer or drop the falling block now: it falls, the game
    // is not paused and the match runs.
    [[nodiscard]] bool IsTouchable() const;
    // Developer aid: a resting block in the cell.
    void CheatSetBlock(int x, int y, int number);
    void DespawnNumberBlock(NumberBlock& block);
    void ClearNumberBlockList();
    void SetGameOver(bool gameOver);

    void FixedUpdate() override;

    [[nodiscard]] const std::vector<Handle<NumberBlock>>& numberBlockList() const { return _numberBlockList; }
    [[nodiscard]] NumberBlock* nowNumberBlock() const;
    [[nodiscard]] bool isTouchBlockActive() const { return _isTouchBlockActive; }
    [[nodiscard]] int createBlockCount() const;

private:
    NumberBlock& SpawnBlock(int id, int number);
    [[nodiscard]] NumberBlock* View(int id) const;
    void OnLanded(const BlockLanded& landed);
    Task<> CheckLinkAndNextNumber();
    Task<> MergeStepAsync(MergeStep step);
    Task<> DropBlocks(const std::vector<BlockLowered>& lowered);
    void CheckActiveLimitWarning();
    void SetMergeScore(const MergeStep& step, Vector3 at);
    void CheckCombo(const MergeStep& step);
    [[nodiscard]] Vector3 ScoreTarget() const;
    void Haptic(bool soft) const;
    [[nodiscard]] bool IsStopped() const;

    MergeMatch* _match = nullptr;
    CameraMemoryPool<NumberBlock>* _numberBlockPool = nullptr;
    CameraMemoryPool<ScoreFloaterController>* _scoreFloaterPool = nullptr;
    CameraMemoryPool<ComboFloaterController>* _comboFloaterPool = nullptr;
    Handle<ComboFloaterController> _comboFloaterController;
    MMVibrationHelper* _vibrationHelper = nullptr;
    std::vector<Handle<NumberBlock>> _numberBlockList;
    Handle<NumberBlock> _nowNumberBlock;
    bool _isActiveTouchArea = false;
    bool _isTouchBlockActive = false;
    bool _isGameOver = false;
};

} // namespace brindo
