#pragma once

// The uniform integer draw the puzzle groups choose with. Injected so that tests can fix
// the sequence.
class IRandomDraw {
public:
    virtual ~IRandomDraw() = default;
    // A uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    virtual int Range(int minInclusive, int maxExclusive) = 0;
};
