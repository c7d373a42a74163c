/*
 * Takes a component through waking, enabling and disabling, and runs its routines. Activate and
 * Deactivate are the two gates: the first registers the component with the current engine and
 * queues its Start, the second takes it off the frame lists and cancels its routines. The
 * component owns a cancellation source per routine, while handles and the routine wrapper hold
 * weak references.
 */
#include "platform/engine/Component.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneChanges.h"
#include "platform/engine/Transform.h"

#include <algorithm>

namespace brindo {

bool RoutineHandle::IsRunning() const
{
    // The source expires once a finished routine is dropped from the component's list; a stopped
    // one may still exist, so the cancelled flag is checked too.
    auto source = _source.lock();
    return source && !source->IsCancellationRequested();
}

void RoutineHandle::Stop() const
{
    if (auto source = _source.lock()) source->Cancel();
}

Component::~Component() = default;

Transform& Component::transform() const { return _gameObject->transform(); }

const std::string& Component::name() const { return _gameObject->name(); }

void Component::SetEnabled(bool enabled)
{
    if (_enabled == enabled) return;
    _enabled = enabled;
    SceneChanges::Note();
    if (enabled) {
        Activate();
    } else {
        Deactivate();
    }
}

void Component::Activate()
{
    if (_destroyed || !_gameObject->activeInHierarchy()) return;
    if (!_awoken) {
        _awoken = true;
        Awake();
        // Awake may have destroyed the component or deactivated its object, so the conditions are
        // tested again. A disabled component still gets Awake, because _enabled is checked
        // afterwards.
        if (_destroyed || !_gameObject->activeInHierarchy()) return;
    }
    if (!_enabled || _active) return;
    // Set before the callbacks so that a nested Activate returns early and a SetEnabled(false)
    // inside OnEnable is undone properly by Deactivate.
    _active = true;
    Engine& engine = Engine::Current();
    engine.Register(*this);
    if (!_started) engine.QueueStart(*this);
    OnEnable();
}

void Component::Deactivate()
{
    if (!_active) return;
    _active = false;
    Engine::Current().Unregister(*this);
    StopAllRoutines();
    OnDisable();
}

CancellationToken Component::GetCancellationTokenOnDestroy()
{
    if (!_destroySource) {
        _destroySource = std::make_unique<CancellationTokenSource>();
        // A token first requested after destruction comes back already cancelled.
        if (_destroyed) _destroySource->Cancel();
    }
    return _destroySource->Token();
}

namespace {
// The routines pointer leads into the component itself, so it may be followed only while owner
// still resolves.
Task<> RunRoutine(Task<> routine, std::weak_ptr<CancellationTokenSource> source,
                  std::vector<std::shared_ptr<CancellationTokenSource>>* routines, Handle<Component> owner)
{
    try {
        co_await std::move(routine);
    } catch (const OperationCanceledException&) {
    }
    // Forget this routine's source if its component is still there.
    if (owner.Get() != nullptr) {
        if (auto own = source.lock()) std::erase(*routines, own);
    }
}
} // namespace

RoutineHandle Component::StartRoutine(Task<> routine)
{
    auto source = std::make_shared<CancellationTokenSource>();
    // Stored before the routine runs, so one that ends at once finds its source to erase.
    _routines.push_back(source);
    std::weak_ptr<CancellationTokenSource> weak = source;
    RunRoutine(std::move(routine), weak, &_routines, Handle<Component>(this))
        .WithAmbientToken(source->Token())
        .Forget();
    return RoutineHandle(weak);
}

void Component::StopRoutine(const RoutineHandle& routine) { routine.Stop(); }

void Component::StopAllRoutines()
{
    // Cancelling can resume a routine that erases itself from _routines, so the loop walks a
    // detached list.
    auto routines = std::move(_routines);
    _routines.clear();
    for (const auto& source : routines) source->Cancel();
}

} // namespace brindo
