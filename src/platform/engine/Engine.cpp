/*
 * Drives the game frame by frame and tracks which engine is current. A Step advances time, then
 * runs fixed steps, Update, LateUpdate and the end of the frame, where queued destruction and
 * scene loads happen. Components join the frame lists through Register and leave through
 * Unregister, which may happen in the middle of a walk: removal empties a slot, and Compact closes
 * the gaps after the walk. Start calls and destruction go through queues of handles, so an entry
 * whose target has gone is skipped.
 */
#include "platform/engine/Engine.h"

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

#include <algorithm>
#include <cassert>

namespace brindo {
namespace {

Engine* g_current = nullptr;

// Removes the slots emptied during a walk, keeping order, and renumbers the rest.
void Compact(std::vector<Component*>& list, int Component::*slot)
{
    // With no gap the slots are still right. Otherwise [A, null, C] becomes [A, C] and C's slot
    // drops from 2 to 1; a stale slot would make Unregister empty another component's entry.
    if (std::find(list.begin(), list.end(), nullptr) == list.end()) return;
    std::erase(list, nullptr);
    for (std::size_t i = 0; i < list.size(); ++i) list[i]->*slot = static_cast<int>(i);
}

template <typename Call>
void Walk(std::vector<Component*>& list, Call call)
{
    // The count is taken up front, so components registered during the walk wait for the next one.
    // Indexing stays valid even if such an addition reallocates the list.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (Component* component = list[i]) call(*component);
    }
}

} // namespace

Engine::Engine(EngineSettings settings) : _settings(settings)
{
    // A fixed frame delta also selects the virtual clock, which AdvanceTime relies on when it
    // advances _virtualClock without a check.
    if (_settings.virtualClock || _settings.fixedFrameDelta) {
        auto clock = std::make_unique<VirtualClock>();
        _virtualClock = clock.get();
        _clock = std::move(clock);
    } else {
        _clock = std::make_unique<SteadyClock>();
    }
    _startTime = _clock->Now();
    _lastNow = _startTime;
    _time.fixedDeltaTime = _settings.fixedDeltaTime;
    _time.maximumDeltaTime = _settings.maximumDeltaTime;
    // Engines nest: the destructor puts the previous one back, so they must be destroyed in
    // reverse order of creation.
    _previous = g_current;
    g_current = this;
}

Engine::~Engine()
{
    // Objects go while this engine is still current, because Component::Deactivate unregisters
    // through Engine::Current().
    DestroyAllObjects();
    _scheduler.CancelAll();
    g_current = _previous;
}

Engine& Engine::Current()
{
    assert(g_current != nullptr && "no engine is running: create an Engine first");
    return *g_current;
}

bool Engine::HasCurrent() { return g_current != nullptr; }

void Engine::Step()
{
    AdvanceTime();
    _scheduler.Run(FramePhase::FrameStart);
    RunFixedSteps();
    RunUpdate();
    RunLateUpdate();
    RunEndOfFrame();
    _input.BeginFrame();
}

void Engine::Step(double seconds)
{
    assert(_virtualClock != nullptr && "Step(seconds) needs a virtual clock");
    _virtualClock->Advance(seconds);
    Step();
}

void Engine::RunFor(double seconds, double frame)
{
    // The end is measured in scaled game time. After the first frame, RunFor(1.0, 0.25) takes four
    // steps at time scale 1 and eight at 0.5, provided the maximum delta is at least 0.25. The
    // small tolerance avoids an extra frame when rounding leaves the sum just short.
    const double end = _time.time + seconds - 1e-9;
    while (_time.time < end && !_quitRequested) Step(frame);
}

void Engine::DestroyAllObjects()
{
    _scenes.DestroyAll();
    ProcessDestroyQueue();
}

void Engine::AddSystem(FrameSystem& system) { _systems.push_back(&system); }

void Engine::RemoveSystem(FrameSystem& system) { std::erase(_systems, &system); }

void Engine::AdvanceTime()
{
    float unscaled = 0;
    if (_settings.fixedFrameDelta) {
        _virtualClock->Advance(*_settings.fixedFrameDelta);
    }
    const double now = _clock->Now();
    if (_settings.fixedFrameDelta) {
        // A fixed delta applies from the first frame on. Without one the first frame has a delta
        // of 0, so time spent between construction and the first Step does not count as play time.
        unscaled = *_settings.fixedFrameDelta;
    } else if (!_firstFrame) {
        unscaled = static_cast<float>(now - _lastNow);
    }
    _firstFrame = false;
    _lastNow = now;
    // With a maximum of 0.1, a stall of 3 seconds moves game time by 0.1 at time scale 1, which
    // also bounds the fixed steps that follow. realtimeSinceStartup keeps the full 3 seconds.
    unscaled = std::clamp(unscaled, 0.0f, _time.maximumDeltaTime);
    _time.unscaledDeltaTime = unscaled;
    _time.deltaTime = unscaled * _time.timeScale;
    _time.unscaledTime += unscaled;
    _time.time += _time.deltaTime;
    _time.realtimeSinceStartup = now - _startTime;
    _time.frameCount += 1;
    _fixedAccumulator += _time.deltaTime;
}

