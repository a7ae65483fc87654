#pragma once

#include <vector>

namespace engine {

// Sound as samples in memory, for making clips without any asset file: floats -1..1,
// interleaved when there is more than one channel.
struct PcmBuffer {
    int sampleRate = 44100;
    int channels = 1;
    std::vector<float> samples;

    double LengthSeconds() const
    {
        return sampleRate > 0 && channels > 0 ? static_cast<double>(samples.size()) / channels / sampleRate : 0.0;
    }
};

}  // namespace engine
