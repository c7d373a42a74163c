#include "storage/BundleSystem.h"

#include "toolkit/Log.h"

#include <algorithm>

namespace brindo {

void BundleSystem::Load()
{
    for (const Registration& registration : _bundleDict) {
        if (_bundleInstanceDict.contains(registration.type)) {
            throw ArgumentException(TypeName(registration.type) + " is already loaded; Clear first.");
        }
        _bundleInstanceDict.emplace(registration.type, LoadBundle(registration));
    }
}

std::shared_ptr<IBundle> BundleSystem::LoadBundle(const Registration& registration) const
{
    std::unique_ptr<IJsonRecord> loaded = EasyFile::Load(
        registration.fileName, [&registration] { return registration.create(); }, FileType::Json);
    std::shared_ptr<IBundle> bundle(loaded ? static_cast<IBundle*>(loaded.release()) : registration.create().release());
    bundle->Initialize();
    return bundle;
}

bool BundleSystem::Save(BundleSave mode)
{
    bool saved = true;
    for (const Registration& registration : _bundleDict) {
        if (mode == BundleSave::UseSaveFuncs) RefreshFromSaveFunc(registration.type);
        saved = EasyFile::Save(registration.fileName, *Live(registration.type), FileType::Json) && saved;
    }
    return saved;
}

void BundleSystem::Delete()
{
    for (const Registration& registration : _bundleDict) EasyFile::Delete(registration.fileName);
}

void BundleSystem::Clear()
{
    _bundleDict.clear();
    _bundleInstanceDict.clear();
    _bundleSaveFuncDict.clear();
}

bool BundleSystem::IsRegistered(std::type_index type) const
{
    return std::any_of(_bundleDict.begin(), _bundleDict.end(),
                       [type](const Registration& registration) { return registration.type == type; });
}

const std::shared_ptr<IBundle>& BundleSystem::Live(std::type_index type) const
{
    const auto found = _bundleInstanceDict.find(type);
    if (found == _bundleInstanceDict.end()) throw KeyNotFoundException(TypeName(type) + " has not been loaded.");
    return found->second;
}

void BundleSystem::RefreshFromSaveFunc(std::type_index type)
{
    const auto func = _bundleSaveFuncDict.find(type);
    if (func != _bundleSaveFuncDict.end()) _bundleInstanceDict.insert_or_assign(type, func->second());
}

bool BundleSystem::Adopt(std::type_index type, std::unique_ptr<IBundle> record, std::string_view data)
{
    if (!ReadJsonText(*record, data)) {
        Log::Warning("BundleSystem", "The text is not a " + TypeName(type) + " record.");
        return false;
    }
    record->Initialize();
    _bundleInstanceDict.insert_or_assign(type, std::move(record));
    return true;
}

} // namespace brindo
