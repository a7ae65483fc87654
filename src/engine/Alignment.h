#pragma once

namespace engine {

// Where content sits inside a rectangle: text in its label, cells in a grid container.
enum class Alignment {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

// 0 left / top, 0.5 centre, 1 right / bottom (y measured downwards, as on screen).
float AlignmentFractionX(Alignment alignment);
float AlignmentFractionYDown(Alignment alignment);

}  // namespace engine
