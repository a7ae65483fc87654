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
    if (path.empty() || !engine::Files::Exists(path)) {
        return false;
    }
    const Result<std::string> text = engine::Files::ReadText(path);
    if (!text) {
        KeepAside(path, text.Error());
        return false;
    }
    JsonNode parsed = JsonNode::Parse(text.Value());
    if (!parsed.IsObject()) {
        KeepAside(path, parsed.IsNone() ? "not JSON" : "not a JSON object");
        return false;
    }
    json = parsed;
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
        return false;
    }
    keepAsidePending = false;
    Log::Warning(
        "[SaveManager] The save file \"{0}\" cannot be read ({1}); kept aside as \"{2}\", the game starts "
        "from defaults",
        path.string(), reason, aside.string());
    return true;
}

bool SaveManager::KeepCopyAside(std::string_view reason)
{
    const std::filesystem::path path = SaveFilePath();
    if (path.empty() || !engine::Files::Exists(path)) {
        return false;
    }
    std::filesystem::path aside = path;
    aside += std::string(KeptAsideSuffix);
    const Result<std::string> text = engine::Files::ReadText(path);
    if (!text || !engine::Files::WriteTextAtomic(aside, text.Value())) {
        Log::Error("[SaveManager] Part of the save file \"{0}\" is damaged ({1}) and a copy could not be kept aside",
                   path.string(), reason);
        return false;
    }
    Log::Warning("[SaveManager] Part of the save file \"{0}\" is damaged ({1}); a copy is kept as \"{2}\"",
                 path.string(), reason, aside.string());
    return true;
}

bool SaveManager::Save()
{
    const std::filesystem::path path = SaveFilePath();
    if (path.empty()) {
        Log::Error("[SaveManager] Save: the save manager is not in a scene; nothing written");
        return false;
    }
    if (keepAsidePending && engine::Files::Exists(path) && !KeepAside(path, "unreadable at start-up")) {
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
    return engine::Files::WriteTextAtomic(path, Utilities::ConvertToJsonString(map, false));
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
    savedForExit = Save();
}

// Destruction without the quit path (a scene simply torn down) still saves, but only when
// every registered saveable is alive: a file written without some of them would lose their
// progress, and the last full save is better.
void SaveManager::OnDestroy()
{
    if (AllRegisteredAlive()) {
        Save();
    } else if (!savedForExit) {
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
