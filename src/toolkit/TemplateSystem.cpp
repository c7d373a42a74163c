/*
 * Turns a category and a name into a resource path, loads the template there and instantiates it.
 * The synchronous and asynchronous loads share the same path selection and the same failure check,
 * and both kinds of spawn go through one instantiation step where a handler can take over.
 * Spawning loads by path from the packaged resources, so entries registered with Load matter only
 * to callers that ask for the List source.
 */
#include "toolkit/TemplateSystem.h"

#include "platform/resources/Resources.h"
#include "toolkit/Exceptions.h"
#include "toolkit/Log.h"

#include <algorithm>
#include <cctype>

namespace brindo {
namespace {

constexpr const char* TAG = "TemplateSystem";

// True for empty text as well, since all_of holds on an empty range. The unsigned char parameter
// keeps bytes above 127, as in Korean text, valid for isspace.
bool IsBlank(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

Template Require(std::optional<Template> loaded, const std::string& path)
{
    if (!loaded) throw NullReferenceException(path + " 를 찾을수 없다.");
    return *std::move(loaded);
}

} // namespace

// With root "UI", category "Popup" and name "Shop" this gives "UI/Popup/Shop"; with a category of
// spaces it gives "UI/Shop".
std::string TemplateSystem::GetPath(std::string_view category, std::string_view templateName) const
{
    std::string name(templateName);
    if (!IsBlank(category)) name = std::string(category) + "/" + name;
    return _rootPath.empty() ? name : _rootPath + "/" + name;
}

void TemplateSystem::Load(const std::string& category, const std::vector<TemplateDesc>& list)
{
    auto& entries = _templateDict[category];
    // Nothing is checked for duplicates: loading the same list twice stores its entries twice, and
    // lookups return the earlier one.
    entries.insert(entries.end(), list.begin(), list.end());
}

// The returned reference points into the category's vector, so a later Load into that category or
// an Initialize can invalidate it.
const TemplateDesc& TemplateSystem::GetTemplateDesc(std::string_view category, std::string_view templateName) const
{
    const auto found = _templateDict.find(category);
    if (found == _templateDict.end()) {
        throw KeyNotFoundException(std::string(category) + " 는 존재하지 않는 카테고리이다.");
    }
    const auto& entries = found->second;
    const auto entry = std::find_if(entries.begin(), entries.end(),
                                    [&](const TemplateDesc& desc) { return desc.TemplateName == templateName; });
    if (entry == entries.end()) throw KeyNotFoundException(std::string(templateName) + " 는 존재하지 않는 템플릿이다.");
    return *entry;
}

std::optional<std::string> TemplateSystem::SourcePath(std::string_view category, std::string_view templateName,
                                                      From from, std::string_view addressableMessage) const
{
    switch (from) {
    case From::Resources: return GetPath(category, templateName);
    case From::List: {
        std::string fullPath = GetTemplateDesc(category, templateName).FullPath();
        Log::Verbose(TAG, fullPath);
        return fullPath;
    }
    case From::Addressable: throw NullReferenceException(std::string(addressableMessage));
    }
    // Reached only by a value outside the enumeration, such as a number cast to From; both
    // GetTemplate methods pass it on as an empty result rather than an exception.
    return std::nullopt;
}

std::optional<Template> TemplateSystem::GetTemplate(std::string_view category, std::string_view templateName,
                                                    From from) const
{
    const auto path = SourcePath(category, templateName, from, "GetTemplate메소드는 Addressable 지원하지 않는다.");
    if (!path) return std::nullopt;
    return Require(Resources::LoadTemplate(*path), *path);
}

Task<std::optional<Template>> TemplateSystem::GetTemplateAsync(std::string category, std::string templateName,
                                                               From from) const
{
    const auto path = SourcePath(category, templateName, from,
                                 "Addressable 로드는 빌드 옵션 USE_ADDRESSABLE 가 설정되어야 한다.");
    if (!path) co_return std::nullopt;
    co_return Require(co_await Resources::LoadAsync<Template>(*path), *path);
}

GameObject& TemplateSystem::Spawn(std::string_view category, std::string_view templateName, Transform* parent,
                                  Vector3 position, float rotation)
{
    // Dereferencing is valid because the Resources source either yields a template or throws.
    const Template source = *GetTemplate(category, templateName, From::Resources);
    return InstantiateTemplate(source, position, rotation, parent);
}

Task<GameObject*> TemplateSystem::SpawnAsync(std::string category, std::string templateName, Transform* parent,
                                             Vector3 position, float rotation, InstanceActivation defaultActive,
                                             CancellationToken token)
{
    const Handle<TemplateSystem> self(this);
    const Handle<Transform> parentAlive(parent);
    const std::optional<Template> source =
        co_await GetTemplateAsync(std::move(category), std::move(templateName), From::Resources);
    // Both the system and the parent can be destroyed while the load is pending. A null parent is
    // a legitimate request for no parent, so only a parent that was given and has since gone ends
    // the spawn.
    if (!self || (parent != nullptr && !parentAlive)) co_return nullptr;

    GameObject& instance = InstantiateTemplate(*source, position, rotation, parent);
    // A fresh instance already has its template's layout; a plain transform
    // goes back to its parent's origin.
    instance.transform().ResetLocal();
    // Cancellation is looked at only here, after the load and the instantiation, so a cancelled
    // spawn still creates an instance and has to release it.
    if (token.IsCancellationRequested()) {
        Resources::ReleaseInstance(instance);
        co_return nullptr;
    }
    instance.SetActive(defaultActive == InstanceActivation::Active);
    co_return &instance;
}

Task<GameObject*> TemplateSystem::SpawnAsync(std::string category, std::string templateName, Transform* parent,
                                             InstanceActivation defaultActive, CancellationToken token)
{
    return SpawnAsync(std::move(category), std::move(templateName), parent, Vector3{}, 0, defaultActive,
                      std::move(token));
}

void TemplateSystem::Despawn(GameObject& inst)
{
    if (DestroyDelegates) {
        DestroyDelegates(inst);
    } else {
        GameObject::Destroy(inst);
    }
}

GameObject& TemplateSystem::InstantiateTemplate(const Template& source, Vector3 position, float rotation,
                                                Transform* parent)
{
    Log::Verbose(TAG, std::string(source.name()));
    if (InstantiateDelegates) return InstantiateDelegates(source, position, rotation, parent);
    return source.Instantiate(parent, position, rotation);
}

} // namespace brindo
