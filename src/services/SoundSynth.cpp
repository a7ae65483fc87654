/*
 * Sounds are built by summing into one buffer: Silence allocates it, AddTone, AddGlide and
 * AddFilteredNoise mix on top of what is there, and Normalise and FadeEnds finish the result. The
 * three generators work alike, stepping an EnvelopeWalker once per sample and multiplying its gain
 * into an oscillator or noise value. Nothing is clamped while mixing, so overlapping sounds can
 * exceed 1 until Normalise scales them. Samples that fall outside the buffer are dropped, unless
 * AddTone is told to wrap.
 */
#include "services/SoundSynth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
#include <vector>

namespace services {

namespace SoundSynth {
namespace {

// One period of a sine, read with linear interpolation: far cheaper than std::sin for the
// millions of samples the music loop needs, and well below audible error.
constexpr std::size_t TableSize = 4096;

// Built on the first call and shared afterwards. The extra last entry closes the period, so
// interpolating from index 4095 can read index 4096.
const std::array<float, TableSize + 1>& SineTable()
{
    static const std::array<float, TableSize + 1> table = [] {
        std::array<float, TableSize + 1> values{};
        for (std::size_t i = 0; i <= TableSize; ++i) {
            values[i] = static_cast<float>(std::sin(2.0 * std::numbers::pi * static_cast<double>(i) / TableSize));
        }
        return values;
    }();
    return table;
}

// sin(2π·phase) for phase in cycles (any value).
float Sine(double phase)
{
    // Subtracting the floor also handles negative phases: -0.25 becomes 0.75, which is position
    // 3072 in the table, where the sine is -1.
    const double cycles = phase - std::floor(phase);
    const double position = cycles * TableSize;
    const auto index = static_cast<std::size_t>(position);
    const float fraction = static_cast<float>(position - static_cast<double>(index));
    const auto& table = SineTable();
    return table[index] + (table[index + 1] - table[index]) * fraction;
}

// Walks an envelope one sample at a time; the decay is a running product instead of an
// exp() per sample.
class EnvelopeWalker {
public:
    // The divisions are done once here. A zero attack gets rate 0, which goes unused because t <
    // attack is then false from the start. A zero release gets a huge rate, so the gain falls to 0
    // within a nanosecond past `length`. Multiplying by decayFactor once per sample gives
    // exp(-decay) after one second.
    EnvelopeWalker(const Envelope& envelope, double rate)
        : level(envelope.level),
          attack(envelope.attack),
          length(envelope.length),
          step(1.0 / rate),
          attackRate(envelope.attack > 0.0 ? 1.0 / envelope.attack : 0.0),
          releaseRate(envelope.release > 0.0 ? 1.0 / envelope.release : 1e9),
          decayFactor(std::exp(-envelope.decay / rate))
    {
    }

