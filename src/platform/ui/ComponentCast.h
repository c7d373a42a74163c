// ComponentCast: dynamic_cast for the interface's per-frame walks. The
// offset from a component to its T part depends only on the component's
// dynamic type, so it is found once per type (with dynamic_cast) and then
// looked up by the type (in a hash table: a walk meets every component type
// there is); the plain cast compares type names and costs far more.
#pragma once

#include "platform/engine/Component.h"

#include <cstddef>
#include <typeinfo>
#include <unordered_map>

namespace brindo {

template <typename T>
[[nodiscard]] T* ComponentCast(Component* component)
{
    if (component == nullptr) return nullptr;
    struct Entry {
        std::ptrdiff_t offset;
        bool matches;
    };
    static std::unordered_map<const std::type_info*, Entry> known;
    const std::type_info* type = &typeid(*component);
    auto* bytes = reinterpret_cast<char*>(component);
    if (const auto entry = known.find(type); entry != known.end()) {
        return entry->second.matches ? reinterpret_cast<T*>(bytes + entry->second.offset) : nullptr;
    }
    T* cast = dynamic_cast<T*>(component);
    known.emplace(type, Entry{cast != nullptr ? reinterpret_cast<char*>(cast) - bytes : 0, cast != nullptr});
    return cast;
}

template <typename T>
[[nodiscard]] const T* ComponentCast(const Component* component)
{
    return ComponentCast<T>(const_cast<Component*>(component));
}

} // namespace brindo
