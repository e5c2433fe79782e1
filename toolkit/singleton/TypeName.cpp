/*
 * Turns compiler type names into readable ones; SimpleName builds on DemangledName.
 */
#include "toolkit/singleton/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace toolkit {

std::string DemangledName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates the text with malloc, so the pointer must release it with free
    // rather than delete.
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

std::string SimpleName(const std::type_info& type) {
    const std::string full = DemangledName(type);
    // Cuts after the last "::", so "Cross::Utils::Foo" gives "Foo".
    const size_t colon = full.rfind("::");
    return colon == std::string::npos ? full : full.substr(colon + 2);
}

}  // namespace toolkit
