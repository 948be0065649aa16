#pragma once

#include <string>
#include <typeinfo>

namespace Glimmets {

// The class name of a type without its namespaces ("Glimmets::LoadingService" gives
// "LoadingService").
std::string SimpleTypeName(const std::type_info& type);

}  // namespace Glimmets
