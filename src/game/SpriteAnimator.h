// SpriteAnimator: plays named states of sprite frames on the SpriteRenderer
// of its object — the dice's tumble ("roll", looped) and face states
// ("to1".."to6", ending on the face). Frames follow scaled game time.
#pragma once

#include "platform/engine/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace brindo {

class Sprite;
class SpriteRenderer;

enum class AnimatorLoop { Once, Loop };

class SpriteAnimator : public Component {
public:
    struct State {
        std::string name;
        std::vector<std::shared_ptr<Sprite>> frames;
        float framesPerSecond = 12;
        AnimatorLoop loop = AnimatorLoop::Once;
    };

    // The renderer the frames are shown on; by default the one on this object.
    SpriteRenderer* target = nullptr;

    void AddState(State state);
    // Starts the state from its first frame; an unknown name is a programmer error.
    void Play(std::string_view stateName);
    [[nodiscard]] bool HasState(std::string_view stateName) const;
    // The state playing now, empty before the first Play.
    [[nodiscard]] std::string_view currentState() const;
    [[nodiscard]] int currentFrame() const { return _frame; }
    // A state played once has shown its last frame for a frame's time: the animation has left it.
    [[nodiscard]] bool IsFinished() const { return _finished; }

    void Awake() override;
    void Update() override;

private:
    void ShowFrame();

    std::vector<State> _states;
    int _current = -1;
    int _frame = 0;
    float _elapsed = 0;
    bool _finished = false;
};

} // namespace brindo
