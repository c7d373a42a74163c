/*
 * Keeps the tweens of one engine in a vector and advances them once per frame in the update phase.
 * Current finds or creates the manager and Add hands it ownership of a tween; the per-target
 * operations all share ForTarget. Killing leaves the entry in place as inactive, and Sweep, at the
 * end of the frame's walk, is what erases it, so walks by index stay valid while callbacks kill or
 * add tweens.
 */
#include "platform/tween/TweenManager.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

#include <algorithm>

namespace brindo {
namespace {

Handle<TweenManager> g_lastFound;

TweenManager* FindIn(Engine& engine)
{
    for (const auto& root : engine.scenes().PersistentScene().roots()) {
        // A manager on a dying object must not be handed out; when it is the only one, Current
        // creates a fresh holder.
        if (root->IsDestroying()) continue;
        if (auto* manager = root->GetComponent<TweenManager>()) return manager;
    }
    return nullptr;
}

} // namespace

TweenManager::TweenManager() : _engine(&Engine::Current()) { _engine->AddSystem(*this); }

TweenManager::~TweenManager()
{
    _engine->RemoveSystem(*this);
    KillAll();
}

TweenManager* TweenManager::Find()
{
    Engine& engine = Engine::Current();
    TweenManager* manager = g_lastFound.Get();
    // The cached handle is shared by all engines, so a live manager still has to belong to the
    // current engine and sit on an object that is not being destroyed.
    if (manager != nullptr && manager->_engine == &engine && !manager->gameObject().IsDestroying()) return manager;
    manager = FindIn(engine);
    g_lastFound = Handle<TweenManager>(manager);
    return manager;
}

TweenManager& TweenManager::Current()
{
    if (TweenManager* manager = Find()) return *manager;
    GameObject& holder = GameObject::Create("Tweens");
    GameObject::DontDestroyOnLoad(holder);
    auto& manager = holder.AddComponent<TweenManager>();
    g_lastFound = Handle<TweenManager>(manager);
    return manager;
}

Tween& TweenManager::Add(std::unique_ptr<Tween> tween)
{
    _tweens.push_back(std::move(tween));
    return *_tweens.back();
}

template <typename Operation>
int TweenManager::ForTarget(const Object& target, Operation operation)
{
    int count = 0;
    // By index: an operation may run callbacks that add tweens.
    for (std::size_t i = 0; i < _tweens.size(); ++i) {
        // The reference stays good when an added tween makes the vector reallocate, because only
        // the owning pointers move. The size is read on each pass, so matching tweens added
        // meanwhile are operated on and counted too.
        Tween& tween = *_tweens[i];
        if (!tween.IsActive() || !tween.HasTarget(target)) continue;
        operation(tween);
        ++count;
    }
    return count;
}

int TweenManager::Kill(const Object& target)
{
    return ForTarget(target, [](Tween& tween) { tween.Kill(); });
}

int TweenManager::Complete(const Object& target)
{
    return ForTarget(target, [](Tween& tween) { tween.Complete(); });
}

int TweenManager::Pause(const Object& target)
{
    return ForTarget(target, [](Tween& tween) { tween.Pause(); });
}

int TweenManager::Play(const Object& target)
{
    return ForTarget(target, [](Tween& tween) { tween.Play(); });
}

int TweenManager::KillAll()
{
    int count = 0;
    for (std::size_t i = 0; i < _tweens.size(); ++i) {
        if (!_tweens[i]->IsActive()) continue;
        _tweens[i]->Kill();
        ++count;
    }
    return count;
}

bool TweenManager::IsTweening(const Object& target) const
{
    return std::any_of(_tweens.begin(), _tweens.end(), [&target](const std::unique_ptr<Tween>& tween) {
        return tween->IsActive() && tween->HasTarget(target);
    });
}

std::size_t TweenManager::ActiveCount() const
{
    return static_cast<std::size_t>(std::count_if(_tweens.begin(), _tweens.end(),
                                                  [](const std::unique_ptr<Tween>& tween) { return tween->IsActive(); }));
}

void TweenManager::OnDestroy() { KillAll(); }

void TweenManager::OnFrame(FramePhase phase)
{
    if (phase != FramePhase::Update) return;
    const float scaled = Time::DeltaTime();
    const float unscaled = Time::UnscaledDeltaTime();
    const long frame = Time::FrameCount();
    // Tweens added by callbacks during this walk wait for the next frame.
    const std::size_t count = _tweens.size();
    // With 3 tweens at the start, a callback that adds a fourth leaves count at 3, and index 3 is
    // first advanced next frame. Sweeping inside this loop would shift entries and could push an
    // index past the end.
    for (std::size_t i = 0; i < count; ++i) _tweens[i]->Advance(scaled, unscaled, frame);
    Sweep();
}

void TweenManager::Sweep()
{
    std::erase_if(_tweens, [](const std::unique_ptr<Tween>& tween) { return !tween->IsActive(); });
}

} // namespace brindo
