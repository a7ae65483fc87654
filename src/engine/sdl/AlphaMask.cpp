/*
 * Scans each row once and records its stretches of non-zero coverage, with an index of where each
 * row's runs begin.
 */
#include "engine/sdl/AlphaMask.h"

#include <algorithm>

namespace engine::sdl {

namespace {

constexpr std::uint8_t kFull = 255;

}  // namespace

AlphaMask::AlphaMask(int maskWidth, int maskHeight, std::vector<std::uint8_t> values)
    : width(std::max(maskWidth, 0)), height(std::max(maskHeight, 0)), coverage(std::move(values))
{
    // Forces the buffer to match the clamped size: missing values become 0 and extra ones are
    // dropped, so Row() stays in bounds.
    coverage.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    firstRun.reserve(static_cast<std::size_t>(height) + 1);
    for (int y = 0; y < height; ++y) {
        firstRun.push_back(runs.size());
        const std::uint8_t* row = Row(y);
        int x = 0;
        while (x < width) {
            if (row[x] == 0) {
                ++x;
                continue;
            }
            // The first pixel fixes the kind of run, and a switch between full and partial starts
            // a new one. The row 0 255 255 128 0 gives a solid run at 1 of length 2, then a
            // partial one at 3 of length 1.
            const bool solid = row[x] == kFull;
            const int start = x;
            while (x < width && row[x] != 0 && (row[x] == kFull) == solid) ++x;
            runs.push_back(CoverageRun{start, x - start, solid});
        }
    }
    // A closing entry, so the last row's end can be read like any other.
    firstRun.push_back(runs.size());
}

}  // namespace engine::sdl
