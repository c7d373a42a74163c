// Component: behaviour attached to a GameObject. The engine calls the
// lifecycle steps below; Update, FixedUpdate and LateUpdate are called
// only for component types that override them (detected when the
// component is added), so idle components cost nothing per frame.
#pragma once

#include "platform/core/Cancellation.h"
#include "platform/core/Task.h"
#include "platform/engine/Object.h"

#include <memory>
#include <string>
#include <vector>

namespace brindo {

class GameObject;
class Transform;

// Stops one routine started by Component::StartRoutine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<CancellationTokenSource> source) : _source(std::move(source)) {}
    [[nodiscard]] bool IsRunning() const;
    void Stop() const;

private:
    std::weak_ptr<CancellationTokenSource> _source;
};

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    // Lifecycle steps, called by the engine only.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    [[nodiscard]] GameObject& gameObject() const { return *_gameObject; }
    [[nodiscard]] Transform& transform() const;
    [[nodiscard]] const std::string& name() const;

    [[nodiscard]] bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled and its object active in the hierarchy.
    [[nodiscard]] bool isActiveAndEnabled() const { return _active; }

    template <typename T>
    T* GetComponent() const;

    // Cancelled when this component is destroyed.
    [[nodiscard]] CancellationToken GetCancellationTokenOnDestroy();

    // Starts a routine that stops at its next wait when this component is
    // disabled or destroyed (or through the returned handle).
    RoutineHandle StartRoutine(Task<> routine);
    void StopRoutine(const RoutineHandle& routine);
    void StopAllRoutines();

private:
    friend class GameObject;
    friend class Engine;

    enum CallbackFlags : unsigned { UsesUpdate = 1, UsesFixedUpdate = 2, UsesLateUpdate = 4 };

    void Activate();
    void Deactivate();

    GameObject* _gameObject = nullptr;
    unsigned _callbacks = 0;
    bool _enabled = true;
    bool _active = false;
    bool _awoken = false;
    bool _started = false;
    bool _destroyed = false;
    int _updateSlot = -1;
    int _fixedSlot = -1;
    int _lateSlot = -1;
    std::unique_ptr<CancellationTokenSource> _destroySource;
    std::vector<std::shared_ptr<CancellationTokenSource>> _routines;
};

} // namespace brindo

#include "platform/engine/GameObject.h"
