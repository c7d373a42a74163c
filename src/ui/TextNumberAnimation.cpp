/*
 * Counts through a routine that hands formatted numbers to an event. Both play methods go through
 * Restart, which stops the count before and settles inactive objects on the spot, then start the
 * same routine; the waiting one adds a completion source that the routine alone owns. The label
 * shortcuts supply an event that writes the text.
 */
#include "ui/TextNumberAnimation.h"

#include "platform/async/CompletionSource.h"
#include "platform/core/Math.h"
#include "platform/async/FrameAwaitables.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Text.h"
#include "util/EngineExtension.h"
#include "util/NumberFormat.h"

#include <cmath>
#include <memory>

namespace brindo {

namespace {

struct Count {
    ChangeTextNumberAniEvent event;
    int start = 0;
    int end = 0;
    std::string format;
    float duration = 0;

    void Raise(int value) const { event(FormatNumber(format, value)); }
};

// Sets `completion` (when there is one) after the last number; a stopped
// count drops it unset, which cancels its waiters.
Task<> CountRoutine(Count count, std::shared_ptr<CompletionSource<>> completion)
{
    // Integer division drops the half towards zero: 7 to 10 starts at 8, 10 to 7 at 9.
    const int halfway = count.start + (count.end - count.start) / 2;
    count.Raise(halfway);
    float timer = 0;
    while (timer < count.duration) {
        // From 0 to 100 over 1 s this gives 50 at first and 75 at 0.5 s.
        const float value = Mathf::Lerp(static_cast<float>(halfway), static_cast<float>(count.end), timer / count.duration);
        count.Raise(static_cast<int>(std::floor(value)));
        co_await Delay(TextNumberAnimation::STEP_SECONDS);
        timer += Time::DeltaTime();
    }
    // The loop stops once the time is up, and floats may round large numbers, so the integer end
    // is raised by itself; with a duration of 0 it directly follows the halfway number.
    count.Raise(count.end);
    if (completion) completion->TrySetResult();
}

ChangeTextNumberAniEvent WriteTo(Text& target)
{
    return [label = Handle<Text>(&target)](const std::string& number) {
        if (Text* text = label.Get()) text->text = number;
    };
}

} // namespace

bool TextNumberAnimation::Restart(const ChangeTextNumberAniEvent& event, const std::string& format, int end)
{
    StopRoutine(_running);
    if (gameObject().activeInHierarchy()) return true;
    event(FormatNumber(format, end));
    return false;
}

void TextNumberAnimation::PlayNumberAnimation(ChangeTextNumberAniEvent event, int start, int end, std::string format,
                                              float duration)
{
    if (!Restart(event, format, end)) return;
    _running = StartRoutine(CountRoutine({std::move(event), start, end, std::move(format), duration}, nullptr));
}

Task<> TextNumberAnimation::WaitPlayNumberAnimation(ChangeTextNumberAniEvent event, int start, int end,
                                                    std::string format, float duration)
{
    if (!Restart(event, format, end)) co_return;
    auto completion = std::make_shared<CompletionSource<>>();
    // Taken before the pointer moves into the routine. This method keeps no reference, so stopping
    // the routine destroys the source and ends the wait as cancelled.
    Task<> finished = completion->Wait();
    _running =
        StartRoutine(CountRoutine({std::move(event), start, end, std::move(format), duration}, std::move(completion)));
    co_await std::move(finished);
}

namespace EngineExtension {

void PlayNumberAnimation(Text& target, int from, int to, std::string format, float seconds)
{
    // The component lives on the label's object, so a second call for the same label replaces the
    // first count.
    GetOrAddComponent<TextNumberAnimation>(target.gameObject())
        .PlayNumberAnimation(WriteTo(target), from, to, std::move(format), seconds);
}

Task<> WaitPlayNumberAnimation(Text& target, int from, int to, std::string format, float seconds)
{
    return GetOrAddComponent<TextNumberAnimation>(target.gameObject())
        .WaitPlayNumberAnimation(WriteTo(target), from, to, std::move(format), seconds);
}

} // namespace EngineExtension
} // namespace brindo
