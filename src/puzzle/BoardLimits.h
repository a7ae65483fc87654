#pragma once

namespace puzzle {

// Boxes have 1 to 5 rows and 1 to 5 columns (boards up to 25 x 25). Puzzle texts and save
// records outside this are refused, so a puzzle the game made always loads back.
inline constexpr int minBoxSide = 1;
inline constexpr int maxBoxSide = 5;

constexpr bool IsValidBoxSide(int side)
{
    return side >= minBoxSide && side <= maxBoxSide;
}

}  // namespace puzzle
