#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace engine::sdl {

// Pixels of one mask row that are covered alike: all fully (solid), or all partly (each by
// its own amount). Pixels with no coverage belong to no run.
struct CoverageRun {
    int start = 0;
    int length = 0;
    bool solid = false;
};

// An 8-bit coverage image (0 = nothing, 255 = fully covered), row-major, no padding:
// what shapes and glyphs are rasterised into before they are tinted onto the frame. Each
// row's runs are found once when the mask is made, so painting skips the empty pixels and
// fills the solid ones as spans.
class AlphaMask {
public:
    AlphaMask() = default;
    // `coverage` holds width x height values.
    AlphaMask(int width, int height, std::vector<std::uint8_t> coverage);

    int Width() const { return width; }
    int Height() const { return height; }
    bool Empty() const { return width <= 0 || height <= 0; }
    std::uint8_t At(int x, int y) const { return Row(y)[x]; }
    const std::uint8_t* Row(int y) const
    {
        return coverage.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
    }
    // Left to right.
    std::span<const CoverageRun> Runs(int y) const
    {
        const auto row = static_cast<std::size_t>(y);
        return std::span<const CoverageRun>(runs).subspan(firstRun[row], firstRun[row + 1] - firstRun[row]);
    }

private:
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
    std::vector<CoverageRun> runs;
    // Row y's runs are runs[firstRun[y]] up to runs[firstRun[y + 1]].
    std::vector<std::size_t> firstRun;
};

}  // namespace engine::sdl
