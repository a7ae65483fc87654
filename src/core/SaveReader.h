#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/JsonNode.h"
#include "core/SaveValue.h"

namespace core {

// Reads one record of a save and notes every value it cannot take exactly as written: a value
// of the wrong kind, out of range (clamped), past a sane cap, or a key the record's writer no
// longer writes. The notes go to a list shared by every reader of one save, so the save
// manager can keep the file aside before anything writes over it. A key the record lacks
// takes its default quietly: an older save is not damaged.
class SaveReader {
public:
    // `where` names the record in the notes, e.g. "game_manager".
    SaveReader(JsonNode record, std::string where, std::vector<std::string>& damage);

    bool Has(std::string_view key) const { return record.Has(key); }
    // A nested value the caller reads itself (and reports on through Note).
    JsonNode Node(std::string_view key) const { return record[key]; }

    bool Bool(std::string_view key, bool fallback);
    // An integer in low ... high: a fraction, a text or another kind gives the fallback, a
    // value outside is clamped; both are noted.
    int Int(std::string_view key, int fallback, int low, int high);
    // A finite number in low ... high, the same way.
    float Float(std::string_view key, float fallback, float low, float high);
    std::string Text(std::string_view key, const std::string& fallback);

    // The entries of the list `key` whose entries are keyed by an id ([{"id": "easy", ...}]),
    // each an object with a text id and no keys but `entryKeys`; the first entry of an id is
    // kept. A list of another kind, an entry that is not such an object, a second entry of an
    // id and a key outside `entryKeys` are noted (the entry is skipped, the key ignored).
    std::vector<JsonNode> EntriesById(std::string_view key, std::initializer_list<std::string_view> entryKeys);

    // A change the caller made to what it read ("the hint 4 is not the cell's answer; dropped").
    void Note(std::string_view what);
    // Keys of the record that `written` (the record as it will be saved) lacks: what was read
    // there would be lost, so each is noted. Keys the writer adds are no damage.
    void NoteKeysNotIn(const SaveMap& written);

    const std::string& Where() const { return where; }
    // The shared list, for the readers of nested records.
    std::vector<std::string>& Damage() { return damage; }

private:
    JsonNode record;
    std::string where;
    std::vector<std::string>& damage;
};

// A key of `object` that `written` lacks, each noted in `damage` as ignored.
void NoteKeysNotIn(const JsonNode& object, const SaveMap& written, std::string_view where,
                   std::vector<std::string>& damage);

// The first place where `read` is not what `written` will write back, as a path of keys and
// indexes ("savedCells/3/isHint"); none when every value read is written back as it was.
// Keys `read` lacks are no difference (an older record); numbers compare by value. For
// records whose lists are positional (a puzzle's cells), not for lists keyed by an id.
std::optional<std::string> FirstDifference(const JsonNode& read, const SaveMap& written);

}  // namespace core
