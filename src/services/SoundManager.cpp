/*
 * Play turns an id into a playback: it finds the SoundInfo, checks that its type is switched on,
 * gets the clip from ClipFor and records the new player in playingSounds or loopingSounds. A loop
 * whose clip still has to be made leaves a recipe in `making` and its id in `loopsWaiting`; Update
 * advances the front recipe, and MakeNextPart plays the waiting ids once it finishes their clip.
 * Stopping must therefore cover waiting ids as well as live players. The switches are settled in
 * Awake, before Start asks for the start-up loops.
 */
#include "services/SoundManager.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "core/Log.h"
#include "engine/Backend.h"
#include "engine/Scene.h"
#include "core/SaveReader.h"
#include "services/GameSounds.h"
#include "services/SaveManager.h"
#include "services/SaveScheduler.h"

namespace services {

using namespace core;

SoundManager::SoundManager(std::vector<SoundInfo> infos) : soundInfos(std::move(infos)) {}

void SoundManager::Awake()
{
    SingletonComponent<SoundManager>::Awake();
    SaveManager::RegisterWithInstance(*this);
    playingSounds.clear();
    loopingSounds.clear();
    // Both types default to on only when there is no section at all. A section holding just
    // "is_music_on": true leaves sound effects off.
    if (!LoadSave()) {
        isMusicOn = true;
        isSoundEffectsOn = true;
    }
}

bool SoundManager::LoadSave()
{
    const JsonNode section = SaveManager::LoadSectionOf(*this);
    if (section.IsNone()) {
        return false;
    }
    std::vector<std::string> damage;
    SaveReader reader(section, SaveId(), damage);
    // A key the section lacks reads as false, as it always has.
    isMusicOn = reader.Bool("is_music_on", false);
    isSoundEffectsOn = reader.Bool("is_sound_effects_on", false);
    // Save() writes nothing to disk here: it hands over the section's current keys to compare
    // with, so a key added there needs no second list.
    reader.NoteKeysNotIn(Save());
    if (SaveManager* saves = SaveManager::Instance()) {
        saves->ReportDamage(SaveId(), damage);
    }
    return true;
}

SaveMap SoundManager::Save()
{
    SaveMap section;
    section.Add("is_music_on", isMusicOn);
    section.Add("is_sound_effects_on", isSoundEffectsOn);
    return section;
}

// Both types are asked for; Play itself turns away those the loaded settings have switched off.
void SoundManager::Start()
{
    for (const SoundInfo& info : soundInfos) {
        if (info.playAndLoopOnStart) {
            Play(info.id, true, 0.0f);
        }
    }
}

void SoundManager::Update(float deltaSeconds)
{
    (void)deltaSeconds;
    CleanUpFinished();
    MakeNextPart();
}

// Looks in order of cost: the clip given with the sound, one already made, one in the making, and
// last a new recipe. Made clips are keyed by clip name, not sound id, so two sounds naming the
// same clip share it.
std::shared_ptr<const engine::AudioClip> SoundManager::ClipFor(const SoundInfo& info, bool inBackground)
{
    if (info.audioClip) {
        return info.audioClip;
    }
    if (const auto made = madeClips.find(info.clip); made != madeClips.end()) {
        return made->second;
    }
    const auto inMaking = std::find_if(making.begin(), making.end(),
                                       [&info](const ClipInMaking& entry) { return entry.clip == info.clip; });
    if (inMaking != making.end()) {
        // The recipe is already queued, so a second loop wanting this clip adds no other entry;
        // Play queues its id instead.
        if (inBackground) {
            return nullptr;
        }
        // A one-shot cannot wait: the rest is made now.
        engine::PcmBuffer pcm = inMaking->recipe.Take();
        making.erase(inMaking);
        return Keep(info.clip, std::move(pcm));
    }
    std::optional<ClipRecipe> recipe = GameSounds::Recipe(info.clip);
    if (!recipe) {
        Log::Error("[SoundManager] There is no clip \"" + info.clip + "\" for the sound " + info.id);
        return nullptr;
    }
    // A recipe with no steps left has nothing to spread over frames, so even a loop gets its clip
    // at once.
    if (inBackground && !recipe->Done()) {
        making.push_back({info.clip, std::move(*recipe)});
        return nullptr;
    }
    return Keep(info.clip, recipe->Take());
}

std::shared_ptr<const engine::AudioClip> SoundManager::Keep(const std::string& clip, engine::PcmBuffer pcm)
{
    std::shared_ptr<const engine::AudioClip> made = GetScene()->GetBackend().CreateClip(pcm, clip);
    madeClips[clip] = made;
    return made;
}

// Runs one step of the front recipe per call; later entries wait their turn. It asks for another
// frame while work remains, because recipes advance in the background only from Update. With a
// three-step clip queued in Start, the first Update only sets the flag and the fourth finishes the
// clip.
void SoundManager::MakeNextPart()
{
    if (making.empty()) {
        return;
    }
    // Not in the first frame, which the player waits for.
    if (!firstFrameDone) {
        firstFrameDone = true;
        GetScene()->RequestFrame();
        return;
    }
    ClipInMaking& current = making.front();
    current.recipe.Step();
    if (!current.recipe.Done()) {
        GetScene()->RequestFrame();
        return;
    }
    // A copy, because `current` refers into `making` and is gone after the erase below, while the
    // name is still needed to match the waiting loops.
    const std::string clip = current.clip;
    Keep(clip, current.recipe.Take());
    making.erase(making.begin());
    if (!making.empty()) {
        GetScene()->RequestFrame();
    }
    // The ids are moved out before any is played, since Play may itself add to loopsWaiting and
    // upset this iteration.
    std::vector<std::string> ready;
    for (auto waiting = loopsWaiting.begin(); waiting != loopsWaiting.end();) {
        const SoundInfo* info = GetSoundInfo(*waiting);
        if (info != nullptr && info->clip == clip) {
            ready.push_back(*waiting);
            waiting = loopsWaiting.erase(waiting);
        } else {
            ++waiting;
        }
    }
    // Keep has already stored the clip, so ClipFor now finds it and these loops start at once,
    // provided their type is still on.
    for (const std::string& id : ready) {
        Play(id, true, 0.0f);
    }
}

// Forgets the waiting ids but leaves their recipes in `making`, so the clip is still finished and
// kept. If the type is switched back on meanwhile, Play queues the id again and the loop starts
// from that same recipe.
template <typename Match>
void SoundManager::DropWaitingLoops(Match matches)
{
    std::erase_if(loopsWaiting, [&](const std::string& id) {
        const SoundInfo* info = GetSoundInfo(id);
        return info == nullptr || matches(*info);
    });
}

// The first match wins. The pointer refers into soundInfos, which is not changed after
// construction.
const SoundInfo* SoundManager::GetSoundInfo(std::string_view id) const
{
    for (const SoundInfo& info : soundInfos) {
        if (info.id == id) {
            return &info;
        }
    }
    return nullptr;
}

void SoundManager::Play(std::string_view id, bool loop, float playDelay)
{
    const SoundInfo* info = GetSoundInfo(id);
    if (info == nullptr) {
        Log::Error("[SoundManager] There is no Sound Info with the given id: " + std::string(id));
        return;
    }
    if (!IsTypeOn(info->type)) {
        return;
    }
    // `loop` doubles as the background flag: a loop may start late, a one-shot may not.
    std::shared_ptr<const engine::AudioClip> clip = ClipFor(*info, loop);
    if (!clip) {
        // An id queued twice would be started twice when its clip is ready.
        if (loop && std::find(loopsWaiting.begin(), loopsWaiting.end(), info->id) == loopsWaiting.end()) {
            loopsWaiting.push_back(info->id);
        }
        return;
    }
    engine::AudioPlayer* player = CreateSoundPlayer(id);
    player->SetClip(std::move(clip));
    player->SetLoop(loop);
    player->SetTime(0.0);
    player->SetVolume(info->clipVolume);
    if (playDelay > 0.0f) {
        player->PlayDelayed(playDelay);
    } else {
        player->Play();
    }
    (loop ? loopingSounds : playingSounds).push_back({*info, player});
}

engine::AudioPlayer* SoundManager::CreateSoundPlayer(std::string_view id)
{
    engine::SceneObject* object = Owner().CreateChild("sound_" + std::string(id));
    return object->AddComponent<engine::AudioPlayer>();
}

// Only one-shots are checked; loops stay until they are stopped. A player that is already gone
// just loses its entry.
void SoundManager::CleanUpFinished()
{
    for (std::size_t i = 0; i < playingSounds.size();) {
        engine::AudioPlayer* player = playingSounds[i].player.Get();
        if (player != nullptr && player->IsPlaying()) {
            ++i;
            continue;
        }
        if (player != nullptr) {
            engine::Destroy(&player->Owner());
        }
        playingSounds.erase(playingSounds.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

// After an erase the index stays put, because the next entry has moved into its place: with
// matches at 0 and 1, both are removed at index 0.
template <typename Match>
void SoundManager::StopAllSounds(Match matches, std::vector<PlayingSound>& sounds)
{
    for (std::size_t i = 0; i < sounds.size();) {
        if (!matches(sounds[i].soundInfo)) {
            ++i;
            continue;
        }
        if (engine::AudioPlayer* player = sounds[i].player.Get()) {
            player->Stop();
            engine::Destroy(&player->Owner());
        }
        sounds.erase(sounds.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void SoundManager::Stop(std::string_view id)
{
    const auto matches = [id](const SoundInfo& info) { return info.id == id; };
    StopAllSounds(matches, playingSounds);
    StopAllSounds(matches, loopingSounds);
    // Without this, a loop stopped while its clip is being made would start by itself later.
    DropWaitingLoops(matches);
}

void SoundManager::Stop(SoundType type)
{
    const auto matches = [type](const SoundInfo& info) { return info.type == type; };
    StopAllSounds(matches, playingSounds);
    StopAllSounds(matches, loopingSounds);
    DropWaitingLoops(matches);
}

void SoundManager::SetSoundTypeOnOff(SoundType type, bool isOn)
{
    bool& setting = type == SoundType::Music ? isMusicOn : isSoundEffectsOn;
    if (setting == isOn) {
        return;
    }
    // Must be stored before PlayAtStart, because Play checks this same setting and would refuse
    // every sound of a type still marked off.
    setting = isOn;
    SaveScheduler::ChangeMade();
    if (isOn) {
        PlayAtStart(type);
    } else {
        Stop(type);
    }
}

void SoundManager::PlayAtStart(SoundType type)
{
    for (const SoundInfo& info : soundInfos) {
        if (info.type == type && info.playAndLoopOnStart) {
            Play(info.id, true, 0.0f);
        }
    }
}

}  // namespace services
