/*
 * Supplies the clock behind timed waits, the delay that compares it with a deadline, and the scene
 * load that watches a counter.
 */
#include "platform/async/FrameAwaitables.h"

#include "platform/engine/Time.h"

namespace brindo {

double NowFor(DelayType type)
{
    switch (type) {
    case DelayType::DeltaTime:
        return Time::Now();
    case DelayType::UnscaledDeltaTime:
        return Time::UnscaledNow();
    case DelayType::Realtime:
        return Engine::Current().time().realtimeSinceStartup;
    }
    return Time::Now();
}

DelayWait::DelayWait(float seconds, DelayType type, FramePhase phase, CancellationToken cancel)
    : FrameWait(phase, std::move(cancel)), _type(type), _deadline(NowFor(type) + seconds)
{
}

// The small tolerance absorbs rounding: frame times that add up to 0.9999999 end a one-second
// delay now, not a frame later.
bool DelayWait::IsReady() const { return NowFor(_type) + 1e-6 >= _deadline; }

Task<> LoadSceneAsync(std::string name, CancellationToken token)
{
    SceneManager& scenes = Engine::Current().scenes();
    // Read before the request, so a load that finishes at once is still noticed.
    const int before = scenes.LoadCount();
    scenes.LoadScene(name);
    co_await WaitUntil([&scenes, before] { return scenes.LoadCount() != before; }, token);
}

} // namespace brindo
