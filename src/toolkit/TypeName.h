// TypeName: the unqualified name of a C++ type ("SkillzGameController"),
// for objects and log lines named after their type.
#pragma once

#include <string>
#include <typeinfo>

namespace brindo {

[[nodiscard]] std::string TypeName(const std::type_info& type);

template <typename T>
[[nodiscard]] std::string TypeName()
{
    return TypeName(typeid(T));
}

} // namespace brindo
