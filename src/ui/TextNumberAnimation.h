// TextNumberAnimation: counts a number in a label from a start to an end
// value. The count starts halfway, at once (start + (end - start) / 2),
// rises towards the end over the duration in steps of about 0.01 s of
// game time and ends on the end value; each step hands the number, filled
// into the format ("{0}", "{0:N0}"; see util/NumberFormat.h), to the event.
// One count runs at a time: a new one stops the one before.
//
// The shortcuts at the bottom run it on a label, adding the component when
// the label's object has none:
//
//   EngineExtension::PlayNumberAnimation(scoreText, 0, score, "{0:N0}", 1.0f);
#pragma once

#include "platform/core/Task.h"
#include "platform/engine/Component.h"

#include <functional>
#include <string>

namespace brindo {

class Text;

// Receives each formatted number of a count.
using ChangeTextNumberAniEvent = std::function<void(const std::string&)>;

class TextNumberAnimation final : public Component {
public:
    static constexpr float STEP_SECONDS = 0.01f;

    // On an inactive object the event gets the end value once, at once (both forms).
    void PlayNumberAnimation(ChangeTextNumberAniEvent event, int start, int end, std::string format, float duration);
    // Completes when the count ends; ends as cancelled when a later count
    // stops it or the component is destroyed first.
    [[nodiscard]] Task<> WaitPlayNumberAnimation(ChangeTextNumberAniEvent event, int start, int end,
                                                 std::string format, float duration);

    [[nodiscard]] bool IsPlaying() const { return _running.IsRunning(); }

private:
    // Stops the running count; on an inactive object shows the end instead
    // and answers false (nothing to count).
    [[nodiscard]] bool Restart(const ChangeTextNumberAniEvent& event, const std::string& format, int end);

    RoutineHandle _running;
};

namespace EngineExtension {

// Counts in the label's text; see TextNumberAnimation.
void PlayNumberAnimation(Text& target, int from, int to, std::string format, float seconds);
[[nodiscard]] Task<> WaitPlayNumberAnimation(Text& target, int from, int to, std::string format, float seconds);

} // namespace EngineExtension
} // namespace brindo
