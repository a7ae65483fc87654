/*
 * Produces a short readable type name for a std::type_info by demangling it and dropping the
 * leading namespaces.
 */
#include "services/TypeName.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace services {

std::string PlainTypeName(const std::type_info& type)
{
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so it has to be released with free, not
    // delete.
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                           std::free);
    // If demangling fails, the raw name is used.
    std::string name = status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
    // Cut the namespaces of the type itself, not those inside template arguments.
    const std::size_t templateStart = name.find('<');
    // Searches backwards from the first '<', or from the end if there is none:
    // "services::InterfaceRef<engine::Image>" becomes "InterfaceRef<engine::Image>".
    const std::size_t lastScope = name.rfind("::", templateStart);
    if (lastScope != std::string::npos) {
        name.erase(0, lastScope + 2);
    }
    return name;
}

}  // namespace services
