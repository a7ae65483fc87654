#include "services/SaveManager.h"

#include <algorithm>

#include "core/Log.h"
#include "core/Utilities.h"
#include "engine/Files.h"

namespace services {

using namespace core;

void SaveManager::Register(ISaveable& saveable)
{
    saveables.emplace_back(saveable);
    registeredIds.push_back(saveable.SaveId());
}

std::vector<ISaveable*> SaveManager::Saveables() const
{
    std::vector<ISaveable*> live;
    for (const services::InterfaceRef<ISaveable>& entry : saveables) {
        if (ISaveable* saveable = entry.Get()) {
            live.push_back(saveable);
        }
    }
    return live;
}

JsonNode SaveManager::LoadSave(const ISaveable& saveable)
{
    return LoadSave(saveable.SaveId());
}

void SaveManager::RegisterWithInstance(ISaveable& saveable)
{
    if (SaveManager* saves = Instance()) {
        saves->Register(saveable);
    }
}

JsonNode SaveManager::LoadSectionOf(const ISaveable& saveable)
{
    SaveManager* saves = Instance();
    return saves != nullptr ? saves->LoadSave(saveable) : JsonNode::None();
}

JsonNode SaveManager::LoadSave(std::string_view saveId)
{
    if (loadedSave.IsNone()) {
        JsonNode json;
        if (!LoadSave(json)) {
            return JsonNode::None();
        }
        loadedSave = json;
    }
    if (!loadedSave.Has(saveId)) {
        return JsonNode::None();
    }
    return loadedSave[saveId];
}

SaveManager::TextCheck SaveManager::CheckSaveText(std::string_view text)
{
    TextCheck check;
    if (text.size() > MaxFileBytes) {
        check.problem = Utilities::Format("larger than {0} bytes", MaxFileBytes);
        return check;
    }
    // The JSON reader stops at a NUL byte as at the end: what follows would be dropped unseen.
    if (text.find('\0') != std::string_view::npos) {
        check.problem = "a NUL byte inside";
        return check;
    }
    JsonNode parsed = JsonNode::Parse(text, check.repeatedKey);
    if (!parsed.IsObject()) {
        check.notAnObject = !parsed.IsNone();
        check.problem = check.notAnObject ? "not a JSON object" : "not JSON";
        return check;
    }
    check.save = parsed;
    return check;
}

bool SaveManager::LoadSave(JsonNode& json)
{
    json = JsonNode::None();
    const std::filesystem::path path = SaveFilePath();
    // A file found closed to us is not tried again for each saveable's section.
    if (path.empty() || unreadable || ReportedPathInTheWay(path)) {
        return false;
    }
    const engine::Files::ReadOutcome read = engine::Files::ReadRegularFile(path, MaxFileBytes);
    if (read.failure == engine::Files::ReadFailure::Missing) {
        return false;
    }
    if (read.failure == engine::Files::ReadFailure::Denied) {
        // Whole, only closed to us: moving it or writing over it would lose it for nothing.
        unreadable = true;
        Log::Error("[SaveManager] The save file \"{0}\" cannot be read ({1}); it is left as it is and nothing is "
                   "saved until it can be read",
                   path.string(), read.error);
        Raise(SaveProblem::Unreadable);
        return false;
    }
    if (!read) {
        KeepAside(path, read.error);
        return false;
    }
    const TextCheck check = CheckSaveText(read.text);
    if (!check.problem.empty()) {
        KeepAside(path, check.problem);
        return false;
    }
    // The reader keeps one of the repeated values; the copy keeps the other for the player.
    if (!check.repeatedKey.empty()) {
        CopyAside(path, "the key \"" + check.repeatedKey + "\" appears twice");
    }
    json = check.save;
    return true;
}

// Something where the save file belongs that no save may replace (a folder; a device, a FIFO
// or a socket, or a link to one) makes every save fail: said once, then quietly skipped
// until it is gone.
bool SaveManager::ReportedPathInTheWay(const std::filesystem::path& path)
{
    std::error_code error;
    std::string problem;
    const std::filesystem::file_status entry = std::filesystem::symlink_status(path, error);
    if (std::filesystem::is_directory(entry)) {
        problem = "is a folder, not a file";
    } else if (std::filesystem::is_symlink(entry)) {
        const Result<std::filesystem::path> target = engine::Files::WriteTarget(path);
        if (!target) {
            problem = "is a link that cannot be written through: " + target.Error();
        } else if (std::filesystem::is_directory(target.Value(), error)) {
            problem = "is a link to a folder";
        }
    } else if (std::filesystem::exists(entry) && !std::filesystem::is_regular_file(entry)) {
        problem = "is not a regular file (a device, a FIFO or a socket)";
    }
    if (problem.empty()) {
        return false;
    }
    if (!pathReported) {
        pathReported = true;
        Log::Error("[SaveManager] The save file \"{0}\" {1}; it is left as it is, and nothing can be saved until "
                   "it is removed",
                   path.string(), problem);
        Raise(SaveProblem::WriteFailed);
    }
    return true;
}

bool SaveManager::UnreadableFileInTheWay(const std::filesystem::path& path)
{
    if (unreadable && !std::filesystem::exists(std::filesystem::symlink_status(path))) {
        unreadable = false;  // removed by hand: nothing left to protect
    }
    return unreadable;
}

void SaveManager::ReportDamage(std::string_view saveId, const std::vector<std::string>& damage)
{
    if (damage.empty()) {
        return;
    }
    for (const std::string& note : damage) {
        Log::Warning("[SaveManager] The save section \"{0}\" is partly damaged: {1}", saveId, note);
    }
    if (copyKept) {
        return;
    }
    const std::string reason = damage.size() == 1 ? damage.front()
                                                  : Utilities::Format("{0}, and {1} more", damage.front(),
                                                                      damage.size() - 1);
    KeepCopyAside(reason);
}

// Sections that no saveable of this game reads would be dropped by the first write; a file
// with none of the game's sections is another program's JSON. Either way the file as read is
// copied first. Checked at start (and at the first save, for saveables made later).
bool SaveManager::UnknownSectionsAreSafe(const std::filesystem::path& path)
{
    if (sectionsChecked || !loadedSave.IsObject()) {
        return !copyAsidePending;
    }
    sectionsChecked = true;
    std::vector<std::string> unknown;
    for (const std::string& key : loadedSave.Keys()) {
        if (std::find(registeredIds.begin(), registeredIds.end(), key) == registeredIds.end()) {
            unknown.push_back(key);
        }
    }
    const bool noneKnown = unknown.size() == loadedSave.Keys().size();
    if (unknown.empty() || copyKept) {
        return true;
    }
    const std::string reason = noneKnown ? "none of the game's sections, only \"" + unknown.front() + "\""
                                         : "the section \"" + unknown.front() + "\" is not the game's";
    return CopyAside(path, reason);
}

// Moves an unusable save out of the way so that the next save cannot overwrite it.
bool SaveManager::KeepAside(const std::filesystem::path& path, std::string_view reason)
{
    std::filesystem::path aside = path;
    aside += std::string(KeptAsideSuffix);
    if (!engine::Files::Rename(path, aside)) {
        keepAsidePending = true;
        Log::Error(
            "[SaveManager] The save file \"{0}\" cannot be read ({1}) and could not be kept aside; saving is "
            "off until it can be",
            path.string(), reason);
        Raise(SaveProblem::SavingOff);
        return false;
    }
    keepAsidePending = false;
    Log::Warning(
        "[SaveManager] The save file \"{0}\" cannot be read ({1}); kept aside as \"{2}\", the game starts "
        "from defaults",
        path.string(), reason, aside.string());
    Raise(SaveProblem::DamagedFileKept);
    return true;
}

bool SaveManager::KeepCopyAside(std::string_view reason)
{
    const std::filesystem::path path = SaveFilePath();
    if (path.empty() || !engine::Files::Exists(path)) {
        return false;
    }
    if (copyKept) {
        Log::Warning("[SaveManager] Part of the save file \"{0}\" is damaged ({1}); the copy kept earlier holds it",
                     path.string(), reason);
        return true;
    }
    return CopyAside(path, reason);
}

// Copies a save that is partly damaged; when that fails, nothing may replace the file
// until a later attempt succeeds (the next save tries again).
bool SaveManager::CopyAside(const std::filesystem::path& path, std::string_view reasonGiven)
{
    // Owned here: a retry passes copyAsideReason itself, which is reassigned below.
    const std::string reason(reasonGiven);
    std::filesystem::path aside = path;
    aside += std::string(KeptAsideSuffix);
    const Result<std::string> text = engine::Files::ReadText(path, MaxFileBytes);
    // Replaced whole, never through a link: save.json.bad is the game's own file.
    if (!text || !engine::Files::WriteTextAtomic(aside, text.Value())) {
        copyAsidePending = true;
        copyAsideReason = reason;
        Log::Error(
            "[SaveManager] Part of the save file \"{0}\" is damaged ({1}) and a copy could not be kept aside; "
            "saving is off until it can be",
            path.string(), reason);
        Raise(SaveProblem::SavingOff);
        return false;
    }
    copyAsidePending = false;
    copyKept = true;
    Log::Warning("[SaveManager] Part of the save file \"{0}\" is damaged ({1}); a copy is kept as \"{2}\"",
                 path.string(), reason, aside.string());
    Raise(SaveProblem::DamagedFileKept);
    return true;
}

bool SaveManager::DamagedFileIsSafe(const std::filesystem::path& path)
{
    if (!engine::Files::Exists(path)) {
        // Gone (removed by hand): nothing left to protect.
        keepAsidePending = false;
        copyAsidePending = false;
        return true;
    }
    if (keepAsidePending) {
        return KeepAside(path, "unreadable at start-up");
    }
    if (copyAsidePending) {
        return CopyAside(path, copyAsideReason);
    }
    return true;
}

void SaveManager::Raise(SaveProblem problem)
{
    if (std::find(problems.begin(), problems.end(), problem) != problems.end()) {
        return;
    }
    problems.push_back(problem);
    for (const auto& listener : OnSaveProblem) {
        listener(problem);
    }
}

bool SaveManager::Save()
{
    const std::filesystem::path path = SaveFilePath();
    if (path.empty()) {
        Log::Error("[SaveManager] Save: the save manager is not in a scene; nothing written");
        return false;
    }
    if (savesHeld) {
        Log::Info("[SaveManager] Save: the file was replaced from outside; nothing is written until the next start");
        return false;
    }
    if (ReportedPathInTheWay(path) || UnreadableFileInTheWay(path) || !DamagedFileIsSafe(path) ||
        !UnknownSectionsAreSafe(path)) {
        return false;
    }
    DropDestroyedSaveables();
    SaveMap map;
    for (ISaveable* saveable : Saveables()) {
        const std::string id = saveable->SaveId();
        if (map.Has(id)) {
            Log::Error("[SaveManager] Save: two saveables have the id \"{0}\"; only the first one is written", id);
            continue;
        }
        map.Add(id, saveable->Save());
    }
    // A save.json that is a link stays one: the file it names is replaced, in its own folder.
    const Result<std::filesystem::path> target = engine::Files::WriteTarget(path);
    if (!target) {
        Log::Error("[SaveManager] Save: cannot follow the link \"{0}\": {1}", path.string(), target.Error());
        Raise(SaveProblem::WriteFailed);
        return false;
    }
    if (!engine::Files::WriteTextAtomic(target.Value(), Utilities::ConvertToJsonString(map, false))) {
        Raise(SaveProblem::WriteFailed);
        return false;
    }
    return true;
}

std::filesystem::path SaveManager::SaveFilePath() const
{
    engine::Scene* scene = GetScene();
    if (scene == nullptr) {
        return {};
    }
    return scene->GetFiles().InData(FileName);
}

// Every saveable of the scene has registered and read its section by now: sections none of
// them read are known, and the copy is kept (and the player told) before play begins.
void SaveManager::Start()
{
    Log::Info("Save file path: " + SaveFilePath().string());
    const std::filesystem::path path = SaveFilePath();
    if (!path.empty() && engine::Files::Exists(path)) {
        UnknownSectionsAreSafe(path);
    }
}

void SaveManager::OnApplicationPause(bool paused)
{
    if (paused) {
        Save();
    }
}

// The exit save happens here, on the orderly quit path, while every saveable is still alive;
// teardown destroys objects in an order that has nothing to do with registration.
void SaveManager::OnApplicationQuit()
{
    quitSaveRan = true;
    Save();
}

// Destruction without the quit path (a scene simply torn down) still saves, but only when
// every registered saveable is alive: a file written without some of them would lose their
// progress, and the last full save is better. After the quit path's save (written or failed)
// there is nothing new to write: one write per quit.
void SaveManager::OnDestroy()
{
    if (quitSaveRan) {
        return;
    }
    if (AllRegisteredAlive()) {
        Save();
    } else {
        Log::Warning(
            "[SaveManager] Not saving at destruction: some saveables were destroyed first; the last save "
            "is kept");
    }
}

bool SaveManager::AllRegisteredAlive() const
{
    return std::all_of(saveables.begin(), saveables.end(), [](const auto& entry) { return entry.Alive(); });
}

void SaveManager::DropDestroyedSaveables()
{
    std::erase_if(saveables, [](const auto& entry) { return !entry.Alive(); });
}

}  // namespace services
