/*
 * Examines the generated sounds as raw samples and the shipped sound records as data, without
 * playing anything. The effects are measured for length, loudness, quiet ends and likeness to each
 * other; the music is measured across its loop point, and built in parts to compare with the clip
 * built at once. The record tests tie the two together: each id the game requires must name a clip
 * that has a recipe, and bad records must be refused with a message that says where the problem
 * is.
 */
#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/NullBackend.h"
#include "services/GameSounds.h"
#include "services/SoundIds.h"
#include "services/SoundRecords.h"

using namespace core;
using namespace services;

namespace {

// The largest distance from zero in either direction; an empty buffer gives 0.
float Peak(const engine::PcmBuffer& pcm)
{
    float peak = 0.0f;
    for (float s : pcm.samples) {
        peak = std::max(peak, std::abs(s));
    }
    return peak;
}

// The biggest jump between neighbouring samples, which is what is heard as a click. Fewer than two
// samples give 0.
float LargestStep(const std::vector<float>& samples)
{
    float largest = 0.0f;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
    }
    return largest;
}

// Normalised correlation of two sounds laid over each other: near 0 for unrelated sounds.
double Similarity(const engine::PcmBuffer& a, const engine::PcmBuffer& b)
{
    // The longer sound is cut to the length of the shorter one, so its tail plays no part.
    const std::size_t n = std::min(a.samples.size(), b.samples.size());
    double ab = 0, aa = 0, bb = 0;
    for (std::size_t i = 0; i < n; ++i) {
        ab += a.samples[i] * b.samples[i];
        aa += a.samples[i] * a.samples[i];
        bb += b.samples[i] * b.samples[i];
    }
    // Dividing by both energies takes loudness out: a sound against a quieter copy of itself still
    // gives 1, and against its inverted copy -1, which is why the caller takes the absolute value.
    return ab / std::sqrt(aa * bb);
}

TEST(GameSounds, EffectsAreShortAudibleClickFreeAndDistinct)
{
    const char* effects[] = {"placed", "incorrect", "erased", "hint", "complete", "click"};
    std::vector<engine::PcmBuffer> made;
    for (const char* name : effects) {
        SCOPED_TRACE(name);
        std::optional<engine::PcmBuffer> pcm = GameSounds::Make(name);
        ASSERT_TRUE(pcm);
        EXPECT_EQ(pcm->channels, 1);
        EXPECT_GT(pcm->LengthSeconds(), 0.02);
        EXPECT_LT(pcm->LengthSeconds(), 2.5);
        EXPECT_GT(Peak(*pcm), 0.25f);
        EXPECT_LE(Peak(*pcm), 0.7f) << "headroom for several at once";
        // A clip that began or ended away from zero would jump there from silence and click.
        EXPECT_LT(std::abs(pcm->samples.front()), 1e-3f);
        EXPECT_LT(std::abs(pcm->samples.back()), 1e-3f);
        // Moves the samples out, so this has to come after the checks that read them.
        made.push_back(std::move(*pcm));
    }
    // Starting j after i compares each pair once and no sound with itself: six effects make 15
    // pairs.
    for (std::size_t i = 0; i < made.size(); ++i) {
        for (std::size_t j = i + 1; j < made.size(); ++j) {
            EXPECT_LT(std::abs(Similarity(made[i], made[j])), 0.5) << effects[i] << " vs " << effects[j];
        }
    }
    EXPECT_FALSE(GameSounds::Make("fanfare"));
}

TEST(GameSounds, MusicLoopsWithoutASeam)
{
    const engine::PcmBuffer music = GameSounds::CalmLoop();
    EXPECT_NEAR(music.LengthSeconds(), 16.0, 0.01);
    EXPECT_LE(Peak(music), 0.5f + 1e-6f) << "calm: well below full scale";
    // Across the loop point the wave moves no more than it does anywhere inside the clip.
    const std::vector<float> joint = {music.samples.back(), music.samples.front()};
    // The last sample followed by the first is the step heard when the clip repeats. With a
    // largest inner step of 0.02, the join may move by up to 0.021.
    EXPECT_LE(LargestStep(joint), LargestStep(music.samples) * 1.05f);
    // And it is no louder there than its middle: no silence gap or swell at the join.
    auto rms = [&](std::size_t from, std::size_t count) {
        double sum = 0;
        for (std::size_t i = 0; i < count; ++i) {
            // The index wraps, so a window that starts a quarter of a second before the end runs
            // on into the beginning, as the loop does.
            const float s = music.samples[(from + i) % music.samples.size()];
            sum += s * s;
        }
        return std::sqrt(sum / count);
    };
    const std::size_t quarterSecond = static_cast<std::size_t>(music.sampleRate / 4);
    const double atJoin = rms(music.samples.size() - quarterSecond, 2 * quarterSecond);
    // The same half second of sound, but centred on the middle of the clip.
    const double inside = rms(music.samples.size() / 2 - quarterSecond, 2 * quarterSecond);
    // The bounds are wide because the music's loudness varies by itself: with 0.1 inside, the join
    // may lie between 0.04 and 0.25.
    EXPECT_GT(atJoin, inside * 0.4);
    EXPECT_LT(atJoin, inside * 2.5);
}

JsonNode SceneFile()
{
    std::ifstream in(std::string(SUDOKU_DATA_DIR) + "/scene.json");
    std::ostringstream text;
    text << in.rdbuf();
    return JsonNode::Parse(text.str());
}

