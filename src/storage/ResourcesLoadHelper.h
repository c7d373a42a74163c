// ResourcesLoadHelper: shortcuts over the engine's resource loading, and
// the handler for sprite atlases that are asked for late (it only logs
// their names: every atlas the game uses is loaded with its sprites).
#pragma once

#include "platform/core/Task.h"
#include "platform/resources/Resources.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brindo {

class GameObject;

class ResourcesLoadHelper {
public:
    // Where the bundled resources live in the source tree (not used at run time).
    static constexpr std::string_view RootPath = "Assets/Bundles";

    template <typename T>
    [[nodiscard]] static std::optional<T> LoadResources(std::string_view path)
    {
        return Resources::Load<T>(path);
    }
    template <typename T>
    [[nodiscard]] static std::vector<T> LoadResourcesAll(std::string_view path)
    {
        return Resources::LoadAll<T>(path);
    }
    // Completes on a later frame; none when nothing of kind T is at the path.
    template <typename T>
    [[nodiscard]] static Task<std::optional<T>> LoadResourcesAsync(std::string path)
    {
        return Resources::LoadAsync<T>(std::move(path));
    }

    // Drops a loaded resource, if there is one.
    template <typename T>
    static void UnloadAsset(std::optional<T>& asset)
    {
        asset.reset();
    }
    // Destroys an instance made from a template.
    static void ReleaseInstance(GameObject& object) { Resources::ReleaseInstance(object); }

    // Handles requests for late-bound sprite atlases by logging their names.
    static void Initialize();
};

} // namespace brindo
