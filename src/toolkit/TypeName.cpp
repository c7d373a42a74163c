/*
 * Demangles a runtime type name through the C++ ABI, falling back to the raw name when that fails,
 * and cuts off the leading namespaces.
 */
#include "toolkit/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace brindo {

std::string TypeName(std::type_index type)
{
    int status = 0;
    // The demangler allocates its result with malloc, hence the free deleter.
    std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                          &std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Drop the namespaces, but not those inside template arguments.
    const auto arguments = name.find('<');
    // Searching backwards from the first '<' turns "std::vector<ns::A>" into "vector<ns::A>";
    // without a '<' the whole name is searched.
    const auto qualifier = name.rfind("::", arguments);
    return qualifier == std::string::npos ? name : name.substr(qualifier + 2);
}

} // namespace brindo