void Engine::RunFixedSteps()
{
    StartPending();
    const float step = _time.fixedDeltaTime;
    const float frameDelta = _time.deltaTime;
    _time.inFixedStep = true;
    // Code running in a fixed step reads the step length as deltaTime; the frame's own value is
    // restored after the loop.
    _time.deltaTime = step;
    // The remainder carries over: with a step of 0.02 and 0.05 accumulated, two steps run and 0.01
    // stays for later frames. The tolerance keeps rounding from delaying a step that is due, and
    // may leave the accumulator slightly below zero.
    while (_fixedAccumulator + 1e-7 >= step) {
        _fixedAccumulator -= step;
        _time.fixedTime += step;
        Walk(_fixedUpdates, [](Component& component) { component.FixedUpdate(); });
        Compact(_fixedUpdates, &Component::_fixedSlot);
        RunSystems(FramePhase::FixedUpdate);
        _scheduler.Run(FramePhase::FixedUpdate);
    }
    _time.inFixedStep = false;
    _time.deltaTime = frameDelta;
}

void Engine::RunUpdate()
{
    // Runs again here so that components activated during the fixed steps get Start before their
    // first Update.
    StartPending();
    Walk(_updates, [](Component& component) { component.Update(); });
    Compact(_updates, &Component::_updateSlot);
    _scheduler.Run(FramePhase::Update);
    RunSystems(FramePhase::Update);
}

void Engine::RunLateUpdate()
{
    Walk(_lateUpdates, [](Component& component) { component.LateUpdate(); });
    Compact(_lateUpdates, &Component::_lateSlot);
    _scheduler.Run(FramePhase::LateUpdate);
    RunSystems(FramePhase::LateUpdate);
}

void Engine::RunEndOfFrame()
{
    ProcessDestroyQueue();
    _scenes.ProcessPendingLoad();
    // Destruction queued by the scene load is finished before end-of-frame tasks and systems run.
    ProcessDestroyQueue();
    _scheduler.Run(FramePhase::EndOfFrame);
    RunSystems(FramePhase::EndOfFrame);
}

void Engine::RunSystems(FramePhase phase)
{
    // The size is read anew on each pass, so a system added from OnFrame is reached in the same
    // phase.
    for (std::size_t i = 0; i < _systems.size(); ++i) _systems[i]->OnFrame(phase);
}

void Engine::StartPending()
{
    while (!_toStart.empty()) {
        // Start may activate further components; they land in the emptied _toStart and the outer
        // loop starts them in this same call.
        _starting.swap(_toStart);
        for (const Handle<Component>& handle : _starting) {
            Component* component = handle.Get();
            // A component disabled before its Start is dropped here, and Activate queues it again
            // later. One queued twice by quick toggling starts once, thanks to _started.
            if (component == nullptr || component->_started || !component->_active) continue;
            component->_started = true;
            component->Start();
        }
        _starting.clear();
    }
}

void Engine::ProcessDestroyQueue()
{
    // Destroying can queue more destruction, so this repeats until both queues are empty. The
    // lists are moved out first, which keeps new entries from disturbing the loops.
    while (!_destroyObjects.empty() || !_destroyComponents.empty()) {
        auto components = std::move(_destroyComponents);
        _destroyComponents.clear();
        for (const Handle<Component>& handle : components) {
            if (Component* component = handle.Get()) component->gameObject().DestroyComponentNow(*component);
        }
        auto objects = std::move(_destroyObjects);
        _destroyObjects.clear();
        for (const Handle<GameObject>& handle : objects) {
            if (GameObject* object = handle.Get()) object->DestroyNow();
        }
    }
}

void Engine::Register(Component& component)
{
    auto add = [&component](std::vector<Component*>& list, int& slot) {
        slot = static_cast<int>(list.size());
        list.push_back(&component);
    };
    if (component._callbacks & Component::UsesUpdate) add(_updates, component._updateSlot);
    if (component._callbacks & Component::UsesFixedUpdate) add(_fixedUpdates, component._fixedSlot);
    if (component._callbacks & Component::UsesLateUpdate) add(_lateUpdates, component._lateSlot);
}

void Engine::Unregister(Component& component)
{
    auto remove = [](std::vector<Component*>& list, int& slot) {
        // Emptied, not erased, because a Walk may be in progress and the other components' slots
        // must keep pointing at their entries. A slot of -1 means the component is not in that
        // list.
        if (slot >= 0) list[static_cast<std::size_t>(slot)] = nullptr;
        slot = -1;
    };
    remove(_updates, component._updateSlot);
    remove(_fixedUpdates, component._fixedSlot);
    remove(_lateUpdates, component._lateSlot);
}

void Engine::QueueStart(Component& component) { _toStart.emplace_back(&component); }

void Engine::QueueDestroy(GameObject& object) { _destroyObjects.emplace_back(&object); }

void Engine::QueueDestroy(Component& component) { _destroyComponents.emplace_back(&component); }

} // namespace brindo
