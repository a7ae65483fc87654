/*
 * Checks when a player counts as playing and what it asks of the backend. AudioWorld sets up a
 * scene with one player and a half-second clip; Step moves the scene's time on, and the backend
 * records each play it is asked for, so the tests need neither sound nor real waiting.
 */
#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "engine/AudioPlayer.h"

using namespace engine;

using enginetest::World;

namespace {

// At 1000 samples per second one sample is a millisecond, so 0.5 s gives 500 samples.
PcmBuffer Tone(double seconds)
{
    PcmBuffer pcm;
    pcm.sampleRate = 1000;
    pcm.samples.assign(static_cast<std::size_t>(seconds * 1000), 0.25f);
    return pcm;
}

struct AudioWorld : World {
    AudioWorld()
    {
        clip = backend.CreateClip(Tone(0.5), "placed");
        object = scene.CreateObject("sound_placed");
        player = object->AddComponent<AudioPlayer>();
        player->SetClip(clip);
    }
    std::shared_ptr<AudioClip> clip;
    SceneObject* object = nullptr;
    AudioPlayer* player = nullptr;
};

}  // namespace

TEST(AudioPlayer, PlaysUntilTheClipEnds)
{
    AudioWorld world;
    world.player->SetVolume(0.6f);
    world.player->SetTime(0.1);
    world.player->Play();
    EXPECT_TRUE(world.player->IsPlaying());
    ASSERT_EQ(world.backend.Plays().size(), 1u);
    EXPECT_EQ(world.backend.Plays()[0].clipName, "placed");
    EXPECT_FLOAT_EQ(world.backend.Plays()[0].volume, 0.6f);
    EXPECT_DOUBLE_EQ(world.backend.Plays()[0].startSeconds, 0.1);
    world.Step(0.3f);
    EXPECT_TRUE(world.player->IsPlaying());
    // The position goes from 0.1 to 0.4 in the first step and to 0.55 here, past the end at 0.5.
    world.Step(0.15f);
    EXPECT_FALSE(world.player->IsPlaying()) << "0.4 s of a 0.5 s clip started at 0.1";
}

TEST(AudioPlayer, ALoopPlaysUntilStopped)
{
    AudioWorld world;
    world.player->SetLoop(true);
    world.player->Play();
    // Ten times the clip's length, so only the loop can keep it playing.
    world.Step(5.0f);
    EXPECT_TRUE(world.player->IsPlaying());
    world.player->Stop();
    EXPECT_FALSE(world.player->IsPlaying());
}

TEST(AudioPlayer, ADelayedStartCountsAsPlayingAndStartsAfterTheDelay)
{
    AudioWorld world;
    world.player->PlayDelayed(0.25f);
    EXPECT_TRUE(world.player->IsPlaying());
    EXPECT_TRUE(world.scene.WantsFrames()) << "the delay needs frames to run out";
    // 0.2 s is short of the 0.25 s delay; the next step brings the total to 0.3 s and triggers the
    // play.
    world.Step(0.2f);
    EXPECT_TRUE(world.backend.Plays().empty());
    world.Step(0.1f);
    ASSERT_EQ(world.backend.Plays().size(), 1u);
    EXPECT_TRUE(world.player->IsPlaying());

    world.player->PlayDelayed(1.0f);
    // Stop has to cancel the pending start too, not just a sound already running.
    world.player->Stop();
    world.Step(2.0f);
    EXPECT_EQ(world.backend.Plays().size(), 1u) << "a stopped delay never starts";
}

TEST(AudioPlayer, DestroyingTheObjectStopsTheSound)
{
    AudioWorld world;
    world.player->SetLoop(true);
    world.player->Play();
    EXPECT_EQ(world.backend.ActiveVoices(), 1u);
    Destroy(world.object);
    // The check comes after a frame, which gives the destruction time to take effect. A loop never
    // ends by itself, so the voice can only have gone with its object.
    world.Step();
    EXPECT_EQ(world.backend.ActiveVoices(), 0u);
}
