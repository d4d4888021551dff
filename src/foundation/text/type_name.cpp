/*
 * Turns runtime type information into dotted names for log lines.
 */
#include "foundation/text/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/text.h"

namespace Quillane {

std::string FullTypeName(const std::type_info& type) {
    // The demangler allocates its result with malloc, hence `free` as the deleter.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return Engine::Text::Replace(name ? name.get() : type.name(), "::", ".");
}

std::string ShortTypeName(const std::type_info& type) {
    const std::string name = FullTypeName(type);
    // The search runs backwards from the first '<', so "A.List<B.C>" gives "List<B.C>". Without a
    // dot, npos + 1 wraps to 0 and keeps the whole name.
    return name.substr(name.rfind('.', name.find('<')) + 1);
}

}  // namespace Quillane
