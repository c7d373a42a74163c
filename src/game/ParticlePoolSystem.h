// ParticlePoolSystem: the scene's general pool of effect templates, one
// named pool "Particle" that spawns a template by the name of a ParticleType
// value under a parent and takes instances back at once or after a delay.
// LoadAsync adds the templates, one a frame: each gets no instances made
// ahead, a limit of 5 and, at the limit, reuse of its oldest instance.
#pragma once

#include "game/rules/GameEnums.h"
#include "platform/core/Cancellation.h"
#include "platform/core/Math.h"
#include "platform/core/Task.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/resources/Template.h"

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace brindo {

class GameObject;
class Transform;

class ParticlePoolSystem : public Component {
public:
    static constexpr const char* POOL_NAME = "Particle";
    static constexpr int LIMIT_AMOUNT = 5;

    // Adds a pool entry for each template whose name the pool does not hold yet, one a frame.
    Task<> LoadAsync(std::vector<Template> templates, CancellationToken token);
    // An instance of the type's template under `parent`, at local position
    // zero, no rotation and scale one — an interface element instead with the
    // anchors, size, anchored position and scale its template gives it; null
    // when no template has that name.
    GameObject* Spawn(ParticleType type, Transform* parent);
    // Takes the instance back, at once or after `delay` seconds of game time.
    void Despawn(GameObject& instance, float delay = 0);

    [[nodiscard]] bool HasTemplate(const std::string& name) const { return _entries.contains(name); }
    // Instances of the template that are out (spawned and not taken back).
    [[nodiscard]] int CountActive(const std::string& name) const;

private:
    // The placing of an interface template's root, as its template makes it.
    struct RectShape {
        Vector2 anchorMin;
        Vector2 anchorMax;
        Vector2 sizeDelta;
        Vector2 anchoredPosition;
        Vector3 scale;
    };
    struct Entry {
        Template source;
        std::deque<Handle<GameObject>> active;  // oldest first
        std::vector<Handle<GameObject>> idle;
        // Taken from the first instance when the template is an interface element.
        std::optional<RectShape> rectShape;
    };

    GameObject& Take(Entry& entry, Transform* parent);
    [[nodiscard]] static std::optional<RectShape> ShapeOf(const Transform& instance);
    static void Place(const Entry& entry, Transform& instance);
    void Return(GameObject& instance);
    Task<> DespawnLater(Handle<GameObject> instance, float delay);

    std::map<std::string, Entry, std::less<>> _entries;
};

} // namespace brindo
