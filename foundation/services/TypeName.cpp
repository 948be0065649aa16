/*
 * Builds the short class names used in service keys: demangles the runtime type name, then drops
 * the namespaces in front of the outer class.
 */
#include "foundation/services/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Glimmets {

std::string SimpleTypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates with malloc, so the buffer is released with free.
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Cut the namespaces of the outer name only; template arguments keep theirs.
    int depth = 0;
    // For "Glimmets::Box<Glimmets::Item>" start becomes 10 and the "::" at depth 1 is ignored,
    // leaving "Box<Glimmets::Item>".
    std::size_t start = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        char c = name[i];
        if (c == '<')
            ++depth;
        if (c == '>')
            --depth;
        if (depth == 0 && c == ':' && i + 1 < name.size() && name[i + 1] == ':')
            start = i + 2;
    }
    return name.substr(start);
}

}  // namespace Glimmets
