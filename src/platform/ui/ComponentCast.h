// ComponentCast: dynamic_cast for the interface's per-frame walks. The
// offset from a component to its T part depends only on the component's
// dynamic type, so it is found once per type (with dynamic_cast) and then
// looked up by the type (in a hash table: a walk meets every component type
// there is); the plain cast compares type names and costs far more.
// ComponentCasts casts to several types with one look-up.
#pragma once

#include "platform/engine/Component.h"

#include <array>
#include <cstddef>
#include <tuple>
#include <typeinfo>
#include <unordered_map>
#include <utility>

namespace brindo {

namespace component_cast {

// The offset of each T part from the component, or -1 where its type has none.
template <std::size_t N>
using Offsets = std::array<std::ptrdiff_t, N>;

template <typename... Ts, std::size_t... I>
std::tuple<Ts*...> Apply(char* bytes, const Offsets<sizeof...(Ts)>& offsets, std::index_sequence<I...>)
{
    return {(offsets[I] < 0 ? nullptr : reinterpret_cast<Ts*>(bytes + offsets[I]))...};
}

} // namespace component_cast

template <typename... Ts>
[[nodiscard]] std::tuple<Ts*...> ComponentCasts(Component* component)
{
    if (component == nullptr) return {};
    static std::unordered_map<const std::type_info*, component_cast::Offsets<sizeof...(Ts)>> known;
    auto* bytes = reinterpret_cast<char*>(component);
    auto [entry, isNew] = known.try_emplace(&typeid(*component));
    if (isNew) {
        const auto offsetOf = [bytes](auto* cast) -> std::ptrdiff_t {
            return cast != nullptr ? reinterpret_cast<char*>(cast) - bytes : -1;
        };
        entry->second = {offsetOf(dynamic_cast<Ts*>(component))...};
    }
    return component_cast::Apply<Ts...>(bytes, entry->second, std::index_sequence_for<Ts...>{});
}

template <typename T>
[[nodiscard]] T* ComponentCast(Component* component)
{
    return std::get<0>(ComponentCasts<T>(component));
}

template <typename T>
[[nodiscard]] const T* ComponentCast(const Component* component)
{
    return ComponentCast<T>(const_cast<Component*>(component));
}

} // namespace brindo
