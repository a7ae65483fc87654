/*
 * Drives a SoundManager on a fake clock and checks it from two sides: the backend's list of plays
 * shows what was started, and the child objects under the manager show which playbacks still
 * exist. Most scenarios use SoundWorld, which adds a save manager and then the sound manager with
 * five silent clips of known length. Start-up sounds begin with the first step, so tests usually
 * step once before they play anything themselves. Later steps move the clock and let finished
 * playbacks be cleaned up.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/CapturingLogSink.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "services/ButtonSound.h"
#include "services/GameSounds.h"
#include "services/SaveManager.h"
#include "services/SoundManager.h"
#include "services/SoundSynth.h"
#include "support/GameWorld.h"

using namespace core;
using namespace services;

namespace {

using testsupport::GameWorld;

// A quarter of a second has an exact binary value, so two frames add up to exactly 0.5 s and the
// checks at a clip's end don't hang on rounding.
constexpr float Frame = 0.25f;

// Sounds played on the null backend, whose voices play silently for their clip's length on
// the fake clock: "tap" (0.5 s effect), "long" (2 s effect), "music" (2 s, loops at start),
// "rain" (effect that loops at start), "song" (music, not at start).
struct SoundWorld : GameWorld {
    SaveManager* saves = nullptr;
    SoundManager* sounds = nullptr;

    explicit SoundWorld(const std::string& save = {})
    {
        // The save text is written before the managers are added, so they find it when they load.
        // An empty string writes nothing, which makes it a first run.
        if (!save.empty()) {
            WriteSaveText(save);
        }
        saves = AddManager<SaveManager>();
        sounds = AddManagerWith<SoundManager>(Infos());
    }

    std::vector<SoundInfo> Infos()
    {
        auto clip = [&](const char* name, double seconds) {
            return std::shared_ptr<const engine::AudioClip>(Backend().CreateClip(SoundSynth::Silence(seconds), name));
        };
        // The fields are id, finished clip, type, whether it loops from the start, volume, and a
        // clip name. The name stays empty here because the clip is given.
        return {
            {"tap", clip("tap", 0.5), SoundType::SoundEffect, false, 0.8f, {}},
            {"long", clip("long", 2.0), SoundType::SoundEffect, false, 1.0f, {}},
            {"music", clip("music", 2.0), SoundType::Music, true, 0.4f, {}},
            {"rain", clip("rain", 1.0), SoundType::SoundEffect, true, 0.5f, {}},
            {"song", clip("song", 3.0), SoundType::Music, false, 1.0f, {}},
        };
    }

    // Names of the playback objects under the manager, in order.
    std::vector<std::string> PlaybackObjects() const
    {
        std::vector<std::string> names;
        engine::SceneObject& owner = sounds->Owner();
        for (std::size_t i = 0; i < owner.ChildCount(); ++i) {
            names.push_back(owner.Child(i)->Name());
        }
        return names;
    }
    // Everything started so far, including plays that have ended, in order; a looping play is
    // marked with "(loop)".
    std::vector<std::string> PlayedClips() const
    {
        std::vector<std::string> names;
        for (const auto& play : backend().Plays()) {
            names.push_back(play.clipName + (play.loop ? "(loop)" : ""));
        }
        return names;
    }
    // Lets the const helpers above reach the backend, whose inherited accessor isn't const; the
    // result is const again.
    const engine::NullBackend& backend() const { return const_cast<SoundWorld*>(this)->Backend(); }
};

TEST(SoundManager, FirstRunHasBothSettingsOnAndLoopsTheStartUpSounds)
{
    SoundWorld world;
    EXPECT_TRUE(world.sounds->IsMusicOn());
    EXPECT_TRUE(world.sounds->IsSoundEffectsOn());
    world.Step(Frame);
    // The two sounds marked to loop at the start, in the order of the list; the other three wait
    // to be asked for.
    EXPECT_EQ(world.PlayedClips(), (std::vector<std::string>{"music(loop)", "rain(loop)"}));
    EXPECT_FLOAT_EQ(world.backend().Plays()[0].volume, 0.4f);
    EXPECT_EQ(world.PlaybackObjects(), (std::vector<std::string>{"sound_music", "sound_rain"}));
    EXPECT_EQ(world.sounds->LoopingSounds().size(), 2u);

    // Five seconds is more than two full lengths of the music clip, so a loop treated as a
    // one-shot would be gone by now.
    world.RunFor(5.0f, Frame);
    EXPECT_EQ(world.PlaybackObjects().size(), 2u) << "looping sounds are never cleaned up";
    EXPECT_EQ(world.backend().ActiveVoices(), 2u);
}

// Sounds given as clip names: the start-up music is made a tone per frame, so the first frames
// do not wait for it, and starts looping once made (unless switched off meanwhile); an effect
// is made when first played.
TEST(SoundManager, ClipsNamedOnlyAreMadeWhenFirstNeededTheMusicOverFrames)
{
    struct Case {
        const char* name;
        bool musicOffWhileMaking;
    };
    for (const Case c : {Case{"music stays on", false}, Case{"music switched off meanwhile", true}}) {
        SCOPED_TRACE(c.name);
        GameWorld world;
        world.AddManager<SaveManager>();
        // No finished clips here, just names, so the manager has to make each sound itself.
        auto* sounds = world.AddManagerWith<SoundManager>(std::vector<SoundInfo>{
            {"placed", nullptr, SoundType::SoundEffect, false, 1.0f, "placed"},
            {"music", nullptr, SoundType::Music, true, 0.4f, "calm-loop"},
        });
        // Counted on a recipe of the test's own, so the wait below follows the music if it gets
        // more or fewer tones.
        const std::size_t parts = GameSounds::CalmLoopRecipe().PartsLeft();
        world.Step();
        EXPECT_TRUE(world.Backend().Plays().empty()) << "the first frame does not wait for the music";
        EXPECT_TRUE(world.Scene().WantsFrames()) << "frames go on while the music is made";
        sounds->Play("placed");
        ASSERT_EQ(world.Backend().Plays().size(), 1u) << "an effect is made when first played";
        EXPECT_EQ(world.Backend().Plays()[0].clipName, "placed");
        // The making has begun but isn't finished, so the manager must look at the setting again
        // when the clip is ready.
        if (c.musicOffWhileMaking)
            sounds->SetSoundTypeOnOff(SoundType::Music, false);
        // One frame for each part and one to spare; the step above has already been taken as well.
        world.Steps(static_cast<int>(parts) + 1);
        if (c.musicOffWhileMaking) {
            EXPECT_TRUE(sounds->LoopingSounds().empty());
            // No frame runs between this and the check, so the clip must already be there:
            // switching music off held back the playing, not the making.
            sounds->SetSoundTypeOnOff(SoundType::Music, true);
            EXPECT_EQ(sounds->LoopingSounds().size(), 1u) << "made once, started at once when switched on";
        } else {
            ASSERT_EQ(sounds->LoopingSounds().size(), 1u);
        }
        EXPECT_EQ(world.Backend().Plays().back().clipName, "calm-loop");
        EXPECT_TRUE(world.Backend().Plays().back().loop);
    }
}

TEST(SoundManager, OneShotIsRemovedInTheFirstFrameAfterItEnds)
{
    SoundWorld world;
    world.Step(Frame);
    // Played between frames, so the first step after it counts as 0.25 s of the clip and the
    // second as 0.5 s.
    world.sounds->Play("tap");
    EXPECT_EQ(world.sounds->PlayingSounds().size(), 1u);
    world.Step(Frame);
    EXPECT_EQ(world.PlaybackObjects().back(), "sound_tap") << "still playing after 0.25 of 0.5 s";
    world.Step(Frame);
    EXPECT_TRUE(world.sounds->PlayingSounds().empty()) << "0.5 s passed: cleaned up in this frame";
    EXPECT_EQ(world.PlaybackObjects(), (std::vector<std::string>{"sound_music", "sound_rain"}));
}

TEST(SoundManager, DelayedPlayStartsLaterAndCountsAsPlayingMeanwhile)
{
    SoundWorld world;
    world.Step(Frame);
    const std::size_t before = world.backend().Plays().size();
    // Not looping, and half a second late: two frames of 0.25 s.
    world.sounds->Play("tap", false, 0.5f);
    world.Steps(1, Frame);
    EXPECT_EQ(world.backend().Plays().size(), before);
    EXPECT_EQ(world.sounds->PlayingSounds().size(), 1u) << "waiting, not finished";
    world.Steps(1, Frame);
    ASSERT_EQ(world.backend().Plays().size(), before + 1);
    EXPECT_EQ(world.backend().Plays().back().clipName, "tap");
    // The clip starts from its beginning: the delay moves the start in time and doesn't skip into
    // the sound.
    EXPECT_DOUBLE_EQ(world.backend().Plays().back().startSeconds, 0.0);
}

TEST(SoundManager, UnknownIdIsLoggedAndNothingIsMade)
{
    SoundWorld world;
    // Captures from here on, after the world has been built.
    CapturingLogSink log;
    world.Step(Frame);
    world.sounds->Play("tapp");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[SoundManager] There is no Sound Info with the given id: tapp"))
        << log.Text();
    // Just the two start-up loops: the failed request left no playback object behind.
    EXPECT_EQ(world.PlaybackObjects().size(), 2u);
}

TEST(SoundManager, MusicOffInTheSaveStartsNoMusicUntilSwitchedOn)
{
    SoundWorld world(R"({"sound_manager":{"is_music_on":false,"is_sound_effects_on":true}})");
    world.Step(Frame);
    CapturingLogSink log;
    EXPECT_FALSE(world.sounds->IsMusicOn());
    EXPECT_EQ(world.PlayedClips(), (std::vector<std::string>{"rain(loop)"}));
    world.sounds->Play("song");
    EXPECT_EQ(world.PlayedClips().size(), 1u) << "a switched-off type plays nothing";
    EXPECT_EQ(log.Count(), 0u) << "and says nothing";

    world.sounds->SetSoundTypeOnOff(SoundType::Music, true);
    // The start-up music begins on switching on, but "song" doesn't: a request made while its type
    // is off is dropped, not kept for later.
    EXPECT_EQ(world.PlayedClips(), (std::vector<std::string>{"rain(loop)", "music(loop)"}));
    EXPECT_DOUBLE_EQ(world.backend().Plays().back().startSeconds, 0.0);
    world.sounds->SetSoundTypeOnOff(SoundType::Music, true);
    EXPECT_EQ(world.sounds->LoopingSounds().size(), 2u) << "already on: no second copy";
}

TEST(SoundManager, SwitchingATypeOffCutsItsSoundsAtOnce)
{
    SoundWorld world;
    world.Step(Frame);
    // Both clips last longer than the coming frame, so together with music and rain four voices
    // are active.
    world.sounds->Play("long");
    world.sounds->Play("song");
    world.Step(Frame);
    EXPECT_EQ(world.backend().ActiveVoices(), 4u);

    world.sounds->SetSoundTypeOnOff(SoundType::SoundEffect, false);
    // Checked before any step, since the voices must fall silent in the call itself; the playback
    // objects are looked at after the next frame.
    EXPECT_EQ(world.backend().ActiveVoices(), 2u) << "long and rain stopped, music and song play on";
    EXPECT_TRUE(world.sounds->PlayingSounds().size() == 1u && world.sounds->PlayingSounds()[0].soundInfo.id == "song");
    world.Step(Frame);
    EXPECT_EQ(world.PlaybackObjects(), (std::vector<std::string>{"sound_music", "sound_song"}));

    world.sounds->SetSoundTypeOnOff(SoundType::SoundEffect, true);
    // "long" belongs to the same type but was a one-shot, so it isn't started again.
    EXPECT_EQ(world.PlayedClips().back(), "rain(loop)") << "its start-up sound comes back";
}

TEST(SoundManager, StopByIdEndsOneShotAndLoopingPlaybacksOfThatId)
{
    SoundWorld world;
    world.Step(Frame);
    world.sounds->Play("rain");  // a one-shot copy of a looping start-up sound
    world.sounds->Play("long");
    // Has to end two playbacks, the start-up loop and the copy played above; "long" has the same
    // type but another id and must go on.
    world.sounds->Stop("rain");
    world.Step(Frame);
    EXPECT_EQ(world.PlaybackObjects(), (std::vector<std::string>{"sound_music", "sound_long"}));
    // This overload stops by type, without changing the setting. "long" has played 0.5 of its 2 s
    // by the next check, so it is still there.
    world.sounds->Stop(SoundType::Music);
    world.Step(Frame);
    EXPECT_EQ(world.PlaybackObjects(), (std::vector<std::string>{"sound_long"}));
}

TEST(SoundManager, SavesExactlyItsTwoSettings)
{
    testsupport::TempFolder folder;
    {
        SoundWorld world;
        world.sounds->SetSoundTypeOnOff(SoundType::SoundEffect, false);
        // The count guards against a new key slipping into the save unnoticed.
        EXPECT_EQ(SaveMap(world.sounds->Save()).Size(), 2u);
        // Pausing writes the save, so the text can be read without closing the game.
        world.Pause();
        EXPECT_EQ(world.SaveText(), R"({"sound_manager":{"is_music_on":true,"is_sound_effects_on":false}})");
    }
    // A section without a key reads that key as false.
    SoundWorld partial(R"({"sound_manager":{"is_music_on":true}})");
    // A section that exists but lacks a key isn't a first run: with no save at all, both settings
    // start on.
    EXPECT_TRUE(partial.sounds->IsMusicOn());
    EXPECT_FALSE(partial.sounds->IsSoundEffectsOn());
}

TEST(ButtonSound, ClickPlaysTheSoundWhenAManagerExists)
{
    SoundWorld world;
    engine::SceneObject* object = world.Canvas().CreateChild("ok");
    object->Transform().SetFixed({0.5f, 0.5f}, {300.0f, 150.0f});
    object->AddComponent<engine::Image>();
    auto* button = object->AddComponent<engine::Button>();
    object->AddComponent<ButtonSound>("tap");
    // A frame passes before the tap, so the new button is part of a running scene when the pointer
    // arrives.
    world.Step(Frame);
    world.Tap(*object);
    EXPECT_EQ(world.PlayedClips().back(), "tap");

    // Destroying the object that owns the manager removes the manager with it; the step lets that
    // take effect before plays are counted.
    engine::Destroy(&world.sounds->Owner());
    world.Step(Frame);
    const std::size_t plays = world.backend().Plays().size();
    // Clicks the button directly instead of through a tap, so the count depends on ButtonSound's
    // handling of a missing manager alone.
    button->Click();
    EXPECT_EQ(world.backend().Plays().size(), plays) << "no manager: ignored";
}

}  // namespace
