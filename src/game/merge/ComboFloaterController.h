// ComboFloaterController: the combo text of a running chain. It appears at
// the first combo, shows the chain's combo count as it grows, and at the
// end of the chain turns into the combo points, which fly to the score
// display and are added to the displayed score on arrival.
#pragma once

#include "platform/core/Math.h"
#include "platform/core/Task.h"
#include "platform/engine/Component.h"
#include "platform/rx/Subscription.h"

#include <functional>
#include <string>

namespace brindo {

class GameMasterController;
class TextRenderer;
template <typename T>
class MemoryPool;

class ComboFloaterController : public Component {
public:
    TextRenderer* comboText = nullptr;
    TextRenderer* scoreText = nullptr;
    // The current language's "GAME/COMBO", translated when the text is made
    // and again whenever the language changes.
    std::string textFormat = "Combo {0}";
    // Seconds the count shows at least after its last change.
    float minDuration = 0.5f;
    // Raised when the text returns to its pool.
    std::function<void(ComboFloaterController&)> onDespawn;

    static GameObject& Build(Transform& parent);

    // The text of a chain's first combo near `position`, its points flying to `target` at the end.
    void Spawn(MemoryPool<ComboFloaterController>& pool, GameMasterController& controller, Vector3 position,
               Vector3 target, int count);
    // Shows a new count.
    void AddValue(int count);
    // The chain has ended: the count turns into its points and flies.
    void SetScore(int points);
    void Awake() override;
    void OnDestroy() override { _languageChanged.Dispose(); }
    void Update() override;

    [[nodiscard]] int currentValue() const { return _currentValue; }
    [[nodiscard]] int comboScore() const { return _comboScore; }

private:
    Task<> FlyScore();

    MemoryPool<ComboFloaterController>* _pool = nullptr;
    GameMasterController* _controller = nullptr;
    Vector3 _target;
    int _currentValue = 0;
    int _comboScore = 0;
    float _elapsedTime = 0;
    bool _isFlowTime = false;
    Subscription _languageChanged;
};

} // namespace brindo
