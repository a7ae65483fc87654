#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/JsonNode.h"
#include "services/ISaveable.h"
#include "services/InterfaceRef.h"
#include "services/SaveProblem.h"
#include "services/SingletonComponent.h"

namespace services {

// The save file "save.json" in the persistent-data folder: one JSON object, one section per
// registered saveable in registration order, written whole when the application is paused
// and when it ends. Nothing else writes to disk.
//
// The file is read once, at the first LoadSave that finds a usable file. Two guarantees
// beyond "write the whole file":
//  - the file is replaced atomically (temporary file in the same folder, flushed, renamed),
//    so a crash mid-write leaves the previous save intact;
//  - a file that exists but cannot be read as a JSON object (or is larger than MaxFileBytes)
//    is renamed to "save.json.bad" (replacing an older one) with a warning before anything
//    else happens, so the next save never silently overwrites what the player had. If that
//    rename fails, saving is refused (logged) until it succeeds;
//  - a file that is read but partly damaged (a key twice in one object, a section a saveable
//    refuses) is copied to "save.json.bad"; if the copy cannot be made, saving is refused the
//    same way until it can;
//  - a save.json that is a link stays one: the file it names is replaced.
//  - whatever a saveable reads but cannot take exactly as written (a value reset, coerced or
//    ignored: it reports them through ReportDamage), and sections no saveable reads, get the
//    same copy before the first write, so nothing the player had is lost unseen;
//  - a save the game may not read (permission) is neither moved nor written over;
//  - nothing that is not a regular file is ever replaced: a save.json that is, or links to,
//    a device, a FIFO or a folder holds saving back.
// Each kind of problem is announced once (OnSaveProblem) so the game can tell the player.
//
// Saveables are held by non-owning pointers; a saveable that is a component and has been
// destroyed is dropped from the list (its section disappears at the next save).
class SaveManager : public SingletonComponent<SaveManager> {
public:
    static constexpr std::string_view FileName = "save.json";
    static constexpr std::string_view KeptAsideSuffix = ".bad";
    // Far above any real save (a long game's undo history is well under a megabyte); a
    // larger file is damage and is kept aside unread.
    static constexpr std::uintmax_t MaxFileBytes = 16 * 1024 * 1024;

    // Raised once per kind of problem, when it first happens (also during start-up, before
    // a listener may exist: Problems() has the earlier ones).
    std::vector<std::function<void(SaveProblem)>> OnSaveProblem;
    // The kinds raised so far, in the order they first happened.
    const std::vector<SaveProblem>& Problems() const { return problems; }

    // Appends; no duplicate check (two saveables with one id: the first one's section is
    // written, the second is logged as an error).
    void Register(ISaveable& saveable);
    // The saveable's section, or none (no file, unreadable file, no such section).
    core::JsonNode LoadSave(const ISaveable& saveable);
    core::JsonNode LoadSave(std::string_view saveId);

    // What every saveable does when it is created: register with the scene's save manager
    // and read its own section. Both do nothing (none) when there is no save manager.
    static void RegisterWithInstance(ISaveable& saveable);
    static core::JsonNode LoadSectionOf(const ISaveable& saveable);

    // For a saveable that found its section damaged and will write a fresh one: copies the
    // file as it is now to save.json.bad, so the next save does not silently lose what the
    // player had. False when there is no file or the copy failed (logged); saving is then
    // off until a later attempt (at the next save) makes the copy.
    bool KeepCopyAside(std::string_view reason);

    // The same for every note a saveable's readers made (core::SaveReader); none: nothing.
    // One copy per run: a later note only logs, the copy already holds the file as read.
    void ReportDamage(std::string_view saveId, const std::vector<std::string>& damage);

    // What a save text is, before any saveable reads it: the object, or why it is no save
    // (not JSON, not an object, a NUL byte inside, larger than MaxFileBytes); `repeatedKey` is
    // the first key found twice (the reader keeps one value; the text is partly damaged).
    // The entry point for reading a save from elsewhere (an import) the way the game does.
    struct TextCheck {
        core::JsonNode save;
        std::string problem;
        std::string repeatedKey;
        // JSON, but not an object: some other file rather than a damaged save.
        bool notAnObject = false;
    };
    static TextCheck CheckSaveText(std::string_view text);

    // Writes the file now (the pause and exit hooks call it). False when nothing was written.
    bool Save();
    // After the file was replaced from outside (a progress import) while the game runs: the
    // game's state in memory is older than the file, so nothing is written again until the
    // next start reads it.
    void HoldSavesUntilRestart() { savesHeld = true; }
    bool SavesHeld() const { return savesHeld; }

    // The persistent-data folder followed by "/save.json"; empty when not in a scene.
    std::filesystem::path SaveFilePath() const;
    // Live registered saveables, in registration order.
    std::vector<ISaveable*> Saveables() const;

protected:
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    bool LoadSave(core::JsonNode& json);
    bool KeepAside(const std::filesystem::path& path, std::string_view reason);
    bool CopyAside(const std::filesystem::path& path, std::string_view reason);
    // False when the kept-aside step still owed for the file on disk cannot be done now.
    bool DamagedFileIsSafe(const std::filesystem::path& path);
    bool ReportedPathInTheWay(const std::filesystem::path& path);
    bool UnreadableFileInTheWay(const std::filesystem::path& path);
    bool UnknownSectionsAreSafe(const std::filesystem::path& path);
    void Raise(SaveProblem problem);
    bool AllRegisteredAlive() const;
    void DropDestroyedSaveables();

    std::vector<services::InterfaceRef<ISaveable>> saveables;
    // Every id ever registered: the sections this game reads.
    std::vector<std::string> registeredIds;
    core::JsonNode loadedSave;
    // A file that could not be read is still in the way of the next save.
    bool keepAsidePending = false;
    // A file that was read but is partly damaged still needs its copy kept aside.
    bool copyAsidePending = false;
    std::string copyAsideReason;
    bool pathReported = false;
    // The save is there but may not be read; it stays as it is.
    bool unreadable = false;
    // The file as read has been copied aside this run.
    bool copyKept = false;
    bool sectionsChecked = false;
    std::vector<SaveProblem> problems;
    // The orderly quit's save has run; destruction writes nothing more.
    bool quitSaveRan = false;
    bool savesHeld = false;
};

}  // namespace services
