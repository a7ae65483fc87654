/*
 * Builds, reads and compares the tree of values that a save is made of. A value holds one of seven
 * alternatives, picked by the constructor from the argument's C++ type, while lists and maps own
 * further values, so copying a node copies everything below it. Readers probe a value with the As
 * functions or look up a key with Find; both give pointers into the tree, which can dangle once
 * the owner is changed or destroyed.
 */
#include "core/SaveValue.h"

// g++ 12 misreads the variant's string alternative as possibly uninitialized when moves are
// inlined (a known false positive); the special members below are the only place they are.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

#include <algorithm>
#include <utility>

#include "core/Log.h"

namespace core {

// The elements of an initializer_list are const, so each value is copied here, nested lists and
// maps included.
SaveList::SaveList(std::initializer_list<SaveValue> initial) : items(initial) {}

void SaveList::Add(SaveValue value)
{
    items.push_back(std::move(value));
}

std::size_t SaveList::Size() const
{
    return items.size();
}

bool SaveList::Empty() const
{
    return items.empty();
}

// The index must be below Size(), as nothing checks it here; a later Add may reallocate the vector
// and end the reference.
const SaveValue& SaveList::operator[](std::size_t index) const
{
    return items[index];
}

std::vector<SaveValue>::const_iterator SaveList::begin() const
{
    return items.begin();
}

std::vector<SaveValue>::const_iterator SaveList::end() const
{
    return items.end();
}

bool SaveList::operator==(const SaveList& other) const
{
    return items == other.items;
}

void SaveMap::Add(std::string key, SaveValue value)
{
    // Each Add scans the keys already there, so building a map of 100 entries compares up to 4950
    // keys.
    if (Has(key)) {
        Log::Error("[SaveMap] Add(string key, object value) : The key \"{0}\" is already present", key);
        return;
    }
    // The key is moved only now, after the duplicate check and the log line have read it.
    entries.push_back({std::move(key), std::move(value)});
}

bool SaveMap::Has(std::string_view key) const
{
    return Find(key) != nullptr;
}

const SaveValue* SaveMap::Find(std::string_view key) const
{
    const auto it = std::find_if(entries.begin(), entries.end(), [key](const SaveEntry& e) { return e.key == key; });
    return it == entries.end() ? nullptr : &it->value;
}

std::size_t SaveMap::Size() const
{
    return entries.size();
}

bool SaveMap::Empty() const
{
    return entries.empty();
}

std::vector<SaveEntry>::const_iterator SaveMap::begin() const
{
    return entries.begin();
}

std::vector<SaveEntry>::const_iterator SaveMap::end() const
{
    return entries.end();
}

// Entries are compared position by position, so maps with the same pairs added in another order
// are unequal.
bool SaveMap::operator==(const SaveMap& other) const
{
    return entries == other.entries;
}

SaveValue::SaveValue() = default;
SaveValue::SaveValue(const SaveValue& other) = default;
SaveValue::SaveValue(SaveValue&& other) noexcept = default;
SaveValue& SaveValue::operator=(const SaveValue& other) = default;
SaveValue& SaveValue::operator=(SaveValue&& other) noexcept = default;
SaveValue::~SaveValue() = default;

SaveValue::SaveValue(SaveMap v) : value(std::move(v)) {}
SaveValue::SaveValue(SaveList v) : value(std::move(v)) {}
SaveValue::SaveValue(std::string v) : value(std::move(v)) {}
SaveValue::SaveValue(std::string_view v) : value(std::string(v)) {}
// Without this overload a literal would become a bool, since pointer to bool is a built-in
// conversion and wins over std::string. Null gives an empty text.
SaveValue::SaveValue(const char* v) : value(std::string(v != nullptr ? v : "")) {}
SaveValue::SaveValue(char v) : value(std::string(1, v)) {}
SaveValue::SaveValue(bool v) : value(v) {}
SaveValue::SaveValue(int v) : value(static_cast<std::int32_t>(v)) {}
SaveValue::SaveValue(float v) : value(v) {}
// Precision beyond a float is lost here: 16777217.0 is stored as 16777216.
SaveValue::SaveValue(double v) : value(static_cast<float>(v)) {}

bool SaveValue::IsNone() const
{
    return std::holds_alternative<None>(value);
}
bool SaveValue::IsMap() const
{
    return std::holds_alternative<SaveMap>(value);
}
bool SaveValue::IsList() const
{
    return std::holds_alternative<SaveList>(value);
}
bool SaveValue::IsText() const
{
    return std::holds_alternative<std::string>(value);
}
bool SaveValue::IsBool() const
{
    return std::holds_alternative<bool>(value);
}
bool SaveValue::IsInt() const
{
    return std::holds_alternative<std::int32_t>(value);
}
bool SaveValue::IsFloat() const
{
    return std::holds_alternative<float>(value);
}

const SaveMap* SaveValue::AsMap() const
{
    return std::get_if<SaveMap>(&value);
}
const SaveList* SaveValue::AsList() const
{
    return std::get_if<SaveList>(&value);
}
const std::string* SaveValue::AsText() const
{
    return std::get_if<std::string>(&value);
}
const bool* SaveValue::AsBool() const
{
    return std::get_if<bool>(&value);
}
const std::int32_t* SaveValue::AsInt() const
{
    return std::get_if<std::int32_t>(&value);
}
// Kinds are not converted: for a value built from 5 this gives nullptr, and only AsInt finds it.
const float* SaveValue::AsFloat() const
{
    return std::get_if<float>(&value);
}

// The alternatives must match before the contents count, so SaveValue(1) differs from
// SaveValue(1.0f). A NaN float is unequal even to itself.
bool SaveValue::operator==(const SaveValue& other) const
{
    return value == other.value;
}

SaveList ToSaveList(const std::vector<int>& values)
{
    SaveList list;
    for (int v : values) {
        list.Add(v);
    }
    return list;
}

// Rows may differ in length, and an empty row stays as an empty list: {{1, 2}, {}} gives two
// items.
SaveList ToSaveList(const std::vector<std::vector<int>>& grid)
{
    SaveList rows;
    for (const auto& row : grid) {
        rows.Add(ToSaveList(row));
    }
    return rows;
}

}  // namespace core
