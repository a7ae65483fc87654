#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/SaveValue.h"
#include "engine/AudioPlayer.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "services/ISaveable.h"
#include "services/ClipRecipe.h"
#include "services/SingletonComponent.h"
#include "services/SoundInfo.h"

namespace services {

// Sound effects and music by id. Every playback gets its own child object "sound_<id>" with
// an audio player, destroyed when the sound ends (one-shots, by the per-frame clean-up) or
// is stopped. Two settings, music on and sound effects on, persist in the save file
// (section "sound_manager").
//
// Sound infos come in through the constructor, because the manager reads its save section
// while it is being created (Awake):
//
//   managers.AddComponent<SoundManager>(MakeSoundInfos(records, scene.GetBackend()));
//   if (SoundManager::Exists()) SoundManager::Instance()->Play("number-placed");
class SoundManager : public SingletonComponent<SoundManager>, public ISaveable {
public:
    struct PlayingSound {
        SoundInfo soundInfo;
        engine::Ref<engine::AudioPlayer> player;
    };

    explicit SoundManager(std::vector<SoundInfo> soundInfos = {});

    // One-shot, at once.
    void Play(std::string_view id) { Play(id, false, 0.0f); }
    // Nothing (silently) when the sound's type is switched off; an unknown id is logged.
    void Play(std::string_view id, bool loop, float playDelay);
    // Every playback of the id / of the type, one-shot and looping.
    void Stop(std::string_view id);
    void Stop(SoundType type);
    // Stores the setting; switching on starts that type's start-up sounds (looping, from
    // the beginning), switching off stops every sound of the type. Nothing when unchanged.
    void SetSoundTypeOnOff(SoundType type, bool isOn);

    bool IsMusicOn() const { return isMusicOn; }
    bool IsSoundEffectsOn() const { return isSoundEffectsOn; }

    const std::vector<SoundInfo>& SoundInfos() const { return soundInfos; }
    const std::vector<PlayingSound>& PlayingSounds() const { return playingSounds; }
    const std::vector<PlayingSound>& LoopingSounds() const { return loopingSounds; }

    // ISaveable: "sound_manager" -> {"is_music_on": b, "is_sound_effects_on": b}
    std::string SaveId() const override { return "sound_manager"; }
    core::SaveMap Save() override;
    // False when the save file has no section (the settings are then left as they are).
    bool LoadSave();

protected:
    void Awake() override;
    void Start() override;
    void Update(float deltaSeconds) override;

private:
    const SoundInfo* GetSoundInfo(std::string_view id) const;
    engine::AudioPlayer* CreateSoundPlayer(std::string_view id);
    void PlayAtStart(SoundType type);
    bool IsTypeOn(SoundType type) const { return type == SoundType::Music ? isMusicOn : isSoundEffectsOn; }
    void CleanUpFinished();
    template <typename Match>
    static void StopAllSounds(Match matches, std::vector<PlayingSound>& sounds);

    // The sound's clip: given with it, made before, or made now. None while a loop's clip is
    // still being made a part per frame (`inBackground`: it starts when ready).
    std::shared_ptr<const engine::AudioClip> ClipFor(const SoundInfo& info, bool inBackground);
    std::shared_ptr<const engine::AudioClip> Keep(const std::string& clip, engine::PcmBuffer pcm);
    void MakeNextPart();
    template <typename Match>
    void DropWaitingLoops(Match matches);

    std::vector<SoundInfo> soundInfos;
    std::map<std::string, std::shared_ptr<const engine::AudioClip>, std::less<>> madeClips;
    struct ClipInMaking {
        std::string clip;
        ClipRecipe recipe;
    };
    // The music is made a tone per frame, so that the first frames do not wait for it.
    std::vector<ClipInMaking> making;
    // Ids of loops asked for while their clip was being made.
    std::vector<std::string> loopsWaiting;
    bool firstFrameDone = false;
    std::vector<PlayingSound> playingSounds;
    std::vector<PlayingSound> loopingSounds;
    bool isMusicOn = true;
    bool isSoundEffectsOn = true;
};

}  // namespace services
