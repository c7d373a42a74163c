// Readable type names for the container's messages ("GameViewModel", "int").
#pragma once

#include <string>
#include <typeinfo>

namespace brindo::detail {

[[nodiscard]] std::string Demangle(const std::type_info& type);

template <typename T>
[[nodiscard]] const std::string& TypeName()
{
    static const std::string name = Demangle(typeid(T));
    return name;
}

} // namespace brindo::detail
