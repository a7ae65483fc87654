#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "engine/PcmBuffer.h"

namespace services {

// A sound made one part at a time: Step() adds the next part (a tone) until Done(), then
// Take() gives the finished samples. A long clip (the music loop) can so be spread over
// frames instead of holding one back; run through at once it gives the same samples.
class ClipRecipe {
public:
    using Part = std::function<void(engine::PcmBuffer&)>;

    ClipRecipe(engine::PcmBuffer start, std::vector<Part> parts, Part finish)
        : pcm(std::move(start)), parts(std::move(parts)), finish(std::move(finish))
    {
    }

    bool Done() const { return next == parts.size(); }
    std::size_t PartsLeft() const { return parts.size() - next; }
    void Step()
    {
        if (!Done())
            parts[next++](pcm);
    }
    // Runs what is left, then the finishing touch (normalising, fades).
    engine::PcmBuffer Take()
    {
        while (!Done()) Step();
        if (finish)
            finish(pcm);
        return std::move(pcm);
    }

private:
    engine::PcmBuffer pcm;
    std::vector<Part> parts;
    Part finish;
    std::size_t next = 0;
};

}  // namespace services
