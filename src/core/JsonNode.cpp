/*
 * Parses JSON text into a shared tree and hands out light views of its nodes. A view pairs a raw
 * pointer into the tree with shared ownership of the whole tree, which keeps the pointer valid. A
 * lookup that fails returns an empty view, so lookups can be chained without checks between them,
 * and the As methods at the end of a chain turn whatever is there into the wanted type or a
 * default.
 */
#include "core/JsonNode.h"

#include <cmath>
#include <limits>
#include <set>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/NumberText.h"

namespace core {

namespace {

// A text such as "12" or "-3.5" read as a number; 0 when it is none.
double NumberFromText(const std::string& text)
{
    return Utilities::TextToDouble(text).value_or(0.0);
}

// Casting a double that the integer type cannot hold is undefined behaviour, so NaN and both ends
// are handled before the cast. For int, 3e9 gives 2147483647 and -2.9 gives -2.
template <typename Int>
Int ClampToInt(double value)
{
    if (std::isnan(value)) {
        return 0;
    }
    constexpr auto low = static_cast<double>(std::numeric_limits<Int>::min());
    constexpr auto high = static_cast<double>(std::numeric_limits<Int>::max());
    if (value <= low) {
        return std::numeric_limits<Int>::min();
    }
    if (value >= high) {
        return std::numeric_limits<Int>::max();
    }
    return static_cast<Int>(std::trunc(value));
}

}  // namespace

JsonNode::JsonNode(std::shared_ptr<const nlohmann::json> r, const nlohmann::json* n) : root(std::move(r)), node(n) {}

JsonNode JsonNode::Parse(std::string_view text)
{
    // With exceptions off, malformed text comes back as a discarded value, which the next check
    // turns into none.
    auto parsed = std::make_shared<nlohmann::json>(
        nlohmann::json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false));
    if (parsed->is_discarded()) {
        return JsonNode();
    }
    // The pointer is taken before the move, because inside the call the arguments could be
    // evaluated after parsed was emptied. Moving the shared_ptr leaves the tree at the same
    // address.
    const nlohmann::json* top = parsed.get();
    return JsonNode(std::move(parsed), top);
}

JsonNode JsonNode::Parse(std::string_view text, std::string& firstDuplicateKey)
{
    firstDuplicateKey.clear();
    // One entry per object being read: the keys seen in it and the latest one.
    struct OpenObject {
        std::set<std::string> keys;
        std::string latest;
    };
    // A stack with the innermost object last. Arrays are not pushed, which is why they add nothing
    // to the path.
    std::vector<OpenObject> open;
    // The parser calls this for each event. It returns true each time, so it observes the parse
    // and drops no value.
    const auto noteKeys = [&](int, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
        using Event = nlohmann::json::parse_event_t;
        if (event == Event::object_start) {
            open.emplace_back();
        } else if (event == Event::object_end && !open.empty()) {
            open.pop_back();
        } else if (event == Event::key && !open.empty()) {
            OpenObject& object = open.back();
            // Set before the duplicate test, because the path is built from the latest key of each
            // open level. In {"a":{"b":1,"b":2}} the levels hold "a" and "b" when the repeat is
            // met, giving "a/b".
            object.latest = parsed.get<std::string>();
            if (!object.keys.insert(object.latest).second && firstDuplicateKey.empty()) {
                for (const OpenObject& level : open) {
                    firstDuplicateKey += (firstDuplicateKey.empty() ? "" : "/") + level.latest;
                }
            }
        }
        return true;
    };
    auto parsed = std::make_shared<nlohmann::json>(
        nlohmann::json::parse(text.begin(), text.end(), noteKeys, /*allow_exceptions=*/false));
    if (parsed->is_discarded()) {
        // A duplicate may have been noted before the syntax error was reached, so the path is
        // cleared to match the empty result.
        firstDuplicateKey.clear();
        return JsonNode();
    }
    const nlohmann::json* top = parsed.get();
    return JsonNode(std::move(parsed), top);
}

bool JsonNode::IsNone() const
{
    return node == nullptr || node->is_null();
}

bool JsonNode::IsObject() const
{
    return node != nullptr && node->is_object();
}
bool JsonNode::IsArray() const
{
    return node != nullptr && node->is_array();
}
bool JsonNode::IsString() const
{
    return node != nullptr && node->is_string();
}
bool JsonNode::IsNumber() const
{
    return node != nullptr && node->is_number();
}
bool JsonNode::IsInteger() const
{
    return node != nullptr && node->is_number_integer();
}
bool JsonNode::IsBool() const
{
    return node != nullptr && node->is_boolean();
}

