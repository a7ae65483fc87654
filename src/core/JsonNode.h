#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace core {

// Read-only view of a parsed JSON text, forgiving in the way the save sections rely on:
//  - Parse of a text that is not JSON gives none;
//  - a missing key or index gives a placeholder that IsNone() (so does JSON null) and reads
//    as 0, 0.0, false, "" and an empty array;
//  - AsInt drops the fraction (and clamps to the int range), AsFloat clamps to the float
//    range; texts holding a number read as that number.
// Nothing here throws. Nodes share the parsed tree, so they stay valid after the node they
// came from (and the Parse result) are gone. Copies are cheap.
class JsonNode {
public:
    class Iterator;

    JsonNode() = default;  // none

    static JsonNode Parse(std::string_view text);
    // The same, also noting the first key that appears twice in one object: its path from the
    // top, keys joined by "/" (array levels add nothing), e.g. "game_manager/activePuzzle".
    // Left empty when every key is unique. The reader keeps the last of the repeated values.
    static JsonNode Parse(std::string_view text, std::string& firstDuplicateKey);
    static JsonNode None() { return JsonNode(); }

    bool IsNone() const;
    bool IsObject() const;
    bool IsArray() const;
    bool IsString() const;
    bool IsNumber() const;
    // True for numbers written without fraction or exponent.
    bool IsInteger() const;
    bool IsBool() const;

    bool Has(std::string_view key) const;
    JsonNode operator[](std::string_view key) const;
    JsonNode operator[](const char* key) const { return (*this)[std::string_view(key)]; }
    JsonNode operator[](const std::string& key) const { return (*this)[std::string_view(key)]; }
    // Children of an array, or the values of an object in key order; none out of range.
    JsonNode operator[](int index) const;
    // Elements of an array or members of an object; 0 for anything else.
    int Count() const;
    // Keys of an object in the order the reader keeps them; empty otherwise.
    std::vector<std::string> Keys() const;

    int AsInt() const;
    float AsFloat() const;
    double AsDouble() const;
    bool AsBool() const;
    std::string AsString() const;

    // Iterates the children (see operator[](int)); none iterates nothing.
    Iterator begin() const;
    Iterator end() const;

    // Equal to none: IsNone(). Two present nodes are equal when their JSON values are.
    bool operator==(const JsonNode& other) const;

private:
    JsonNode(std::shared_ptr<const nlohmann::json> root, const nlohmann::json* node);

    std::shared_ptr<const nlohmann::json> root;
    const nlohmann::json* node = nullptr;
};

class JsonNode::Iterator {
public:
    Iterator(const JsonNode* parent, int index) : parent(parent), index(index) {}
    JsonNode operator*() const { return (*parent)[index]; }
    Iterator& operator++()
    {
        ++index;
        return *this;
    }
    bool operator==(const Iterator& other) const { return index == other.index; }

private:
    const JsonNode* parent;
    int index;
};

}  // namespace core
