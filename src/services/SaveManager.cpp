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

bool SaveManager::LoadSave(JsonNode& json)
{
    json = JsonNode::None();
    const std::filesystem::path path = SaveFilePath();
    if (path.empty() || ReportedFolderInTheWay(path) || !engine::Files::Exists(path)) {
        return false;
    }
    const Result<std::string> text = engine::Files::ReadText(path, MaxFileBytes);
    if (!text) {
        KeepAside(path, text.Error());
        return false;
    }
    std::string duplicateKey;
    JsonNode parsed = JsonNode::Parse(text.Value(), duplicateKey);
    if (!parsed.IsObject()) {
        KeepAside(path, parsed.IsNone() ? "not JSON" : "not a JSON object");
        return false;
    }
    // The reader keeps one of the repeated values; the copy keeps the other for the player.
    if (!duplicateKey.empty()) {
        CopyAside(path, "the key \"" + duplicateKey + "\" appears twice");
    }
    json = parsed;
    return true;
}

// A folder where the save file belongs makes every save fail: said once, then quietly
// skipped until it is gone.
bool SaveManager::ReportedFolderInTheWay(const std::filesystem::path& path)
{
    std::error_code error;
    if (!std::filesystem::is_directory(path, error)) {
        return false;
    }
    if (!folderReported) {
        folderReported = true;
        Log::Error(
            "[SaveManager] The save file \"{0}\" is a folder, not a file; nothing can be saved until it is "
            "removed",
            path.string());
        Raise(SaveProblem::WriteFailed);
    }
    return true;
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
    if (ReportedFolderInTheWay(path) || !DamagedFileIsSafe(path)) {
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

void SaveManager::Start()
{
    Log::Info("Save file path: " + SaveFilePath().string());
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
