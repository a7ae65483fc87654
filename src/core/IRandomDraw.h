#pragma once

namespace core {

// The uniform integer draw: what SeededRandom gives, and what a test may script instead
// (the puzzle groups take one injected).
class IRandomDraw {
public:
    virtual ~IRandomDraw() = default;
    // A uniform integer with min <= value < max; min, without drawing, when the range is empty.
    virtual int Draw(int min, int max) = 0;
};

}  // namespace core
