// MemoryPool<T>: a pool of scene objects built from a template, each holding
// a component T. The pool starts with its initial size and grows on demand;
// Spawn activates an idle instance (or builds one), Despawn deactivates it
// and puts it back under the pool's group. Instances are built through the
// container, so they receive injection, and stay asleep until first spawned.
// Derived pools adjust the hooks (OnCreated, OnSpawned, OnDespawned).
//
//   BindMemoryPool<ScoreFloaterController>(Container(), floaterTemplate,
//       {.id = "ScoreFloater", .initialSize = 10, .parentGroup = "Floater"});
//   auto& pool = container.Resolve<MemoryPool<ScoreFloaterController>>("ScoreFloater");
#pragma once

#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"

#include <algorithm>
#include <cassert>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace brindo {

struct MemoryPoolSettings {
    // The id the pool is bound under.
    std::string id = {};
    int initialSize = 0;
    // Name of the object (a child of the container's default parent) that
    // holds the idle instances; empty: the default parent itself.
    std::string parentGroup = {};
};

template <typename T>
class MemoryPool {
public:
    MemoryPool(DiContainer& container, DiContainer::Template build, MemoryPoolSettings settings)
        : _container(container), _build(std::move(build)), _settings(std::move(settings))
    {
    }
    MemoryPool(const MemoryPool&) = delete;
    MemoryPool& operator=(const MemoryPool&) = delete;
    // Destroys the instances that are still alive.
    virtual ~MemoryPool()
    {
        if (!Engine::HasCurrent()) return;
        for (const Handle<T>& item : _idle) DestroyItem(item);
        for (const Handle<T>& item : _spawned) DestroyItem(item);
    }

    // Builds idle instances until the pool holds its initial size (the
    // container calls it once it has made the pool).
    void Prewarm()
    {
        while (NumTotal() < _settings.initialSize) _idle.push_back(Create());
    }

    T& Spawn()
    {
        Prune(_idle);
        Handle<T> item;
        if (_idle.empty()) {
            item = Create();
        } else {
            item = _idle.back();
            _idle.pop_back();
        }
        _spawned.push_back(item);
        OnSpawned(*item);
        return *item;
    }

    // The item must be one this pool spawned and has not taken back yet.
    void Despawn(T& item)
    {
        const auto found = std::find(_spawned.begin(), _spawned.end(), Handle<T>(item));
        assert(found != _spawned.end() && "despawning an item this pool did not spawn, or despawning it twice");
        _spawned.erase(found);
        _idle.emplace_back(item);
        OnDespawned(item);
    }

    [[nodiscard]] int NumTotal() const { return NumActive() + NumInactive(); }
    [[nodiscard]] int NumActive() const { return Live(_spawned); }
    [[nodiscard]] int NumInactive() const { return Live(_idle); }

protected:
    virtual void OnCreated(T&) {}
    virtual void OnSpawned(T& item) { item.gameObject().SetActive(true); }
    virtual void OnDespawned(T& item)
    {
        item.gameObject().SetActive(false);
        Transform* group = Group();
        if (item.transform().parent() != group) item.transform().SetParent(group, false);
    }

    [[nodiscard]] DiContainer& Container() const { return _container; }

private:
    Handle<T> Create()
    {
        GameObject& made = _container.InstantiateInactive(_build, Group());
        T* item = made.GetComponent<T>();
        assert(item != nullptr && "a pool's template must build an object with the pooled component");
        OnCreated(*item);
        return Handle<T>(item);
    }

    // The group object, found or made on first use.
    Transform* Group()
    {
        if (Transform* group = _group.Get()) return group;
        Transform* parent = _container.DefaultParent();
        if (_settings.parentGroup.empty()) return parent;
        Transform* group = parent != nullptr ? FindChild(*parent) : FindRoot();
        if (group == nullptr) group = &GameObject::Create(_settings.parentGroup, parent).transform();
        _group = group;
        return group;
    }

    Transform* FindChild(const Transform& parent) const
    {
        for (int i = 0; i < parent.childCount(); ++i) {
            if (parent.GetChild(i).name() == _settings.parentGroup) return &parent.GetChild(i);
        }
        return nullptr;
    }

    Transform* FindRoot() const
    {
        for (const auto& root : Engine::Current().scenes().ActiveScene().roots()) {
            if (root->name() == _settings.parentGroup) return &root->transform();
        }
        return nullptr;
    }

    static void Prune(std::vector<Handle<T>>& items)
    {
        std::erase_if(items, [](const Handle<T>& item) { return !item; });
    }

    static int Live(const std::vector<Handle<T>>& items)
    {
        return static_cast<int>(std::count_if(items.begin(), items.end(), [](const Handle<T>& item) { return bool(item); }));
    }

    static void DestroyItem(const Handle<T>& item)
    {
        if (T* live = item.Get()) GameObject::Destroy(live->gameObject());
    }

    DiContainer& _container;
    DiContainer::Template _build;
    MemoryPoolSettings _settings;
    Handle<Transform> _group;
    std::vector<Handle<T>> _idle;
    std::vector<Handle<T>> _spawned;
};

// Binds a pool (of type Pool, a MemoryPool<T> or one derived from it) under
// settings.id, as Pool and as MemoryPool<T>. The pool is made, with its
// initial size, when the container initialises.
template <typename T, typename Pool = MemoryPool<T>>
void BindMemoryPool(DiContainer& container, DiContainer::Template build, MemoryPoolSettings settings)
{
    static_assert(std::is_base_of_v<MemoryPool<T>, Pool>);
    std::string id = settings.id;
    auto make = [build = std::move(build), settings = std::move(settings)](DiContainer& owner) {
        auto pool = std::make_unique<Pool>(owner, build, settings);
        pool->Prewarm();
        return pool;
    };
    if constexpr (std::is_same_v<Pool, MemoryPool<T>>) {
        container.Bind<Pool>().WithId(std::move(id)).FromMethod(std::move(make)).NonLazy();
    } else {
        container.Bind<Pool, MemoryPool<T>>().WithId(std::move(id)).FromMethod(std::move(make)).NonLazy();
    }
}

} // namespace brindo
