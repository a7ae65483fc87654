/*
 * Reads typed values out of one save record, writing a note to the caller's damage list whenever
 * what it returns differs from what the record says. The scalar readers share one ladder: an
 * absent key gives the fallback silently, a wrong kind gives the fallback with a note, and a
 * number out of range is clamped with a note. Two further checks look the other way, from the
 * record about to be saved back to the one read: one finds top-level keys that would vanish, the
 * other walks both trees for the first value that would change.
 */
#include "core/SaveReader.h"

#include <algorithm>
#include <cmath>

#include "core/Format.h"
#include "core/Utilities.h"

namespace core {

SaveReader::SaveReader(JsonNode record, std::string where, std::vector<std::string>& damage)
    : record(std::move(record)), where(std::move(where)), damage(damage)
{
}

bool SaveReader::Bool(std::string_view key, bool fallback)
{
    if (!Has(key)) {
        return fallback;
    }
    const JsonNode value = record[key];
    if (!value.IsBool()) {
        Note(Utilities::Format("\"{0}\" is not true or false; read as {1}", key, fallback ? "true" : "false"));
        return fallback;
    }
    return value.AsBool();
}

// The kind is judged by how the number is written, so 5.0 and 1e3 give the fallback although their
// values are whole. The fallback itself is returned as passed, without a check against low and
// high.
int SaveReader::Int(std::string_view key, int fallback, int low, int high)
{
    if (!Has(key)) {
        return fallback;
    }
    const JsonNode value = record[key];
    if (!value.IsInteger()) {
        Note(Utilities::Format("\"{0}\" is not a whole number; read as {1}", key, fallback));
        return fallback;
    }
    // Compared as a double: AsInt already clamps to the int range, which hides a larger value.
    const double number = value.AsDouble();
    // With low 0 and high 2147483647, a stored 3000000000 is seen here as too large and noted;
    // AsInt would have returned 2147483647 with no sign that anything changed.
    if (number < low || number > high) {
        const int clamped = number < low ? low : high;
        Note(Utilities::Format("\"{0}\" is outside {1} ... {2}; read as {3}", key, low, high, clamped));
        return clamped;
    }
    return value.AsInt();
}

float SaveReader::Float(std::string_view key, float fallback, float low, float high)
{
    if (!Has(key)) {
        return fallback;
    }
    const JsonNode value = record[key];
    // NAN stands in for every non-number, so the one isfinite test below handles a wrong kind and
    // a non-finite value alike.
    const double number = value.IsNumber() ? value.AsDouble() : NAN;
    if (!std::isfinite(number)) {
        Note(Utilities::Format("\"{0}\" is not a number; read as {1}", key, fallback));
        return fallback;
    }
    // Checked while still a double: once the value lies between two finite float bounds, the
    // narrowing cast at the end cannot overflow.
    if (number < low || number > high) {
        const float clamped = number < low ? low : high;
        Note(Utilities::Format("\"{0}\" is outside {1} ... {2}; read as {3}", key, low, high, clamped));
        return clamped;
    }
    return static_cast<float>(number);
}

std::string SaveReader::Text(std::string_view key, const std::string& fallback)
{
    if (!Has(key)) {
        return fallback;
    }
    const JsonNode value = record[key];
    if (!value.IsString()) {
        Note(Utilities::Format("\"{0}\" is not a text; read as \"{1}\"", key, fallback));
        return fallback;
    }
    return value.AsString();
}

// An absent or null list yields no entries and no note. `entryKeys` must name "id" too, since the
// key check runs over all of an entry's keys. For [{"id": "a"}, {"id": "a"}, {"id": 5}] the result
// is the first entry alone, with two notes.
std::vector<JsonNode> SaveReader::EntriesById(std::string_view key, std::initializer_list<std::string_view> entryKeys)
{
    const JsonNode list = record[key];
    if (!list.IsNone() && !list.IsArray()) {
        Note(Utilities::Format("\"{0}\" is not a list; ignored", key));
        return {};
    }
    std::vector<JsonNode> entries;
    std::vector<std::string> ids;
    for (const JsonNode entry : list) {
        if (!entry.IsObject() || !entry["id"].IsString()) {
            Note(Utilities::Format("an entry of \"{0}\" has no text id; dropped", key));
            continue;
        }
        const std::string id = entry["id"].AsString();
        // A repeated id leaves before its keys are looked at, so a dropped entry adds one note,
        // not one more for each unknown key.
        if (std::find(ids.begin(), ids.end(), id) != ids.end()) {
            Note(Utilities::Format("\"{0}\" lists \"{1}\" twice; the second is dropped", key, Utilities::Excerpt(id)));
            continue;
        }
        for (const std::string& entryKey : entry.Keys()) {
            if (std::find(entryKeys.begin(), entryKeys.end(), entryKey) == entryKeys.end()) {
                Note(Utilities::Format("the key \"{0}\" of \"{1}\" \"{2}\" is not read; it would be lost", entryKey,
                                       key, Utilities::Excerpt(id)));
            }
        }
        ids.push_back(id);
        entries.push_back(entry);
    }
    return entries;
}

void SaveReader::Note(std::string_view what)
{
    damage.push_back(where + ": " + std::string(what));
}

void SaveReader::NoteKeysNotIn(const SaveMap& written)
{
    // Qualified because the member of the same name hides the free function inside the class.
    core::NoteKeysNotIn(record, written, where, damage);
}

void NoteKeysNotIn(const JsonNode& object, const SaveMap& written, std::string_view where,
                   std::vector<std::string>& damage)
{
    // None passes this test and has no keys, so a record that is absent altogether adds no notes.
    // Only the keys of this level are compared; nested objects need their own call.
    if (!object.IsNone() && !object.IsObject()) {
        damage.push_back(std::string(where) + ": not an object; ignored");
        return;
    }
    for (const std::string& key : object.Keys()) {
        if (!written.Has(key)) {
            damage.push_back(std::string(where) + ": the key \"" + key + "\" is not read; it would be lost");
        }
    }
}

namespace {

// Depth first, stopping at the first mismatch and handing its path up unchanged. Only the keys of
// `read` are visited, which is why keys that `written` adds never count.
std::optional<std::string> FirstDifferenceAt(const JsonNode& read, const JsonNode& written, const std::string& path)
{
    const auto here = [&](const std::string& step) { return path.empty() ? step : path + "/" + step; };
    if (read.IsObject() && written.IsObject()) {
        for (const std::string& key : read.Keys()) {
            if (!written.Has(key)) {
                return here(key);
            }
            if (auto difference = FirstDifferenceAt(read[key], written[key], here(key))) {
                return difference;
            }
        }
        return std::nullopt;
    }
    if (read.IsArray() && written.IsArray()) {
        // A length mismatch is reported at the list itself, because no single index could be
        // blamed; it also means the loop below never reads past either list.
        if (read.Count() != written.Count()) {
            return path.empty() ? std::string("(the list's length)") : path;
        }
        for (int i = 0; i < read.Count(); ++i) {
            if (auto difference = FirstDifferenceAt(read[i], written[i], here(std::to_string(i)))) {
                return difference;
            }
        }
        return std::nullopt;
    }
    // Reached by scalars and by two values of different kinds, such as an object against a list.
    if (read == written) {
        return std::nullopt;
    }
    return path.empty() ? std::string("(the record)") : path;
}

}  // namespace

std::optional<std::string> FirstDifference(const JsonNode& read, const SaveMap& written)
{
    // Going through the text makes the comparison see what the file would hold, rounding included:
    // a stored 1234.5678 read into a float is written as 1234.568 and so counts as a difference.
    // Quotes stay unescaped, or the text would not parse.
    return FirstDifferenceAt(read, JsonNode::Parse(Utilities::ConvertToJsonString(written, false)), "");
}

}  // namespace core
