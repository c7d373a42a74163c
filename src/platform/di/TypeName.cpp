// Demangling of compiler type names, without the game's namespace prefixes.
#include "platform/di/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace brindo::detail {

std::string Demangle(const std::type_info& type)
{
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter. If it
    // fails, the raw type name is used instead.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    for (const std::string prefix : {"brindo::", "(anonymous namespace)::"}) {
        // Searching again from the erase position also strips prefixes inside template arguments:
        // "brindo::Lazy<brindo::TimeManager>" becomes "Lazy<TimeManager>".
        for (std::size_t at = name.find(prefix); at != std::string::npos; at = name.find(prefix, at)) {
            name.erase(at, prefix.size());
        }
    }
    return name;
}

} // namespace brindo::detail
