/*
 * Checks the "sounds" record and turns it into the SoundInfos the SoundManager is built from. Each
 * Read helper returns nothing when its value is good, or a message giving the place and the
 * problem. LoadSoundRecords fails on the first message, so the caller gets the whole list or none
 * of it. MakeSoundInfos copies without checking again.
 */
#include "services/SoundRecords.h"

#include <algorithm>
#include <optional>

#include "services/GameSounds.h"
#include "services/RecordChecks.h"
#include "services/SoundIds.h"

using namespace core;

namespace services {
namespace {

using Loaded = Result<std::vector<SoundRecord>>;

std::optional<std::string> ReadType(const JsonNode& node, const std::string& where, SoundType& out)
{
    // Anything but a string becomes empty text, so a missing type, a number and a misspelt name
    // all end in the same message. The match is case-sensitive.
    const std::string text = node.IsString() ? node.AsString() : std::string();
    if (text == "SoundEffect") {
        out = SoundType::SoundEffect;
    } else if (text == "Music") {
        out = SoundType::Music;
    } else {
        return where + ".type: needs \"SoundEffect\" or \"Music\"";
    }
    return std::nullopt;
}

// `out` is filled before the name is looked up, so after a failure it holds the rejected name; the
// caller drops the whole record then.
std::optional<std::string> ReadClip(const JsonNode& node, const std::string& where, std::string& out)
{
    if (auto problem = NeedString(node, where + ".clip")) {
        return problem;
    }
    out = node.AsString();
    if (std::find(GameSounds::ClipNames.begin(), GameSounds::ClipNames.end(), out) == GameSounds::ClipNames.end()) {
        std::string known;
        for (std::string_view name : GameSounds::ClipNames) {
            known += (known.empty() ? "" : ", ") + std::string(name);
        }
        return where + ".clip: \"" + out + "\" is not a clip the game makes (" + known + ")";
    }
    return std::nullopt;
}

// The id is read first so that later messages can carry it: a bad type in the third entry reads
// sounds.list[2] ("erased").type: needs "SoundEffect" or "Music". `index` serves only these
// messages.
std::optional<std::string> ReadSound(const JsonNode& node, int index, SoundRecord& out)
{
    std::string where = "sounds.list[" + std::to_string(index) + "]";
    if (!node.IsObject()) {
        return where + ": needs an object";
    }
    if (auto problem = UnknownKey(node, where, {"id", "type", "clip", "volume", "playAndLoopOnStart"})) {
        return problem;
    }
    if (auto problem = NeedString(node["id"], where + ".id")) {
        return problem;
    }
    out.id = node["id"].AsString();
    if (out.id.empty()) {
        return where + ".id: an empty id";
    }
    where += " (\"" + out.id + "\")";
    if (auto problem = ReadType(node["type"], where, out.type)) {
        return problem;
    }
    if (auto problem = ReadClip(node["clip"], where, out.clip)) {
        return problem;
    }
    // When the key is absent, the default set in SoundRecord stands.
    if (node.Has("volume")) {
        if (auto problem = NeedNumber(node["volume"], where + ".volume")) {
            return problem;
        }
        out.clipVolume = node["volume"].AsFloat();
        // Written as a negated range so that NaN, which fails both comparisons, is refused too; 0
        // and 1 themselves pass.
        if (!(out.clipVolume >= 0.0f && out.clipVolume <= 1.0f)) {
            return where + ".volume: needs a number from 0 to 1";
        }
    }
    if (node.Has("playAndLoopOnStart")) {
        if (auto problem = NeedBool(node["playAndLoopOnStart"], where + ".playAndLoopOnStart")) {
            return problem;
        }
        out.playAndLoopOnStart = node["playAndLoopOnStart"].AsBool();
    }
    return std::nullopt;
}

bool HasId(const std::vector<SoundRecord>& records, std::string_view id)
{
    return std::any_of(records.begin(), records.end(), [id](const SoundRecord& r) { return r.id == id; });
}

}  // namespace

Result<std::vector<SoundRecord>> LoadSoundRecords(const JsonNode& sounds)
{
    if (!sounds.IsObject()) {
        return Loaded::Fail("sounds: needs an object with \"list\"");
    }
    if (auto problem = UnknownKey(sounds, "sounds", {"list"})) {
        return Loaded::Fail(*problem);
    }
    const JsonNode list = sounds["list"];
    if (!list.IsArray()) {
        return Loaded::Fail("sounds.list: needs a list of sounds");
    }
    std::vector<SoundRecord> records;
    for (int i = 0; i < list.Count(); ++i) {
        SoundRecord record;
        if (auto problem = ReadSound(list[i], i, record)) {
            return Loaded::Fail(*problem);
        }
        // Has to come before the push_back, or each record would find itself and count as a
        // duplicate.
        if (HasId(records, record.id)) {
            return Loaded::Fail("sounds.list[" + std::to_string(i) + "]: the id \"" + record.id + "\" is used twice");
        }
        records.push_back(std::move(record));
    }
    // Runs after the whole list is read, so entries may come in any order. An empty list gets this
    // far and fails on "number-placed", the first required id.
    for (std::string_view required : SoundIds::Required) {
        if (!HasId(records, required)) {
            return Loaded::Fail("sounds.list: the game's sound \"" + std::string(required) + "\" is missing");
        }
    }
    return Loaded::Ok(std::move(records));
}

// The values go in by position, in SoundInfo's field order, which differs from SoundRecord's:
// reordering either struct means checking this line. The null audioClip is what makes ClipFor go
// by the clip name.
std::vector<SoundInfo> MakeSoundInfos(const std::vector<SoundRecord>& records)
{
    std::vector<SoundInfo> infos;
    for (const SoundRecord& record : records) {
        infos.push_back({record.id, nullptr, record.type, record.playAndLoopOnStart, record.clipVolume, record.clip});
    }
    return infos;
}

}  // namespace services
