// ScoreFloaterController: a flying score text of the merge board. It shows
// its points where a merge happened, rests for `duration`, flies to the
// score display and, on arrival, adds its points to the displayed score and
// goes back to its pool. (The real score is counted by the match itself
// when the merge happens.)
#pragma once

#include "game/rules/GameEnums.h"
#include "platform/core/Math.h"
#include "platform/engine/Component.h"

#include <functional>
#include <string>

namespace brindo {

class GameMasterController;
class TextRenderer;
template <typename T>
class MemoryPool;

class ScoreFloaterController : public Component {
public:
    TextRenderer* valueText = nullptr;
    std::string textFormat = "+{0}";
    // Seconds the text rests before it flies.
    float duration = 0.45f;
    // Raised when the text returns to its pool.
    std::function<void(ScoreFloaterController&)> onDespawn;

    static GameObject& Build(Transform& parent);

    // A text worth `value` at a world position, flying to `target` once it has rested.
    void Spawn(MemoryPool<ScoreFloaterController>& pool, GameMasterController& controller, Vector3 position,
               Vector3 target, ScoreType type, int value);
    void AddValue(int value);
    void Update() override;

    [[nodiscard]] int currentValue() const { return _currentValue; }

private:
    void Fly();

    MemoryPool<ScoreFloaterController>* _pool = nullptr;
    GameMasterController* _controller = nullptr;
    Vector3 _target;
    ScoreType _scoreType = ScoreType::Merge;
    int _currentValue = 0;
    bool _isFlowTime = false;
    float _elapsedTime = 0;
};

// Fills "{0}" in a text format with the value.
[[nodiscard]] std::string FormatValue(const std::string& format, int value);

} // namespace brindo
