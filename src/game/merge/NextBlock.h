// NextBlock: one small preview of an upcoming block number beside the
// merge board. It grows into its slot when created and slides to the next
// slot when a number is taken.
#pragma once

#include "game/merge/BlockFace.h"
#include "platform/engine/Component.h"

#include <functional>

namespace brindo {

class Transform;

class NextBlock : public Component {
public:
    BlockFace face;
    float aniDuration = 0.3f;
    // Raised when the preview returns to its pool.
    std::function<void(NextBlock&)> onDespawn;

    static GameObject& Build(Transform& parent);

    void SetNumber(int number);
    // Places a new preview in its slot: local x, scale and opacity.
    void Init(float x, float scale, float alpha);
    // Slides the preview to another slot.
    void SetMove(float x, float scale, float alpha);

    [[nodiscard]] int number() const { return _number; }

private:
    int _number = 0;
};

} // namespace brindo
