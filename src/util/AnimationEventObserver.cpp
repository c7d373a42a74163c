#include "util/AnimationEventObserver.h"

#include "platform/async/FrameAwaitables.h"
#include "platform/engine/Time.h"
#include "toolkit/Exceptions.h"
#include "toolkit/Log.h"


namespace brindo {
namespace {

constexpr const char* TAG = "AnimationEventObserver";
constexpr const char* ALREADY_REGISTERED = "는 이미 등록되어 있는 키 이다";
constexpr const char* NOT_REGISTERED = "는 등록되지 않은 키이다.";

} // namespace

bool AnimationEventObserver::Register(const std::string& key, std::function<void()> action)
{
    if (!_eventHandlerDic.try_emplace(key, std::move(action)).second) {
        Log::Warning(TAG, key + ALREADY_REGISTERED);
        return false;
    }
    return true;
}

void AnimationEventObserver::Unregister(const std::string& key)
{
    if (_eventHandlerDic.erase(key) == 0) Log::Warning(TAG, key + NOT_REGISTERED);
}

bool AnimationEventObserver::IsRegistered(const std::string& key) const { return _eventHandlerDic.contains(key); }

void AnimationEventObserver::OnAnimationEvent(const std::string& key)
{
    Log::Verbose(TAG, "Call Event : " + key);
    const auto found = _eventHandlerDic.find(key);
    if (found != _eventHandlerDic.end() && found->second) {
        // A copy: the action may unregister its own key.
        const std::function<void()> action = found->second;
        action();
    }
}

Task<> AnimationEventObserver::WaitForEventAsync(std::string key, CancellationToken cancellation)
{
    long firedFrame = -1;
    if (!Register(key, [&firedFrame] { firedFrame = Time::FrameCount(); })) {
        throw ArgumentException(key + ALREADY_REGISTERED);
    }
    const Handle<AnimationEventObserver> self(this);
    const CancellationTokenSource linked =
        CancellationTokenSource::CreateLinked(cancellation, GetCancellationTokenOnDestroy());
    std::exception_ptr failure;
    try {
        co_await WaitUntil([&firedFrame] { return firedFrame >= 0 && Time::FrameCount() > firedFrame; },
                           linked.Token(), FramePhase::LateUpdate);
    } catch (...) {
        failure = std::current_exception();
    }
    if (AnimationEventObserver* alive = self.Get()) alive->Unregister(key);
    if (failure) std::rethrow_exception(failure);
}

Task<> AnimationEventObserver::WaitForEvent(std::string key) { return WaitForEventAsync(std::move(key)); }

} // namespace brindo
