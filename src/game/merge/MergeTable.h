// MergeTable: the scene objects of the block-merge mode — the board with
// its cells, one touch area per column and the limit warning, the
// next-number previews beside it, and the mode's controllers wired to each
// other and to the block and preview pools.
#pragma once

#include "platform/core/Math.h"

namespace brindo {

class BoardTouchAreaController;
class ComboFloaterController;
class ScoreFloaterController;
class GameObject;
class MergeMatchController;
class MergeToMaxNumberFloaterController;
class NextBlock;
class NextBlockController;
class NumberBlock;
class NumberBlockController;
class MMVibrationHelper;
class RectTransform;
class Transform;
template <typename T>
class CameraMemoryPool;

struct MergeTable {
    // World position of the board's bottom-left cell centre.
    static constexpr Vector3 BOARD_ORIGIN{-2.0f, -3.6f, 0};

    NumberBlockController& numberBlockController;
    BoardTouchAreaController& boardTouchAreaController;
    NextBlockController& nextBlockController;
    MergeMatchController& mergeMatchController;
    MergeToMaxNumberFloaterController& mergeToMaxNumberFloater;
    GameObject& limitWarning;

    // The objects under `world`; the pools come with Connect, once the scene's container has made them.
    static MergeTable Build(Transform& world);
    struct Pools {
        CameraMemoryPool<NumberBlock>& numberBlocks;
        CameraMemoryPool<NextBlock>& nextBlocks;
        CameraMemoryPool<ScoreFloaterController>& scoreFloaters;
        CameraMemoryPool<ComboFloaterController>& comboFloaters;
    };
    void Connect(const Pools& pools, MMVibrationHelper* vibrationHelper) const;

    // The world point under the centre of an interface element (the score
    // display, say), seen through the game camera: where the flying texts go.
    [[nodiscard]] static Vector3 WorldPointOf(const RectTransform& element);
};

} // namespace brindo
