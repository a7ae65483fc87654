#include "app/ChimeSound.h"

#include <cmath>
#include <numbers>

namespace app {

namespace {

constexpr int kRate = 44100;
constexpr double kSeconds = 0.6;

// One bell-like note: a sine with a quieter octave, a 5 ms attack and exponential decay.
double Note(double t, double frequency)
{
    if (t < 0.0)
        return 0.0;
    const double attack = std::min(t / 0.005, 1.0);
    const double decay = std::exp(-t * 7.0);
    const double phase = 2.0 * std::numbers::pi * frequency * t;
    return attack * decay * (std::sin(phase) + 0.3 * std::sin(2.0 * phase));
}

}  // namespace

engine::PcmBuffer MakeChimeSound()
{
    engine::PcmBuffer pcm;
    pcm.sampleRate = kRate;
    pcm.channels = 1;
    const auto frames = static_cast<std::size_t>(kSeconds * kRate);
    pcm.samples.resize(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / kRate;
        // E5 then B5, 80 ms apart; a 10 ms fade at the end avoids a click.
        const double fade = std::min((kSeconds - t) / 0.01, 1.0);
        const double value = 0.3 * (Note(t, 659.25) + Note(t - 0.08, 987.77)) * fade;
        pcm.samples[i] = static_cast<float>(value);
    }
    return pcm;
}

}  // namespace app
