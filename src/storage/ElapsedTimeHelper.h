// ElapsedTimeHelper: a countdown driven by the frame time handed to Update.
// Once the elapsed time reaches the duration, every Update fires onTimeOver
// and returns true; a repeating helper starts counting again from zero.
#pragma once

#include <functional>

namespace brindo {

class ElapsedTimeHelper {
public:
    ElapsedTimeHelper() = default;
    ElapsedTimeHelper(float duration, bool repeat) : _duration(duration), _isRepeat(repeat) {}

    // Fired by every Update that ends the wait.
    std::function<void()> onTimeOver;

    void Setup(float duration, bool repeat);
    // Duration and elapsed time back to zero.
    void Reset();
    void ForceEnd() { _elapsedTime = _duration; }
    // The next 0.2 s of updates end the wait.
    void SetShortDelay() { _elapsedTime = _duration - 0.2f; }

    // Adds delta seconds; true when the wait is over.
    bool Update(float delta);

    [[nodiscard]] float Duration() const { return _duration; }
    [[nodiscard]] float ElapsedTime() const { return _elapsedTime; }

private:
    float _duration = 0;
    float _elapsedTime = 0;
    bool _isRepeat = false;
};

} // namespace brindo
