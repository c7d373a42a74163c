// Resources: the game's packaged resources, found by path. Each kind of
// resource has a ResourceKind<T> that knows how to load it; templates are
// the first kind (the render layer adds sprites). Paths are plain strings
// such as "View/TitlePage"; a folder is a path prefix ending before a "/".
#pragma once

#include "platform/async/FrameAwaitables.h"
#include "platform/core/Task.h"
#include "platform/resources/Template.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brindo {

class GameObject;

// Specialised once per resource kind with
//   static std::optional<T> Load(std::string_view path);
//   static std::vector<T> LoadAll(std::string_view folder);
template <typename T>
struct ResourceKind;

class Resources {
public:
    // Registers (or replaces) the template at this path.
    static void RegisterTemplate(std::string path, TemplateBuilder builder);
    [[nodiscard]] static std::optional<Template> LoadTemplate(std::string_view path);
    // Every template in this folder or below it, ordered by path.
    [[nodiscard]] static std::vector<Template> LoadAllTemplates(std::string_view folder);

    template <typename T>
    [[nodiscard]] static std::optional<T> Load(std::string_view path)
    {
        return ResourceKind<T>::Load(path);
    }
    template <typename T>
    [[nodiscard]] static std::vector<T> LoadAll(std::string_view folder)
    {
        return ResourceKind<T>::LoadAll(folder);
    }
    // Completes on the next frame with what Load gives then.
    template <typename T>
    [[nodiscard]] static Task<std::optional<T>> LoadAsync(std::string path)
    {
        co_await NextFrame();
        co_return Load<T>(path);
    }

    // Gives back an instance made from a template (it is destroyed at the end of the frame).
    static void ReleaseInstance(GameObject& instance);

    // Called with the name of a sprite atlas that a sprite asks for but that is not loaded.
    using AtlasRequestHandler = std::function<void(const std::string& atlasName)>;
    static void SetAtlasRequestHandler(AtlasRequestHandler handler);
    // Asked by the renderer when it meets such an atlas.
    static void RequestAtlas(const std::string& atlasName);
};

template <>
struct ResourceKind<Template> {
    static std::optional<Template> Load(std::string_view path) { return Resources::LoadTemplate(path); }
    static std::vector<Template> LoadAll(std::string_view folder) { return Resources::LoadAllTemplates(folder); }
};

} // namespace brindo
