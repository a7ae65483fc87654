/*
 * Translates keys to names and back, and digit keys to numbers. Digits and letters are found by
 * offset, which relies on Digit0 to Digit9 and A to Z each being consecutive in the enum; other
 * keys are looked up in a table.
 */
#include "engine/Key.h"

#include <array>
#include <cctype>
#include <string>

namespace engine {
namespace {

struct KeyNameEntry {
    Key key;
    std::string_view name;
};

// A new key outside the digit and letter runs needs an entry here, or neither lookup will know it.
constexpr std::array<KeyNameEntry, 11> NamedKeys{{
    {Key::Escape, "Escape"},
    {Key::Return, "Return"},
    {Key::Backspace, "Backspace"},
    {Key::Delete, "Delete"},
    {Key::Tab, "Tab"},
    {Key::Space, "Space"},
    {Key::Left, "Left"},
    {Key::Right, "Right"},
    {Key::Up, "Up"},
    {Key::Down, "Down"},
    {Key::Unknown, "Unknown"},
}};

constexpr std::string_view DigitNames = "0123456789";
constexpr std::string_view LetterNames = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        // The casts matter because tolower is undefined for negative char values other than EOF.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::string_view KeyName(Key key)
{
    const int k = static_cast<int>(key);
    if (k >= static_cast<int>(Key::Digit0) && k <= static_cast<int>(Key::Digit9)) {
        // Digit7 has offset 7 and yields a one-character view of the constant, which stays valid
        // after the call.
        return DigitNames.substr(static_cast<std::size_t>(k - static_cast<int>(Key::Digit0)), 1);
    }
    if (k >= static_cast<int>(Key::A) && k <= static_cast<int>(Key::Z)) {
        return LetterNames.substr(static_cast<std::size_t>(k - static_cast<int>(Key::A)), 1);
    }
    for (const auto& entry : NamedKeys) {
        if (entry.key == key) {
            return entry.name;
        }
    }
    return "Unknown";
}

Key KeyFromName(std::string_view name)
{
    // Single characters map straight to digits and letters, so "a" gives A; others fall through to
    // the table, which holds only longer names.
    if (name.size() == 1) {
        const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
        if (c >= '0' && c <= '9') {
            return static_cast<Key>(static_cast<int>(Key::Digit0) + (c - '0'));
        }
        if (c >= 'A' && c <= 'Z') {
            return static_cast<Key>(static_cast<int>(Key::A) + (c - 'A'));
        }
    }
    for (const auto& entry : NamedKeys) {
        if (entry.key != Key::Unknown && EqualsIgnoringCase(entry.name, name)) {
            return entry.key;
        }
    }
    return Key::Unknown;
}

int KeyDigit(Key key)
{
    const int k = static_cast<int>(key);
    if (k >= static_cast<int>(Key::Digit0) && k <= static_cast<int>(Key::Digit9)) {
        return k - static_cast<int>(Key::Digit0);
    }
    // -1 can't be mistaken for a digit, as 0 is a valid result.
    return -1;
}

}  // namespace engine
