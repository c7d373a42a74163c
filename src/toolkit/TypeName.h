// TypeName: the unqualified name of a C++ type ("SkillzGameController"),
// for objects and log lines named after their type.
#pragma once

#include <string>
#include <typeindex>
#include <typeinfo>

namespace brindo {

[[nodiscard]] std::string TypeName(std::type_index type);

template <typename T>
[[nodiscard]] std::string TypeName()
{
    return TypeName(std::type_index(typeid(T)));
}

} // namespace brindo
