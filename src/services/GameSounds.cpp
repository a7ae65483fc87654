/*
 * Each sound effect is synthesised from code: a silent buffer of fixed length is made, tones are
 * mixed into it, and Finish sets the level and fades the ends. The music loop instead becomes a
 * list of parts that a ClipRecipe runs one by one. Make looks a clip up by name and renders it
 * whole, and Recipe wraps that result, except for the loop, which it leaves unrendered.
 */
#include "services/GameSounds.h"

#include <utility>
#include <vector>

#include "services/SoundSynth.h"

namespace services {

namespace GameSounds {
namespace {

using SoundSynth::AddTone;
using SoundSynth::Envelope;
using SoundSynth::NoteHz;
using SoundSynth::Timbre;

// Each pair is a multiple of the note's frequency and its level, so {4.0, 0.22} adds a quieter
// tone two octaves up. Only the first four pairs are kept; further ones are ignored.
Timbre MakeTimbre(std::initializer_list<std::pair<float, float>> partials, float detuneCents = 0.0f)
{
    Timbre timbre;
    std::size_t i = 0;
    for (const auto& [multiple, level] : partials) {
        if (i < 4) {
            timbre.partials[i][0] = multiple;
            timbre.partials[i][1] = level;
            ++i;
        }
    }
    timbre.detuneCents = detuneCents;
    return timbre;
}

// Fading comes after normalising, so it can only lower samples and the chosen peak is not
// exceeded.
engine::PcmBuffer Finish(engine::PcmBuffer pcm, float peak, double fadeSeconds = 0.004)
{
    SoundSynth::Normalise(pcm, peak);
    SoundSynth::FadeEnds(pcm, fadeSeconds);
    return pcm;
}

// Music is soft and low; half the rate is plenty and halves the start-up work.
constexpr int MusicRate = SoundSynth::SampleRate / 2;
// At one beat a second, beat numbers and seconds are the same figure.
constexpr double BeatSeconds = 1.0;
constexpr double BarSeconds = 4.0 * BeatSeconds;

// Notes are MIDI numbers, 60 being middle C. Each chord lasts one bar.
struct Chord {
    int bass;
    int pad[4];
};

// Cmaj7 - Am7 - Fmaj7 - G6: slow and open, the G6 leads back to C.
constexpr Chord Progression[] = {
    {48, {60, 64, 67, 71}},
    {45, {57, 60, 64, 67}},
    {41, {53, 57, 60, 64}},
    {43, {55, 59, 62, 64}},
};

struct MelodyNote {
    // Counted from the start of the loop, not of the bar: 10.5 falls in the third bar, which spans
    // beats 8 to 12.
    double beat;
    int note;
};

// C major pentatonic over the chords; ends on D so the loop's first E resolves it.
constexpr MelodyNote Melody[] = {
    {0.0, 76}, {1.0, 79}, {2.5, 81},  {3.0, 79},  {4.0, 76},  {5.5, 72},  {6.0, 74},  {7.0, 76},
    {8.0, 81}, {9.0, 79}, {10.5, 76}, {11.0, 74}, {12.0, 79}, {13.5, 74}, {14.0, 76}, {15.0, 74},
};

}  // namespace

std::optional<ClipRecipe> Recipe(std::string_view clipName)
{
    // This test has to come before Make, which knows the name too but would render the whole loop
    // in one go.
    if (clipName == "calm-loop")
        return CalmLoopRecipe();
    std::optional<engine::PcmBuffer> whole = Make(clipName);
    if (!whole)
        return std::nullopt;
    // Without parts the recipe is done from the start, and Take returns the samples unchanged.
    return ClipRecipe(std::move(*whole), {}, {});
}

std::optional<engine::PcmBuffer> Make(std::string_view clipName)
{
    if (clipName == "placed")
        return Placed();
    if (clipName == "incorrect")
        return Incorrect();
    if (clipName == "erased")
        return Erased();
    if (clipName == "hint")
        return Hint();
    if (clipName == "complete")
        return Complete();
    if (clipName == "click")
        return Click();
    if (clipName == "calm-loop")
        return CalmLoop();
    // An unknown name gives nothing, and Recipe passes that on.
    return std::nullopt;
}

engine::PcmBuffer Placed()
{
    engine::PcmBuffer pcm = SoundSynth::Silence(0.2);
    const Timbre marimba = MakeTimbre({{1.0f, 1.0f}, {4.0f, 0.22f}, {10.0f, 0.04f}});
    AddTone(pcm, 0.0, NoteHz(79), marimba, {0.002, 26.0, 0.15, 0.04, 1.0f});
    return Finish(std::move(pcm), 0.55f);
}

engine::PcmBuffer Incorrect()
{
    engine::PcmBuffer pcm = SoundSynth::Silence(0.42);
    const Timbre soft = MakeTimbre({{1.0f, 1.0f}, {2.0f, 0.3f}, {3.0f, 0.12f}});
    AddTone(pcm, 0.0, NoteHz(68), soft, {0.006, 9.0, 0.16, 0.05, 1.0f});
    // The second note enters at 0.11 s, five semitones below the first, making a falling pair.
    AddTone(pcm, 0.11, NoteHz(63), soft, {0.006, 7.0, 0.22, 0.08, 1.0f});
    return Finish(std::move(pcm), 0.5f);
}

engine::PcmBuffer Erased()
{
    engine::PcmBuffer pcm = SoundSynth::Silence(0.22);
    SoundSynth::AddFilteredNoise(pcm, 0.0, 3200.0, 450.0, {0.025, 6.0, 0.14, 0.06, 1.0f}, 7);
    // Mixed into the same buffer from time zero, so the glide sounds together with the noise.
    SoundSynth::AddGlide(pcm, 0.0, 620.0, 330.0, MakeTimbre({{1.0f, 1.0f}}), {0.01, 12.0, 0.14, 0.05, 0.18f});
    return Finish(std::move(pcm), 0.38f);
}

engine::PcmBuffer Hint()
{
    engine::PcmBuffer pcm = SoundSynth::Silence(0.72);
    const Timbre bell = MakeTimbre({{1.0f, 1.0f}, {2.76f, 0.28f}, {5.4f, 0.06f}});
    const int notes[] = {84, 88, 91, 96};
    for (std::size_t i = 0; i < std::size(notes); ++i) {
        // Starts are 0.065 s apart, so the four notes of a rising C major chord enter at 0, 0.065,
        // 0.13 and 0.195 s.
        AddTone(pcm, 0.065 * static_cast<double>(i), NoteHz(notes[i]), bell, {0.003, 8.0, 0.4, 0.12, 1.0f});
    }
    return Finish(std::move(pcm), 0.48f);
}

engine::PcmBuffer Complete()
{
    engine::PcmBuffer pcm = SoundSynth::Silence(2.0);
    const Timbre warm = MakeTimbre({{1.0f, 1.0f}, {2.0f, 0.32f}, {3.0f, 0.12f}, {4.0f, 0.05f}});
    const int rising[] = {72, 76, 79};
    for (std::size_t i = 0; i < std::size(rising); ++i) {
        AddTone(pcm, 0.11 * static_cast<double>(i), NoteHz(rising[i]), warm, {0.004, 6.0, 0.2, 0.08, 0.8f});
    }
    // The three rising notes start at 0, 0.11 and 0.22 s; at 0.34 s they return together with the
    // upper C as a full chord.
    for (int note : {72, 76, 79, 84}) {
        AddTone(pcm, 0.34, NoteHz(note), warm, {0.006, 2.2, 1.2, 0.42, 0.7f});
    }
    return Finish(std::move(pcm), 0.6f);
}

engine::PcmBuffer Click()
{
    engine::PcmBuffer pcm = SoundSynth::Silence(0.045);
    // The 0.5 partial lies an octave below the tone, at 1050 Hz.
    AddTone(pcm, 0.0, 2100.0, MakeTimbre({{1.0f, 1.0f}, {0.5f, 0.5f}}), {0.0008, 110.0, 0.03, 0.01, 1.0f});
    // A shorter fade: the whole tick lasts a few milliseconds.
    return Finish(std::move(pcm), 0.32f, 0.0008);
}

ClipRecipe CalmLoopRecipe()
{
    // Four chords of 4 s give 16 s. The melody's last note starts at 15 s, so a change to the
    // progression's length needs the melody to be adjusted with it.
    const double length = BarSeconds * static_cast<double>(std::size(Progression));
    const Timbre pad = MakeTimbre({{1.0f, 1.0f}, {2.0f, 0.16f}, {3.0f, 0.04f}}, 5.0f);
    const Timbre bass = MakeTimbre({{1.0f, 1.0f}, {2.0f, 0.22f}});
    const Timbre bell = MakeTimbre({{1.0f, 1.0f}, {2.0f, 0.18f}, {3.0f, 0.05f}});
    std::vector<ClipRecipe::Part> tones;
    for (std::size_t bar = 0; bar < std::size(Progression); ++bar) {
        const double start = BarSeconds * static_cast<double>(bar);
        const Chord& chord = Progression[bar];
        for (int note : chord.pad) {
            // Captured by copy, since the parts run after this function has returned and its
            // locals are gone. The chord and melody references are copied as values too.
            tones.emplace_back([=](engine::PcmBuffer& pcm) {
                AddTone(pcm, start, NoteHz(note), pad, {1.6, 0.0, BarSeconds, 2.2, 0.11f}, true);
            });
        }
        tones.emplace_back([=](engine::PcmBuffer& pcm) {
            AddTone(pcm, start, NoteHz(chord.bass), bass, {0.08, 0.35, BarSeconds - 0.2, 0.9, 0.2f}, true);
        });
    }
    // With five parts a bar for four bars, these sixteen notes bring the recipe to 36 steps.
    for (const MelodyNote& note : Melody) {
        tones.emplace_back([=](engine::PcmBuffer& pcm) {
            AddTone(pcm, note.beat * BeatSeconds, NoteHz(note.note), bell, {0.01, 1.5, 1.8, 0.7, 0.085f}, true);
        });
    }
    // No end fades: the loop point must join sample to sample.
    return ClipRecipe(SoundSynth::Silence(length, MusicRate), std::move(tones),
                      [](engine::PcmBuffer& pcm) { SoundSynth::Normalise(pcm, 0.5f); });
}

engine::PcmBuffer CalmLoop()
{
    // Take runs every step at once, so this call does the loop's full work before it returns.
    return CalmLoopRecipe().Take();
}

}  // namespace GameSounds

}  // namespace services