    // Returns the gain for the current sample and moves on by one, so it must be called exactly
    // once per sample, including samples that are not written.
    float Next()
    {
        double value = 1.0;
        if (t < attack) {
            value = t * attackRate;
        } else {
            // Decay begins once the attack is over; during the attack the product stays at 1, so
            // the rise reaches the full level.
            decayGain *= decayFactor;
        }
        value *= decayGain;
        // `length` is counted from the start of the tone, attack included. The release scales the
        // already decayed gain, so there is no jump: with length 1.0 and release 0.05, half of it
        // is left at t = 1.025.
        if (t > length) {
            value *= std::max(0.0, 1.0 - (t - length) * releaseRate);
        }
        t += step;
        return static_cast<float>(value) * level;
    }

private:
    float level;
    double attack;
    double length;
    double step;
    double attackRate;
    double releaseRate;
    double decayFactor;
    double decayGain = 1.0;
    double t = 0.0;
};

float TimbreAt(const Timbre& timbre, double phase)
{
    float sum = 0.0f;
    for (const auto& partial : timbre.partials) {
        if (partial[1] != 0.0f) {
            sum += partial[1] * Sine(phase * partial[0]);
        }
    }
    return sum;
}

std::size_t FrameCount(const engine::PcmBuffer& pcm)
{
    // A buffer without channels counts as empty instead of dividing by zero.
    return pcm.channels > 0 ? pcm.samples.size() / static_cast<std::size_t>(pcm.channels) : 0;
}

// Adds a mono value to every channel of a frame.
void AddAt(engine::PcmBuffer& pcm, std::size_t frame, float value)
{
    for (int c = 0; c < pcm.channels; ++c) {
        pcm.samples[frame * static_cast<std::size_t>(pcm.channels) + static_cast<std::size_t>(c)] += value;
    }
}

}  // namespace

engine::PcmBuffer Silence(double seconds, int sampleRate)
{
    engine::PcmBuffer pcm;
    pcm.sampleRate = sampleRate;
    pcm.channels = 1;
    // Negative durations give an empty buffer, and a fraction of a sample is cut off.
    pcm.samples.assign(static_cast<std::size_t>(std::max(0.0, seconds) * sampleRate), 0.0f);
    return pcm;
}

// A sine oscillator as a rotating unit phasor: one complex multiply per sample instead of a
// sine evaluation. Renormalised now and then so rounding never changes its amplitude.
class Phasor {
public:
    Phasor(double cyclesPerSample, float level)
        : stepRe(std::cos(2.0 * std::numbers::pi * cyclesPerSample)),
          stepIm(std::sin(2.0 * std::numbers::pi * cyclesPerSample)),
          level(level)
    {
    }

    float Next()
    {
        // Read before the rotation, so the first sample is sin(0) = 0 and the oscillator starts
        // without a jump.
        const float value = static_cast<float>(im) * level;
        // The new real part waits in re2 because the next line still needs the old `re`.
        const double re2 = re * stepRe - im * stepIm;
        im = re * stepIm + im * stepRe;
        re = re2;
        if (++sinceNormalised == 4096) {
            const double length = std::sqrt(re * re + im * im);
            re /= length;
            im /= length;
            sinceNormalised = 0;
        }
        return value;
    }

private:
    double re = 1.0;
    double im = 0.0;
    double stepRe;
    double stepIm;
    float level;
    int sinceNormalised = 0;
};

// One period of a harmonic timbre (every partial a whole multiple), read with linear
// interpolation: a lookup per sample whatever the number of partials.
class Wavetable {
public:
    static constexpr std::size_t Size = 2048;

    explicit Wavetable(const Timbre& timbre)
    {
        // Fills Size + 1 entries so that At can interpolate across the end. The last entry equals
        // the first up to rounding only because the partials are whole multiples, which the caller
        // must have checked.
        for (std::size_t i = 0; i <= Size; ++i) {
            const double phase = static_cast<double>(i) / Size;
            float sum = 0.0f;
            for (const auto& [multiple, level] : timbre.partials) {
                if (level != 0.0f) {
                    sum += level * Sine(multiple * phase);
                }
            }
            values[i] = sum;
        }
    }

