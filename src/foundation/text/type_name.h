#pragma once

#include <string>
#include <typeinfo>

namespace Quillane {

/// A type as log lines name it, such as "Quillane.SimpleLoadingView".
std::string FullTypeName(const std::type_info& type);

/// The same without its namespaces.
std::string ShortTypeName(const std::type_info& type);

}  // namespace Quillane
