#pragma once

#include <vector>

#include "engine/sdl/PixelCanvas.h"

namespace engine::sdl {

// Which parts of a frame's draw calls a repaint has to paint. A call that paints a box
// opaque (a plain fill in a solid colour) decides those pixels whatever was painted there
// before, so the earlier calls, and the clear colour, are skipped where it lies.
//
// The region is cut into bands at the top and bottom edges of every opaque box, so that
// within a band each box covers whole columns of it; walking the calls from the last to the
// first tells which columns of each band a call still shows in. The steps come band by band,
// top to bottom, and within a band in the calls' order, so painting them gives exactly the
// pixels painting every call over the whole region would, while a band's rows stay in the
// cache.
class RepaintPlan {
public:
    struct Call {
        // The pixels the call may change (within its clip).
        PixelBox reach;
        // Boxes it paints opaque (within its clip), at most two.
        PixelBox opaque[2];
        int opaqueCount = 0;
    };
    struct Step {
        // Index into the calls, or kClear for the clear colour.
        int call = 0;
        // Paint the call clipped to this box.
        PixelBox clip;
    };
    static constexpr int kClear = -1;

    // Steps for `calls` (in painting order) over `region`.
    const std::vector<Step>& Make(const std::vector<Call>& calls, const PixelBox& region);

private:
    struct Span {
        int x0, x1;
    };
    void CutBands(const std::vector<Call>& calls, const PixelBox& region);
    void PlanBand(const std::vector<Call>& calls, const PixelBox& band);
    void AddCovered(int x0, int x1);
    // Steps for the parts of `box` (within the band) that no later opaque box covers.
    void AddVisibleParts(int call, const PixelBox& box);

    std::vector<int> edges;
    // Columns of the current band that later calls paint opaque: sorted, apart.
    std::vector<Span> covered;
    std::vector<Step> bandSteps;
    std::vector<Step> steps;
};

}  // namespace engine::sdl
