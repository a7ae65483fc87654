#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace core {

// The values a Save() method hands to the save file writer: ordered maps, lists, texts,
// bools, 32-bit integers and 32-bit floats (plus "none", written as null).
//
//   SaveMap m;
//   m.Add("seed", 5);
//   m.Add("elapsedTime", 12.5f);
//   m.Add("notes", SaveList{1, 2, 3});
//
// Numbers keep the kind they were built with: SaveValue(5) is an integer, SaveValue(5.0f) a
// float; doubles are stored as floats. Other integer types must be cast to int on purpose.

class SaveValue;
struct SaveEntry;

class SaveList {
public:
    SaveList() = default;
    SaveList(std::initializer_list<SaveValue> items);

    void Add(SaveValue value);
    std::size_t Size() const;
    bool Empty() const;
    const SaveValue& operator[](std::size_t index) const;

    std::vector<SaveValue>::const_iterator begin() const;
    std::vector<SaveValue>::const_iterator end() const;

    bool operator==(const SaveList& other) const;

private:
    std::vector<SaveValue> items;
};

// A map that keeps insertion order (the writer emits entries in that order).
class SaveMap {
public:
    SaveMap() = default;

    // Appends the pair. A key already present is a caller error: logged, and the map keeps
    // the first value (the file must never hold a key twice).
    void Add(std::string key, SaveValue value);
    bool Has(std::string_view key) const;
    // nullptr when absent.
    const SaveValue* Find(std::string_view key) const;
    std::size_t Size() const;
    bool Empty() const;

    std::vector<SaveEntry>::const_iterator begin() const;
    std::vector<SaveEntry>::const_iterator end() const;

    bool operator==(const SaveMap& other) const;

private:
    std::vector<SaveEntry> entries;
};

class SaveValue {
public:
    struct None {
        bool operator==(const None&) const = default;
    };

    SaveValue();
    // Out of line on purpose: g++ 12 reports a false "may be used uninitialized" when the
    // variant's moves are inlined into callers (warnings are errors here).
    SaveValue(const SaveValue& other);
    SaveValue(SaveValue&& other) noexcept;
    SaveValue& operator=(const SaveValue& other);
    SaveValue& operator=(SaveValue&& other) noexcept;
    ~SaveValue();

    SaveValue(SaveMap value);
    SaveValue(SaveList value);
    SaveValue(std::string value);
    SaveValue(std::string_view value);
    SaveValue(const char* value);
    SaveValue(char value);  // a single character is written as a one-character text
    SaveValue(bool value);
    SaveValue(int value);
    SaveValue(float value);
    SaveValue(double value);

    bool IsNone() const;
    bool IsMap() const;
    bool IsList() const;
    bool IsText() const;
    bool IsBool() const;
    bool IsInt() const;
    bool IsFloat() const;

    // nullptr when the value is of another kind.
    const SaveMap* AsMap() const;
    const SaveList* AsList() const;
    const std::string* AsText() const;
    const bool* AsBool() const;
    const std::int32_t* AsInt() const;
    const float* AsFloat() const;

    bool operator==(const SaveValue& other) const;

private:
    std::variant<None, SaveMap, SaveList, std::string, bool, std::int32_t, float> value;
};

struct SaveEntry {
    std::string key;
    SaveValue value;

    bool operator==(const SaveEntry& other) const = default;
};

// An integer grid ([row][col]) as a list of lists of integers.
SaveList ToSaveList(const std::vector<std::vector<int>>& grid);
SaveList ToSaveList(const std::vector<int>& values);

}  // namespace core
