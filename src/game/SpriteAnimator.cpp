/*
 * Steps through the frames of the current state by elapsed time and writes the sprite to the
 * target only when the frame changes. States must be added before Play can select them, and until
 * the first Play Update does nothing.
 */
#include "game/SpriteAnimator.h"

#include "platform/engine/Time.h"
#include "platform/render/SpriteRenderer.h"

#include <algorithm>
#include <cassert>

namespace brindo {

void SpriteAnimator::Awake()
{
    // A target set beforehand is kept.
    if (target == nullptr) target = GetComponent<SpriteRenderer>();
}

void SpriteAnimator::AddState(State state)
{
    // Update relies on both checks: it divides by the frame rate and takes the last frame as size
    // minus one.
    assert(!state.frames.empty() && "an animation state needs at least one frame");
    assert(state.framesPerSecond > 0 && "an animation state needs a positive frame rate");
    _states.push_back(std::move(state));
}

bool SpriteAnimator::HasState(std::string_view stateName) const
{
    return std::any_of(_states.begin(), _states.end(), [&](const State& state) { return state.name == stateName; });
}

void SpriteAnimator::Play(std::string_view stateName)
{
    const auto found =
        std::find_if(_states.begin(), _states.end(), [&](const State& state) { return state.name == stateName; });
    assert(found != _states.end() && "playing an animation state the animator does not have");
    _current = static_cast<int>(found - _states.begin());
    // Playing the current state again also restarts it from frame 0.
    _frame = 0;
    _elapsed = 0;
    _finished = false;
    ShowFrame();
}

std::string_view SpriteAnimator::currentState() const
{
    // The view points into the stored state, so it should not be held across AddState, which may
    // move the states.
    return _current < 0 ? std::string_view{} : std::string_view{_states[static_cast<std::size_t>(_current)].name};
}

void SpriteAnimator::Update()
{
    if (_current < 0) return;
    const State& state = _states[static_cast<std::size_t>(_current)];
    const float frameSeconds = 1.0f / state.framesPerSecond;
    const int last = static_cast<int>(state.frames.size()) - 1;
    const int shown = _frame;
    _elapsed += Time::DeltaTime();
    // A slow frame can pass several sprites: at 12 frames per second, 0.2 seconds advances two and
    // carries about 0.033 over.
    while (_elapsed >= frameSeconds) {
        _elapsed -= frameSeconds;
        if (_frame < last) {
            ++_frame;
        } else if (state.loop == AnimatorLoop::Loop) {
            _frame = 0;
        } else {
            // The last frame stays on screen and the leftover time is dropped, as there is nothing
            // to advance to.
            _elapsed = 0;
            _finished = true;
            break;
        }
    }
    if (_frame != shown) ShowFrame();
}

void SpriteAnimator::ShowFrame()
{
    if (target == nullptr) return;
    target->sprite = _states[static_cast<std::size_t>(_current)].frames[static_cast<std::size_t>(_frame)];
}

} // namespace brindo
