#pragma once

#include <string>

namespace engine {

// A sound ready to play, made by the backend from a PcmBuffer (Backend::CreateClip). Shared
// (std::shared_ptr) between the sound list that holds it and the players playing it.
class AudioClip {
public:
    virtual ~AudioClip() = default;
    virtual double LengthSeconds() const = 0;
    virtual const std::string& Name() const = 0;
};

}  // namespace engine
