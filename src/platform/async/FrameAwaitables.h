// Awaitables that resume a task on the frame loop: yields to the next
// frame start, update, fixed step or late update, delays in scaled,
// unscaled or real time, waits on a condition, and the wait for a scene
// load. Each ends
// as cancelled (OperationCanceledException) when its token or the task's
// ambient stop token is cancelled; it then runs no further step.
#pragma once

#include "platform/core/Task.h"
#include "platform/engine/Engine.h"

#include <functional>

namespace brindo {

enum class DelayType { DeltaTime, UnscaledDeltaTime, Realtime };

// The clock, in seconds, that a wait of this type reads.
[[nodiscard]] double NowFor(DelayType type);

// Base of the frame-loop awaitables: suspend into the scheduler, resume at one phase.
class FrameWait : public ScheduledWait {
public:
    FrameWait(FramePhase phase, CancellationToken cancel) : _phase(phase) { token = std::move(cancel); }
    FrameWait(const FrameWait&) = delete;
    FrameWait& operator=(const FrameWait&) = delete;

    bool await_ready() const noexcept { return token.IsCancellationRequested(); }
    template <typename Promise>
    bool await_suspend(std::coroutine_handle<Promise> handle)
    {
        continuation = handle;
        ambient = detail::AmbientTokenOf(handle);
        return Engine::Current().scheduler().Add(_phase, *this);
    }
    void await_resume() const
    {
        if (cancelled || token.IsCancellationRequested()) throw OperationCanceledException();
    }

private:
    FramePhase _phase;
};

// Ready once the frame count has moved on from the frame it was awaited in.
class NextFrameWait final : public FrameWait {
public:
    NextFrameWait(FramePhase phase, CancellationToken cancel)
        : FrameWait(phase, std::move(cancel)), _frame(Time::FrameCount()) {}
    [[nodiscard]] bool IsReady() const override { return Time::FrameCount() != _frame; }

private:
    long _frame;
};

class DelayWait final : public FrameWait {
public:
    DelayWait(float seconds, DelayType type, FramePhase phase, CancellationToken cancel);
    [[nodiscard]] bool IsReady() const override;

private:
    DelayType _type;
    double _deadline;
};

class DelayFrameWait final : public FrameWait {
public:
    DelayFrameWait(int frames, FramePhase phase, CancellationToken cancel)
        : FrameWait(phase, std::move(cancel)), _target(Time::FrameCount() + (frames < 1 ? 1 : frames)) {}
    [[nodiscard]] bool IsReady() const override { return Time::FrameCount() >= _target; }

private:
    long _target;
};

class ConditionWait final : public FrameWait {
public:
    ConditionWait(std::function<bool()> condition, bool expected, FramePhase phase, CancellationToken cancel)
        : FrameWait(phase, std::move(cancel)), _condition(std::move(condition)), _expected(expected) {}
    bool await_ready() const { return token.IsCancellationRequested() || _condition() == _expected; }
    [[nodiscard]] bool IsReady() const override { return _condition() == _expected; }

private:
    std::function<bool()> _condition;
    bool _expected;
};

// The next frame's update (or the phase given).
inline NextFrameWait NextFrame(CancellationToken token = {}) { return {FramePhase::Update, std::move(token)}; }
inline NextFrameWait Yield(FramePhase phase, CancellationToken token = {}) { return {phase, std::move(token)}; }
// The start of the next frame, before its fixed steps and updates.
inline NextFrameWait NextFrameStart(CancellationToken token = {}) { return {FramePhase::FrameStart, std::move(token)}; }
// The next fixed step, which may come in this same frame.
inline DelayFrameWait NextFixedUpdate(CancellationToken token = {})
{
    return {0, FramePhase::FixedUpdate, std::move(token)};
}
inline NextFrameWait NextLateUpdate(CancellationToken token = {}) { return {FramePhase::LateUpdate, std::move(token)}; }

// Waits this many seconds of scaled game time (or unscaled, or real time).
inline DelayWait Delay(float seconds, DelayType type = DelayType::DeltaTime, CancellationToken token = {})
{
    return {seconds, type, FramePhase::Update, std::move(token)};
}
inline DelayWait Delay(float seconds, CancellationToken token)
{
    return {seconds, DelayType::DeltaTime, FramePhase::Update, std::move(token)};
}
inline DelayFrameWait DelayFrame(int frames, CancellationToken token = {})
{
    return {frames, FramePhase::Update, std::move(token)};
}

// Waits until the condition holds, looking once per frame at the given phase.
// NOTE: GCC 12 destroys the temporaries of a co_await expression twice, so a
// condition that captures anything but references and numbers must be a named
// variable, awaited through a named wait: `auto wait = WaitUntil(f); co_await wait;`.
inline ConditionWait WaitUntil(std::function<bool()> condition, CancellationToken token = {},
                               FramePhase phase = FramePhase::Update)
{
    return {std::move(condition), true, phase, std::move(token)};
}
inline ConditionWait WaitWhile(std::function<bool()> condition, CancellationToken token = {},
                               FramePhase phase = FramePhase::Update)
{
    return {std::move(condition), false, phase, std::move(token)};
}

// Requests the scene and completes on the frame after it has been loaded.
Task<> LoadSceneAsync(std::string name, CancellationToken token = {});

} // namespace brindo
