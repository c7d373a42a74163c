// MergeToMaxNumberFloaterController: the "+50000" text of a board that made
// 2048. Play shows it where it stands and pops it; when the pop ends it
// flies to the score display and, on arrival, adds the bonus to the
// displayed score (the match has already counted it) and hides.
#pragma once

#include "platform/core/Math.h"
#include "platform/engine/Component.h"

#include <functional>

namespace brindo {

class GameMasterController;
class TextRenderer;

class MergeToMaxNumberFloaterController : public Component {
public:
    TextRenderer* valueText = nullptr;
    // The world position of the score display.
    std::function<Vector3()> scoreTransform;

    static MergeToMaxNumberFloaterController& Build(Transform& parent);

    // Stores the match driver; not completed; hidden.
    void Init(GameMasterController& controller);
    void Play();
    // The pop has ended: the flight to the score display.
    void OnComplete_Ani();

    [[nodiscard]] bool isCompleteMake2048Ani() const { return _isCompleteMake2048Ani; }

private:
    GameMasterController* _controller = nullptr;
    Vector3 _home;
    bool _isCompleteMake2048Ani = false;
};

} // namespace brindo
