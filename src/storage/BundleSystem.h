// BundleSystem: the records the game keeps in files, one file per record
// type. Types are registered once with a file name, loaded together at
// start-up and saved together; the live instances are shared with the
// screens that read them.
//
//   BundleSystem& bundles = BundleSystem::Instance();
//   bundles.Register<PeriodScore>("PeriodScore.json");
//   bundles.Load();
//   std::shared_ptr<PeriodScore> score = bundles.GetBundle<PeriodScore>();
#pragma once

#include "storage/EasyFile.h"
#include "storage/IBundle.h"
#include "toolkit/Exceptions.h"
#include "toolkit/Singleton.h"
#include "toolkit/TypeName.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace brindo {

// Which instance Save writes for a type that has a save function.
enum class BundleSave { LiveInstances, UseSaveFuncs };

class BundleSystem : public Singleton<BundleSystem> {
public:
    // Record type T is kept in file `name`; registering a type twice is an ArgumentException.
    template <typename T>
    void Register(std::string name)
    {
        static_assert(std::is_base_of_v<IBundle, T> && std::is_default_constructible_v<T>);
        if (IsRegistered(typeid(T))) throw ArgumentException(TypeName<T>() + " is already registered.");
        _bundleDict.push_back({typeid(T), std::move(name), [] { return std::make_unique<T>(); }});
    }

    // On save, T's instance is produced by func; registering twice is an ArgumentException.
    template <typename T>
    void RegisterSaveFunc(std::function<std::shared_ptr<T>()> func)
    {
        if (_bundleSaveFuncDict.contains(typeid(T))) {
            throw ArgumentException(TypeName<T>() + " already has a save function.");
        }
        _bundleSaveFuncDict.emplace(typeid(T), [func = std::move(func)] { return std::shared_ptr<IBundle>(func()); });
    }

    // Loads every registered type from its file, or makes a default record;
    // a type that already has an instance is an ArgumentException (Clear first).
    void Load();

    // The live instance of T; a type never loaded is a KeyNotFoundException.
    template <typename T>
    [[nodiscard]] std::shared_ptr<T> GetBundle() const
    {
        return std::static_pointer_cast<T>(Live(typeid(T)));
    }

    // Writes every registered type to its file, in registration order; with
    // UseSaveFuncs a save function's result first becomes the live instance.
    // False when a file could not be written (the others are still written).
    bool Save(BundleSave mode = BundleSave::LiveInstances);

    // Deletes every registered file; the instances stay.
    void Delete();
    // Forgets every registration, instance and save function.
    void Clear();

    // The JSON text of T's live instance (refreshed from its save function if it has one).
    template <typename T>
    [[nodiscard]] std::string ToJson()
    {
        RefreshFromSaveFunc(typeid(T));
        return Live(typeid(T))->ToJson().dump();
    }

    // Reads data into a new T, initialises it and makes it the live instance.
    // False, with a warning, when data is not a T; the live instance then stays.
    template <typename T>
    bool FromJson(std::string_view data)
    {
        return Adopt(typeid(T), std::make_unique<T>(), data);
    }

private:
    struct Registration {
        std::type_index type;
        std::string fileName;
        std::function<std::unique_ptr<IBundle>()> create;
    };

    [[nodiscard]] bool IsRegistered(std::type_index type) const;
    [[nodiscard]] const std::shared_ptr<IBundle>& Live(std::type_index type) const;
    [[nodiscard]] std::shared_ptr<IBundle> LoadBundle(const Registration& registration) const;
    void RefreshFromSaveFunc(std::type_index type);
    bool Adopt(std::type_index type, std::unique_ptr<IBundle> record, std::string_view data);

    std::vector<Registration> _bundleDict;
    std::unordered_map<std::type_index, std::shared_ptr<IBundle>> _bundleInstanceDict;
    std::unordered_map<std::type_index, std::function<std::shared_ptr<IBundle>()>> _bundleSaveFuncDict;
};

} // namespace brindo
