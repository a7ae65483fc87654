#pragma once

#include <cstddef>
#include <cstdint>

#include "puzzle/PuzzleData.h"

namespace FuzzChecks {

// Sends log lines nowhere (the fuzzers make many on purpose).
void SilenceLog();

// Dies when the board hands out a number outside its spaces.
void CheckNumbersInRange(const puzzle::PuzzleData& puzzle);

// Plays moves read from bytes (4 bytes a move: kind, row, col, number) on the puzzle; a
// kind byte of 0xF0 or more also checks the whole board and its save round trip.
void PlayMoves(puzzle::PuzzleData& puzzle, const std::uint8_t* data, std::size_t size);

// A record the game wrote must load, and load back to the same bytes.
void CheckSaveRoundTrip(const puzzle::PuzzleData& puzzle);

}  // namespace FuzzChecks