TEST(SoundRecords, ShippedSoundsHoldTheGameIdsAndLoopingMusic)
{
    const Result<std::vector<services::SoundRecord>> loaded = services::LoadSoundRecords(SceneFile()["sounds"]);
    ASSERT_TRUE(loaded) << loaded.Error();
    const std::vector<SoundInfo> infos = services::MakeSoundInfos(loaded.Value());
    // Gives the end iterator for an unknown id, so each result is compared with infos.end() before
    // it is read.
    auto find = [&](std::string_view id) {
        return std::find_if(infos.begin(), infos.end(), [id](const SoundInfo& info) { return info.id == id; });
    };
    for (std::string_view id : SoundIds::Required) {
        const auto info = find(id);
        ASSERT_NE(info, infos.end()) << id;
        EXPECT_EQ(info->type, SoundType::SoundEffect);
        EXPECT_FALSE(info->playAndLoopOnStart);
        // The clip is a name here, and it must be one that GameSounds can make.
        EXPECT_TRUE(services::GameSounds::Recipe(info->clip)) << id;
    }
    ASSERT_NE(find(SoundIds::ButtonClick), infos.end());
    const auto music = find(SoundIds::Music);
    ASSERT_NE(music, infos.end());
    EXPECT_EQ(music->type, SoundType::Music);
    EXPECT_TRUE(music->playAndLoopOnStart);
    EXPECT_LT(music->clipVolume, find(SoundIds::NumberPlaced)->clipVolume) << "music sits under the effects";
}

TEST(SoundRecords, InconsistentRecordsNameTheRecordAndTheProblem)
{
    // Exactly the sounds the game requires, in positions 0 to 4, so a record added behind them is
    // reported as sounds.list[5].
    const std::string required = R"({"id":"number-placed","type":"SoundEffect","clip":"placed"},)"
                                 R"({"id":"number-incorrect","type":"SoundEffect","clip":"incorrect"},)"
                                 R"({"id":"erased","type":"SoundEffect","clip":"erased"},)"
                                 R"({"id":"hint-placed","type":"SoundEffect","clip":"hint"},)"
                                 R"({"id":"puzzle-complete","type":"SoundEffect","clip":"complete"})";
    // The plain list must load, or the cases built from it could fail for a reason other than the
    // one they add.
    ASSERT_TRUE(services::LoadSoundRecords(JsonNode::Parse(R"({"list":[)" + required + "]}")));
    struct Case {
        std::string record;
        std::string error;
    };
    // The lists holding just "x" lack the required sounds as well, yet the expected message names
    // the fault in the record: records are checked before missing ids are reported.
    const Case cases[] = {
        {"[]", "sounds: needs an object"},
        {R"({"list":[)" + required + R"(],"volume":1})", "sounds: unknown key \"volume\""},
        {R"({"list":[{"id":"number-placed","type":"SoundEffect","clip":"placed"}]})",
         "the game's sound \"number-incorrect\" is missing"},
        {R"({"list":[)" + required + R"(,{"id":"erased","type":"SoundEffect","clip":"erased"}]})",
         "sounds.list[5]: the id \"erased\" is used twice"},
        {R"({"list":[{"id":"x","type":"Effect","clip":"placed"}]})", "sounds.list[0] (\"x\").type: needs"},
        {R"({"list":[{"id":"x","type":"Music","clip":"song.ogg"}]})",
         "sounds.list[0] (\"x\").clip: \"song.ogg\" is not a clip the game makes"},
        {R"({"list":[{"id":"x","type":"Music","clip":"calm-loop","volume":1.5}]})",
         "sounds.list[0] (\"x\").volume: needs a number from 0 to 1"},
        {R"({"list":[{"id":"x","type":"Music","clip":"calm-loop","loop":true}]})",
         "sounds.list[0]: unknown key \"loop\""},
        {R"({"list":[{"id":"","type":"Music","clip":"calm-loop"}]})", "sounds.list[0].id: an empty id"},
    };
    for (const Case& c : cases) {
        const auto loaded = services::LoadSoundRecords(JsonNode::Parse(c.record));
        ASSERT_FALSE(loaded) << c.record;
        EXPECT_NE(loaded.Error().find(c.error), std::string::npos) << loaded.Error();
    }
}

}  // namespace

// The music made a tone per frame is the music made at once; short effects are one part.
TEST(GameSounds, TheMusicMadeInPartsIsTheSameClip)
{
    ClipRecipe recipe = GameSounds::CalmLoopRecipe();
    EXPECT_GT(recipe.PartsLeft(), 10u);
    while (!recipe.Done()) recipe.Step();
    // Taken once no parts are left, so the buffer holds the complete clip.
    const engine::PcmBuffer inParts = recipe.Take();
    const engine::PcmBuffer atOnce = GameSounds::CalmLoop();
    EXPECT_EQ(inParts.sampleRate, atOnce.sampleRate);
    // Samples are compared exactly, without a tolerance, so both ways must do the same arithmetic
    // in the same order.
    EXPECT_EQ(inParts.samples, atOnce.samples);
    // An effect has its samples ready as soon as the recipe exists, with no call to Step.
    EXPECT_TRUE(GameSounds::Recipe("click")->Done());
    EXPECT_FALSE(GameSounds::Recipe("no-such-clip"));
}
