#include "engine/sdl/RepaintPlan.h"

#include <algorithm>

namespace engine::sdl {

namespace {

// Parts of one call closer than this are painted as one: the pixels between them are painted
// over by a later opaque box anyway, and each part costs a call into the painters.
constexpr int kMergeGap = 16;

}  // namespace

const std::vector<RepaintPlan::Step>& RepaintPlan::Make(const std::vector<Call>& calls, const PixelBox& region)
{
    steps.clear();
    if (region.Empty())
        return steps;
    CutBands(calls, region);
    for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
        PlanBand(calls, PixelBox{region.x0, edges[i], region.x1, edges[i + 1]});
    }
    return steps;
}

void RepaintPlan::CutBands(const std::vector<Call>& calls, const PixelBox& region)
{
    edges.clear();
    edges.push_back(region.y0);
    edges.push_back(region.y1);
    for (const Call& call : calls) {
        for (int i = 0; i < call.opaqueCount; ++i) {
            const PixelBox box = call.opaque[i].Intersect(region);
            if (box.Empty())
                continue;
            edges.push_back(box.y0);
            edges.push_back(box.y1);
        }
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
}

void RepaintPlan::PlanBand(const std::vector<Call>& calls, const PixelBox& band)
{
    covered.clear();
    bandSteps.clear();
    auto bandCovered = [&] { return covered.size() == 1 && covered[0].x0 <= band.x0 && covered[0].x1 >= band.x1; };
    for (int i = static_cast<int>(calls.size()) - 1; i >= 0 && !bandCovered(); --i) {
        const Call& call = calls[static_cast<std::size_t>(i)];
        const PixelBox reach = call.reach.Intersect(band);
        if (reach.Empty())
            continue;
        AddVisibleParts(i, reach);
        for (int k = 0; k < call.opaqueCount; ++k) {
            // The bands are cut at every opaque box's edges: one that meets the band spans it.
            const PixelBox box = call.opaque[k].Intersect(band);
            if (!box.Empty())
                AddCovered(box.x0, box.x1);
        }
    }
    if (!bandCovered())
        AddVisibleParts(kClear, band);
    steps.insert(steps.end(), bandSteps.rbegin(), bandSteps.rend());
}

void RepaintPlan::AddCovered(int x0, int x1)
{
    // Merge with every span it overlaps or touches.
    auto first = std::lower_bound(covered.begin(), covered.end(), x0, [](const Span& s, int x) { return s.x1 < x; });
    auto last = first;
    while (last != covered.end() && last->x0 <= x1) {
        x0 = std::min(x0, last->x0);
        x1 = std::max(x1, last->x1);
        ++last;
    }
    first = covered.erase(first, last);
    covered.insert(first, Span{x0, x1});
}

void RepaintPlan::AddVisibleParts(int call, const PixelBox& box)
{
    // The box's columns less the covered spans, as parts [partStart, partEnd).
    const int x0 = box.x0;
    const int x1 = box.x1;
    int partStart = 0;
    int partEnd = 0;
    bool open = false;
    auto flush = [&] {
        if (open)
            bandSteps.push_back(Step{call, PixelBox{partStart, box.y0, partEnd, box.y1}});
    };
    auto addVisible = [&](int a, int b) {
        if (a >= b)
            return;
        if (open && a - partEnd < kMergeGap) {
            partEnd = b;
            return;
        }
        flush();
        partStart = a;
        partEnd = b;
        open = true;
    };
    int x = x0;
    for (const Span& span : covered) {
        if (span.x1 <= x)
            continue;
        if (span.x0 >= x1)
            break;
        addVisible(x, span.x0);
        x = std::max(x, span.x1);
    }
    addVisible(x, x1);
    flush();
}

}  // namespace engine::sdl