bool JsonNode::Has(std::string_view key) const
{
    return IsObject() && node->find(key) != node->end();
}

JsonNode JsonNode::operator[](std::string_view key) const
{
    if (!IsObject()) {
        return JsonNode();
    }
    const auto it = node->find(key);
    if (it == node->end()) {
        return JsonNode();
    }
    return JsonNode(root, &*it);
}

JsonNode JsonNode::operator[](int index) const
{
    // Count is 0 for a missing node and for anything but an array or object, so this test also
    // guards the dereferences below.
    if (index < 0 || index >= Count()) {
        return JsonNode();
    }
    if (node->is_array()) {
        return JsonNode(root, &(*node)[static_cast<std::size_t>(index)]);
    }
    // Object members have no direct access by position, so the iterator is stepped from the start
    // and the cost grows with the index.
    auto it = node->begin();
    std::advance(it, index);
    return JsonNode(root, &*it);
}

int JsonNode::Count() const
{
    if (!IsArray() && !IsObject()) {
        return 0;
    }
    // The size takes the clamping route so that a count beyond the int range would stop at its
    // maximum instead of wrapping.
    return ClampToInt<int>(static_cast<double>(node->size()));
}

// The order matches operator[](int), so the key at position i names the value at index i.
std::vector<std::string> JsonNode::Keys() const
{
    std::vector<std::string> keys;
    if (IsObject()) {
        for (auto it = node->begin(); it != node->end(); ++it) {
            keys.push_back(it.key());
        }
    }
    return keys;
}

double JsonNode::AsDouble() const
{
    if (node == nullptr) {
        return 0;
    }
    if (node->is_number()) {
        return node->get<double>();
    }
    if (node->is_boolean()) {
        return node->get<bool>() ? 1 : 0;
    }
    if (node->is_string()) {
        return NumberFromText(node->get_ref<const std::string&>());
    }
    return 0;
}

int JsonNode::AsInt() const
{
    if (node != nullptr && node->is_number_integer()) {
        // Exact for big integers, which a detour through double would round.
        if (node->is_number_unsigned()) {
            const auto value = node->get<std::uint64_t>();
            return value > static_cast<std::uint64_t>(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                                                       : static_cast<int>(value);
        }
        const auto value = node->get<std::int64_t>();
        if (value < std::numeric_limits<int>::min()) {
            return std::numeric_limits<int>::min();
        }
        if (value > std::numeric_limits<int>::max()) {
            return std::numeric_limits<int>::max();
        }
        return static_cast<int>(value);
    }
    // Fractions, booleans and texts arrive here: "12.9" gives 12, true gives 1, and a missing node
    // gives 0.
    return ClampToInt<int>(AsDouble());
}

float JsonNode::AsFloat() const
{
    const double value = AsDouble();
    constexpr auto high = static_cast<double>(std::numeric_limits<float>::max());
    if (value > high) {
        return std::numeric_limits<float>::max();
    }
    if (value < -high) {
        return std::numeric_limits<float>::lowest();
    }
    return static_cast<float>(value);
}

// Texts count as true in three spellings only, so the text "1" is false while the number 1 is
// true.
bool JsonNode::AsBool() const
{
    if (node == nullptr) {
        return false;
    }
    if (node->is_boolean()) {
        return node->get<bool>();
    }
    if (node->is_number()) {
        return node->get<double>() != 0;
    }
    if (node->is_string()) {
        const auto& text = node->get_ref<const std::string&>();
        return text == "true" || text == "True" || text == "TRUE";
    }
    return false;
}

// Strings come back without quotes, numbers as the library writes them, and arrays and objects as
// an empty text.
std::string JsonNode::AsString() const
{
    if (node == nullptr || node->is_null()) {
        return "";
    }
    if (node->is_string()) {
        return node->get<std::string>();
    }
    if (node->is_boolean()) {
        return node->get<bool>() ? "true" : "false";
    }
    if (node->is_number()) {
        return node->dump();
    }
    return "";
}

// The iterator keeps a pointer to this view, not a copy of it, so the view must outlive the loop.
JsonNode::Iterator JsonNode::begin() const
{
    return Iterator(this, 0);
}

JsonNode::Iterator JsonNode::end() const
{
    return Iterator(this, Count());
}

bool JsonNode::operator==(const JsonNode& other) const
{
    // Settles the cases with a null pointer before the dereference below; a missing node equals a
    // JSON null.
    if (IsNone() || other.IsNone()) {
        return IsNone() == other.IsNone();
    }
    return *node == *other.node;
}

}  // namespace core
