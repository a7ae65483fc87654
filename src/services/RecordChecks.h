#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "core/JsonNode.h"

namespace services {

// Small checks shared by the loaders of the services' scene records. Each returns the
// problem as text, or nothing when the value is fine.

// A key of the object that is not among `allowed` (a typo in the data).
std::optional<std::string> UnknownKey(const core::JsonNode& object, std::string_view where,
                                      std::initializer_list<std::string_view> allowed);
// Present and of the kind, or the problem.
std::optional<std::string> NeedString(const core::JsonNode& node, std::string_view where);
std::optional<std::string> NeedBool(const core::JsonNode& node, std::string_view where);
std::optional<std::string> NeedNumber(const core::JsonNode& node, std::string_view where);

}  // namespace services
