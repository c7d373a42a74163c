/*
 * Pools effect instances per template name. Spawn finds the entry, and Take picks an instance,
 * places it and lists it as active; Despawn moves it back to idle through Return, at once or after
 * a wait. The lists hold handles, which turn empty when an object is destroyed elsewhere, so Take
 * drops the empty ones before choosing. LoadAsync must have added a template before Spawn can find
 * it.
 */
#include "game/ParticlePoolSystem.h"

#include "platform/async/FrameAwaitables.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/RectTransform.h"
#include "toolkit/Log.h"

#include <algorithm>
#include <string>

namespace brindo {
namespace {
constexpr const char* TAG = "ParticlePoolSystem";

void Prune(std::vector<Handle<GameObject>>& instances)
{
    std::erase_if(instances, [](const Handle<GameObject>& instance) { return !instance; });
}

} // namespace

// A plain transform yields no shape, which makes Place use the zero position and unit scale.
std::optional<ParticlePoolSystem::RectShape> ParticlePoolSystem::ShapeOf(const Transform& instance)
{
    const auto* rect = dynamic_cast<const RectTransform*>(&instance);
    if (rect == nullptr) return std::nullopt;
    return RectShape{.anchorMin = rect->anchorMin(),
                     .anchorMax = rect->anchorMax(),
                     .sizeDelta = rect->sizeDelta(),
                     .anchoredPosition = rect->anchoredPosition(),
                     .scale = rect->localScale()};
}

void ParticlePoolSystem::Place(const Entry& entry, Transform& instance)
{
    // A reused instance may have been moved or turned during its last use, so its placing is
    // written anew each time.
    instance.SetLocalRotation(0);
    auto* rect = dynamic_cast<RectTransform*>(&instance);
    if (rect == nullptr || !entry.rectShape) {
        instance.SetLocalPosition(Vector3::Zero());
        instance.SetLocalScale(Vector3::One());
        return;
    }
    const RectShape& shape = *entry.rectShape;
    // The anchors go first, because size delta and anchored position are measured against them.
    rect->SetAnchors(shape.anchorMin, shape.anchorMax);
    rect->SetSizeDelta(shape.sizeDelta);
    rect->SetAnchoredPosition(shape.anchoredPosition);
    rect->SetLocalScale(shape.scale);
}

Task<> ParticlePoolSystem::LoadAsync(std::vector<Template> templates, CancellationToken token)
{
    Log::Verbose(TAG, "Start Load Pool");
    const double start = Time::Realtime();
    for (Template& source : templates) {
        // The name is copied out before the template is moved into its entry. A name already held
        // is skipped without waiting a frame.
        const std::string name(source.name());
        if (_entries.contains(name)) continue;
        _entries.emplace(name, Entry{.source = std::move(source), .active = {}, .idle = {}, .rectShape = {}});
        co_await NextFrame(token);
    }
    Log::Verbose(TAG, "End Load Pool : " + std::to_string(Time::Realtime() - start));
}

GameObject* ParticlePoolSystem::Spawn(ParticleType type, Transform* parent)
{
    const auto found = _entries.find(ToString(type));
    if (found == _entries.end()) return nullptr;
    return &Take(found->second, parent);
}

GameObject& ParticlePoolSystem::Take(Entry& entry, Transform* parent)
{
    // Destroyed instances must go first, or they would count towards the limit and be picked for
    // reuse.
    std::erase_if(entry.active, [](const Handle<GameObject>& instance) { return !instance; });
    Prune(entry.idle);
    GameObject* instance = nullptr;
    if (static_cast<int>(entry.active.size()) >= LIMIT_AMOUNT) {
        // At the limit the oldest instance out is used again.
        instance = entry.active.front().Get();
        // The reused instance is appended again below, so it becomes the newest. With five out, a
        // sixth spawn takes the first and a seventh the second.
        entry.active.pop_front();
    } else if (!entry.idle.empty()) {
        instance = entry.idle.back().Get();
        entry.idle.pop_back();
    } else {
        // Created inactive so that it is placed before it is first enabled. The shape is read now,
        // before reparenting and Place can alter it.
        instance = &entry.source.Instantiate(&transform(), InstanceActivation::Inactive);
        if (!entry.rectShape) entry.rectShape = ShapeOf(instance->transform());
    }
    instance->transform().SetParent(parent != nullptr ? parent : &transform(), false);
    Place(entry, instance->transform());
    // An instance reused at the limit is still active, so it is switched off to make the next line
    // a real enabling. It joins the active list only afterwards, so a Despawn called while it is
    // being disabled finds nothing to return.
    instance->SetActive(false);
    instance->SetActive(true);
    entry.active.emplace_back(instance);
    return *instance;
}

void ParticlePoolSystem::Despawn(GameObject& instance, float delay)
{
    if (delay > 0) {
        StartRoutine(DespawnLater(Handle<GameObject>(&instance), delay));
        return;
    }
    Return(instance);
}

Task<> ParticlePoolSystem::DespawnLater(Handle<GameObject> instance, float delay)
{
    co_await Delay(delay);
    // The object may have been destroyed during the wait, which is why a handle is kept and
    // checked here.
    if (GameObject* alive = instance.Get()) Return(*alive);
}

void ParticlePoolSystem::Return(GameObject& instance)
{
    const Handle<GameObject> handle(&instance);
    for (auto& [name, entry] : _entries) {
        const auto found = std::ranges::find(entry.active, handle);
        if (found == entry.active.end()) continue;
        // The lists are updated before the object is disabled, so a disable callback that despawns
        // it again finds no active entry. For the same reason a second Despawn changes nothing and
        // cannot put the instance into idle twice.
        entry.active.erase(found);
        entry.idle.push_back(handle);
        instance.SetActive(false);
        instance.transform().SetParent(&transform(), false);
        return;
    }
}

int ParticlePoolSystem::CountActive(const std::string& name) const
{
    const auto found = _entries.find(name);
    if (found == _entries.end()) return 0;
    // Empty handles can remain until the next Take, so they are left out of the count.
    return static_cast<int>(std::ranges::count_if(found->second.active, [](const Handle<GameObject>& instance) {
        return static_cast<bool>(instance);
    }));
}

} // namespace brindo