    // `phase` in cycles, 0 <= phase < 1.
    float At(double phase) const
    {
        const double position = phase * Size;
        const auto index = static_cast<std::size_t>(position);
        const float fraction = static_cast<float>(position - static_cast<double>(index));
        return values[index] + (values[index + 1] - values[index]) * fraction;
    }

private:
    std::array<float, Size + 1> values{};
};

// Decides whether one stored period can stand for the whole timbre. A fractional multiple would
// not close after one period, and a partial at or above half the sample rate would alias: at 44100
// Hz, 12000 Hz times 2 is over the 22050 limit. The table cannot leave out single partials by
// frequency, whereas the phasor path can. Silent partials are ignored.
bool IsHarmonic(const Timbre& timbre, double frequency, double nyquist)
{
    for (const auto& [multiple, level] : timbre.partials) {
        if (level != 0.0f && (multiple != std::floor(multiple) || frequency * multiple >= nyquist)) {
            return false;
        }
    }
    return true;
}

// Phase accumulator in cycles, kept in 0..1.
double Advance(double phase, double step)
{
    // One subtraction is enough as long as `step` is at most 1; larger steps would leave the phase
    // outside the range Wavetable::At accepts.
    phase += step;
    return phase >= 1.0 ? phase - 1.0 : phase;
}

void AddTone(engine::PcmBuffer& pcm, double start, double frequency, const Timbre& timbre, const Envelope& envelope,
             bool wrap)
{
    const std::size_t frames = FrameCount(pcm);
    if (frames == 0) {
        return;
    }
    const double rate = pcm.sampleRate;
    const double nyquist = rate * 0.5;
    const bool detuned = timbre.detuneCents != 0.0f;
    // 1200 cents make an octave, a factor of 2; 5 cents give about 1.0029.
    const double detune = std::pow(2.0, timbre.detuneCents / 1200.0);
    const bool harmonic = IsHarmonic(timbre, frequency * detune, nyquist);

    // Harmonic timbres (the music) read a wavetable; others (bells) run one phasor per
    // partial.
    std::optional<Wavetable> table;
    std::vector<Phasor> oscillators;
    if (harmonic) {
        table.emplace(timbre);
    } else {
        for (const auto& [multiple, level] : timbre.partials) {
            const double hz = frequency * multiple;
            if (level == 0.0f || hz >= nyquist) {
                continue;
            }
            // With detuning, each of the two copies gets half the level, matching the average
            // taken on the wavetable path.
            oscillators.emplace_back(hz / rate, detuned ? level * 0.5f : level);
            if (detuned) {
                oscillators.emplace_back(hz * detune / rate, level * 0.5f);
            }
        }
    }
    const double step = frequency / rate;
    const double detunedStep = step * detune;
    double phase = 0.0;
    double detunedPhase = 0.0;

    const auto total = static_cast<std::int64_t>(frames);
    const auto count = static_cast<std::int64_t>((envelope.length + envelope.release) * rate);
    std::int64_t frame = std::llround(start * rate);
    if (wrap) {
        // The second modulo brings negative starts into range, as % keeps the sign: with 100
        // frames, -30 becomes 70 and 250 becomes 50.
        frame = ((frame % total) + total) % total;
    }
    EnvelopeWalker walker(envelope, rate);
    for (std::int64_t i = 0; i < count; ++i, ++frame) {
        // Can happen repeatedly, so a tone longer than the buffer is layered over itself.
        if (wrap && frame == total) {
            frame = 0;
        }
        const float gain = walker.Next();
        float value = 0.0f;
        if (table) {
            value = table->At(phase);
            phase = Advance(phase, step);
            if (detuned) {
                value = 0.5f * (value + table->At(detunedPhase));
                detunedPhase = Advance(detunedPhase, detunedStep);
            }
        } else {
            for (Phasor& oscillator : oscillators) {
                value += oscillator.Next();
            }
        }
        // Tested after the envelope and oscillators have advanced, so a tone that starts before
        // the buffer enters it at the right phase and gain.
        if (frame >= 0 && frame < total) {
            AddAt(pcm, static_cast<std::size_t>(frame), value * gain);
        }
    }
}

void AddGlide(engine::PcmBuffer& pcm, double start, double fromHz, double toHz, const Timbre& timbre,
              const Envelope& envelope)
{
    const std::size_t frames = FrameCount(pcm);
    const double rate = pcm.sampleRate;
    const auto first = static_cast<std::int64_t>(std::llround(start * rate));
    const auto count = static_cast<std::int64_t>((envelope.length + envelope.release) * rate);
    const double span = envelope.length + envelope.release;
    EnvelopeWalker walker(envelope, rate);
    double phase = 0.0;
    for (std::int64_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate;
        // Equal times give equal pitch intervals: from 200 to 800 Hz the halfway point is 400, not
        // 500. Both frequencies must be above zero for the ratio to work. A zero span causes no
        // division, as `count` is then 0.
        const double frequency = fromHz * std::pow(toHz / fromHz, std::min(t / span, 1.0));
        // Summing the frequency step by step keeps the wave continuous while the pitch moves. The
        // phase is left unwrapped because partials with fractional multiples would jump at a wrap.
        phase += frequency / rate;
        const float gain = walker.Next();
        const std::int64_t frame = first + i;
        if (frame >= 0 && frame < static_cast<std::int64_t>(frames)) {
            AddAt(pcm, static_cast<std::size_t>(frame), TimbreAt(timbre, phase) * gain);
        }
    }
}

void AddFilteredNoise(engine::PcmBuffer& pcm, double start, double fromHz, double toHz, const Envelope& envelope,
                      unsigned seed)
{
    const std::size_t frames = FrameCount(pcm);
    const double rate = pcm.sampleRate;
    const auto first = static_cast<std::int64_t>(std::llround(start * rate));
    const auto count = static_cast<std::int64_t>((envelope.length + envelope.release) * rate);
    const double span = envelope.length + envelope.release;
    // The same seed gives the same noise. Adding 1 keeps seed 0 from producing state 0, which
    // xorshift could not leave.
    std::uint32_t state = seed * 2654435761u + 1u;
    double filtered = 0.0;
    EnvelopeWalker walker(envelope, rate);
    for (std::int64_t i = 0; i < count; ++i) {
        // xorshift32: cheap, deterministic white noise in -1..1.
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        const double white = static_cast<double>(state) / 2147483648.0 - 1.0;
        const double t = static_cast<double>(i) / rate;
        const double cutoff = fromHz * std::pow(toHz / fromHz, std::min(t / span, 1.0));
        // The share of the gap to the new noise value closed in one sample, recomputed because the
        // cut-off glides. At 44100 Hz, a cut-off of 1000 Hz gives about 0.13; a lower one gives
        // less and a duller sound.
        const double alpha = 1.0 - std::exp(-2.0 * std::numbers::pi * cutoff / rate);
        filtered += alpha * (white - filtered);
        const float gain = walker.Next();
        const std::int64_t frame = first + i;
        if (frame >= 0 && frame < static_cast<std::int64_t>(frames)) {
            AddAt(pcm, static_cast<std::size_t>(frame), static_cast<float>(filtered) * gain);
        }
    }
}

void Normalise(engine::PcmBuffer& pcm, float peak)
{
    float loudest = 0.0f;
    for (float sample : pcm.samples) {
        loudest = std::max(loudest, std::abs(sample));
    }
    // Silence has no peak to scale from, and dividing by it would fill the buffer with NaN or
    // infinity.
    if (loudest <= 0.0f) {
        return;
    }
    // Works in both directions: a loudest sample of 0.25 and a peak of 0.8 multiply everything by
    // 3.2.
    const float scale = peak / loudest;
    for (float& sample : pcm.samples) {
        sample *= scale;
    }
}

void FadeEnds(engine::PcmBuffer& pcm, double seconds)
{
    const std::size_t frames = FrameCount(pcm);
    // Capped at half the buffer so the two fades do not overlap: 0.004 s at 44100 Hz is 176
    // frames, but a 100-frame buffer gets 50. If this is 0, the loop does not run and nothing is
    // divided by it.
    const auto fade = std::min(frames / 2, static_cast<std::size_t>(seconds * pcm.sampleRate));
    for (std::size_t i = 0; i < fade; ++i) {
        const float gain = static_cast<float>(i) / static_cast<float>(fade);
        for (int c = 0; c < pcm.channels; ++c) {
            // Frame i and its mirror from the end share one gain, starting at 0, so the first and
            // last frames become silent.
            pcm.samples[i * static_cast<std::size_t>(pcm.channels) + static_cast<std::size_t>(c)] *= gain;
            pcm.samples[(frames - 1 - i) * static_cast<std::size_t>(pcm.channels) + static_cast<std::size_t>(c)] *=
                gain;
        }
    }
}

double NoteHz(int midiNote)
{
    // Twelve semitones double the frequency: note 81 gives 880 Hz and note 57 gives 220 Hz.
    return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0);
}

}  // namespace SoundSynth

}  // namespace services
