/*
 * Validates JSON values for record loaders, each check returning nullopt on success or a message
 * that starts with the caller's `where` text, so a loader can pass it on unchanged.
 */
#include "services/RecordChecks.h"

#include <algorithm>

using namespace core;

namespace services {

std::optional<std::string> UnknownKey(const JsonNode& object, std::string_view where,
                                      std::initializer_list<std::string_view> allowed)
{
    // Stops at the first stray key: with `where` "sounds" and a key "volum" not allowed, the
    // result is: sounds: unknown key "volum".
    for (const std::string& key : object.Keys()) {
        if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) {
            return std::string(where) + ": unknown key \"" + key + "\"";
        }
    }
    return std::nullopt;
}

std::optional<std::string> NeedString(const JsonNode& node, std::string_view where)
{
    if (!node.IsString()) {
        return std::string(where) + ": needs a text";
    }
    return std::nullopt;
}

std::optional<std::string> NeedBool(const JsonNode& node, std::string_view where)
{
    if (!node.IsBool()) {
        return std::string(where) + ": needs true or false";
    }
    return std::nullopt;
}

std::optional<std::string> NeedNumber(const JsonNode& node, std::string_view where)
{
    // Tests the kind only; any range limit is left to the caller.
    if (!node.IsNumber()) {
        return std::string(where) + ": needs a number";
    }
    return std::nullopt;
}

}  // namespace services
