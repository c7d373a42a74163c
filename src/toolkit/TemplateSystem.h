// TemplateSystem: finds object templates by category and name and makes
// instances of them. A template is loaded from the packaged resources by
// its path (root path / category / name), or through an entry registered
// for the category. Creation and destruction can be routed through
// handlers (the dependency container injects the new instances).
#pragma once

#include "platform/core/Cancellation.h"
#include "platform/core/Math.h"
#include "platform/core/Task.h"
#include "platform/engine/GameObject.h"
#include "platform/resources/Template.h"
#include "toolkit/TemplateDesc.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brindo {

class TemplateSystem : public Component {
public:
    enum class From {
        Resources = 0,   // by path from the packaged resources
        List = 1,        // by an entry registered with Load
        Addressable = 2, // not supported
    };

    using InstantiateHandler =
        std::function<GameObject&(const Template&, Vector3 position, float rotation, Transform* parent)>;
    using DestroyHandler = std::function<void(GameObject& instance)>;

    // When set, instances are made / destroyed through these.
    InstantiateHandler InstantiateDelegates;
    DestroyHandler DestroyDelegates;

    // Forgets every registered entry.
    void Initialize() { _templateDict.clear(); }
    void SetRootPath(std::string path) { _rootPath = std::move(path); }
    // [root path "/"] [category "/"] templateName; a blank category and an empty root are left out.
    [[nodiscard]] std::string GetPath(std::string_view category, std::string_view templateName) const;

    // Appends entries to a category (created when missing).
    void Load(const std::string& category, const std::vector<TemplateDesc>& list);
    // KeyNotFoundException for an unknown category or name.
    [[nodiscard]] const TemplateDesc& GetTemplateDesc(std::string_view category, std::string_view templateName) const;

    // NullReferenceException when nothing is found or for Addressable; none
    // for a value that is not a source.
    [[nodiscard]] std::optional<Template> GetTemplate(std::string_view category, std::string_view templateName,
                                                      From from = From::Resources) const;
    [[nodiscard]] Task<std::optional<Template>> GetTemplateAsync(std::string category, std::string templateName,
                                                                 From from = From::Resources) const;

    // Loads from the resources and instantiates at a world position and rotation.
    GameObject& Spawn(std::string_view category, std::string_view templateName, Transform* parent,
                      Vector3 position = {}, float rotation = 0);
    template <typename T>
    T* Spawn(std::string_view category, std::string_view templateName, Transform* parent, Vector3 position = {},
             float rotation = 0)
    {
        return Spawn(category, templateName, parent, position, rotation).GetComponent<T>();
    }

    // Loads asynchronously, instantiates, resets the instance's local layout
    // and sets its activation. Completes with null when `token` was cancelled
    // meanwhile (the instance is released) or when the parent is gone.
    [[nodiscard]] Task<GameObject*> SpawnAsync(std::string category, std::string templateName, Transform* parent,
                                               Vector3 position, float rotation, InstanceActivation defaultActive,
                                               CancellationToken token = {});
    [[nodiscard]] Task<GameObject*> SpawnAsync(std::string category, std::string templateName, Transform* parent,
                                               InstanceActivation defaultActive, CancellationToken token = {});
    template <typename T>
    [[nodiscard]] Task<T*> SpawnAsync(std::string category, std::string templateName, Transform* parent,
                                      InstanceActivation defaultActive, CancellationToken token = {})
    {
        GameObject* instance = co_await SpawnAsync(std::move(category), std::move(templateName), parent,
                                                   defaultActive, std::move(token));
        co_return instance != nullptr ? instance->GetComponent<T>() : nullptr;
    }

    // Destroys through DestroyDelegates when set, otherwise directly.
    void Despawn(GameObject& inst);

private:
    // The path to load for this source; none for a value that is not a source.
    [[nodiscard]] std::optional<std::string> SourcePath(std::string_view category, std::string_view templateName,
                                                        From from, std::string_view addressableMessage) const;
    GameObject& InstantiateTemplate(const Template& source, Vector3 position, float rotation, Transform* parent);

    std::map<std::string, std::vector<TemplateDesc>, std::less<>> _templateDict;
    std::string _rootPath;
};

} // namespace brindo
