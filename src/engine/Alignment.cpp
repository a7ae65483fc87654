/*
 * Reads the enum value as an index into a 3 x 3 grid: MiddleRight, 5, is column 2, row 1, giving
 * 1.0 and 0.5.
 */
#include "engine/Alignment.h"

namespace engine {

float AlignmentFractionX(Alignment alignment)
{
    return static_cast<float>(static_cast<int>(alignment) % 3) * 0.5f;
}

float AlignmentFractionYDown(Alignment alignment)
{
    return static_cast<float>(static_cast<int>(alignment) / 3) * 0.5f;
}

}  // namespace engine
