#pragma once

#include <string>
#include <typeinfo>

namespace services {

// The plain name of a type as the log shows it: "SoundManager", without namespaces or
// template arguments' mangling ("engine::Image" -> "Image").
std::string PlainTypeName(const std::type_info& type);

template <typename T>
std::string PlainTypeName()
{
    return PlainTypeName(typeid(T));
}

}  // namespace services
