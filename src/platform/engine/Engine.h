// Engine: the frame loop. One engine is current at a time (the program's,
// or a test's); the static facades (Time, Input, GameObject::Find...) read
// the current one.
//
// One frame, in order:
//   1. time advances (scaled by the time scale, clamped to maximumDeltaTime),
//      then the frame-start waits run (input fed there is seen by the whole frame);
//   2. fixed steps while the scaled accumulator holds one: FixedUpdate of
//      components, fixed-phase systems (physics), fixed-phase waits;
//   3. Start of newly enabled components, Update, update waits, update systems (tweens);
//   4. LateUpdate, late waits, late systems;
//   5. queued destructions, a pending scene load, end-of-frame systems (drawing).
#pragma once

#include "platform/engine/Clock.h"
#include "platform/engine/FrameScheduler.h"
#include "platform/engine/Input.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"

#include <memory>
#include <optional>
#include <vector>

namespace brindo {

class Component;
class GameObject;

struct EngineSettings {
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    // Every frame lasts exactly this long (deterministic runs); the clock is then virtual.
    std::optional<float> fixedFrameDelta;
    // Use a virtual clock that only Step(seconds) advances (tests).
    bool virtualClock = false;
};

// A subsystem that runs at a phase of every frame (physics, tweens, drawing).
class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    virtual void OnFrame(FramePhase phase) = 0;
};

class Engine {
public:
    explicit Engine(EngineSettings settings = {});
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    static Engine& Current();
    static bool HasCurrent();

    // Runs one frame with the time the clock says has passed.
    void Step();
    // Advances the virtual clock by this many seconds, then runs one frame.
    void Step(double seconds);
    // Runs frames of this length until the scaled time has advanced by at least `seconds`.
    void RunFor(double seconds, double frame = 1.0 / 60.0);

    [[nodiscard]] TimeState& time() { return _time; }
    [[nodiscard]] FrameScheduler& scheduler() { return _scheduler; }
    [[nodiscard]] SceneManager& scenes() { return _scenes; }
    [[nodiscard]] InputState& input() { return _input; }
    [[nodiscard]] const EngineSettings& settings() const { return _settings; }

    // Systems run in the order they were added; a system must be removed before it dies.
    void AddSystem(FrameSystem& system);
    void RemoveSystem(FrameSystem& system);

    // Destroys every scene object now, kept ones included (before the subsystems they use go).
    void DestroyAllObjects();

    void Quit() { _quitRequested = true; }
    [[nodiscard]] bool IsQuitRequested() const { return _quitRequested; }

private:
    friend class Component;
    friend class GameObject;

    void AdvanceTime();
    void RunFixedSteps();
    void RunUpdate();
    void RunLateUpdate();
    void RunEndOfFrame();
    void RunSystems(FramePhase phase);
    void StartPending();
    void ProcessDestroyQueue();

    void Register(Component& component);
    void Unregister(Component& component);
    void QueueStart(Component& component);
    void QueueDestroy(GameObject& object);
    void QueueDestroy(Component& component);

    EngineSettings _settings;
    std::unique_ptr<IClock> _clock;
    VirtualClock* _virtualClock = nullptr;
    double _startTime = 0;
    double _lastNow = 0;
    bool _firstFrame = true;
    double _fixedAccumulator = 0;
    TimeState _time;
    FrameScheduler _scheduler;
    SceneManager _scenes;
    InputState _input;
    std::vector<FrameSystem*> _systems;
    std::vector<Component*> _updates;
    std::vector<Component*> _fixedUpdates;
    std::vector<Component*> _lateUpdates;
    std::vector<Handle<Component>> _toStart;
    // The batch being started; kept with _toStart so that neither loses its capacity.
    std::vector<Handle<Component>> _starting;
    std::vector<Handle<GameObject>> _destroyObjects;
    std::vector<Handle<Component>> _destroyComponents;
    bool _quitRequested = false;
    Engine* _previous = nullptr;
};

} // namespace brindo
