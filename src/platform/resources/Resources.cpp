/*
 * Keeps a process-wide table of template builders by path, from which templates are loaded singly
 * or by folder, and passes atlas requests to the one installed handler.
 */
#include "platform/resources/Resources.h"

#include "platform/engine/GameObject.h"

#include <map>
#include <memory>

namespace brindo {
namespace {

struct ResourceState {
    std::map<std::string, std::shared_ptr<const TemplateBuilder>, std::less<>> templates;
    Resources::AtlasRequestHandler atlasRequested;
};

ResourceState& State()
{
    // Built on first use, so registering from another file's static initialiser works in whatever
    // order those run.
    static ResourceState state;
    return state;
}

bool IsInFolder(std::string_view path, std::string_view folder)
{
    if (folder.empty()) return true;
    // The slash check keeps "uikit/button" out of "ui"; the size check makes that index valid and
    // leaves out the folder's own path.
    return path.size() > folder.size() && path.starts_with(folder) && path[folder.size()] == '/';
}

} // namespace

void Resources::RegisterTemplate(std::string path, TemplateBuilder builder)
{
    // Registering a path again replaces its builder.
    State().templates.insert_or_assign(std::move(path), std::make_shared<const TemplateBuilder>(std::move(builder)));
}

std::optional<Template> Resources::LoadTemplate(std::string_view path)
{
    const auto& templates = State().templates;
    const auto found = templates.find(path);
    if (found == templates.end()) return std::nullopt;
    return Template(found->first, found->second);
}

std::vector<Template> Resources::LoadAllTemplates(std::string_view folder)
{
    std::vector<Template> result;
    for (const auto& [path, builder] : State().templates) {
        if (IsInFolder(path, folder)) result.emplace_back(path, builder);
    }
    return result;
}

void Resources::ReleaseInstance(GameObject& instance) { GameObject::Destroy(instance); }

void Resources::SetAtlasRequestHandler(AtlasRequestHandler handler) { State().atlasRequested = std::move(handler); }

void Resources::RequestAtlas(const std::string& atlasName)
{
    // Without a handler the request is dropped, not kept for later.
    if (State().atlasRequested) State().atlasRequested(atlasName);
}

} // namespace brindo
