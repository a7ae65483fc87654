#pragma once

// Times whole-frame repaints against writing the same frame's bytes, in the same run: the
// ratio holds on a busy machine where the milliseconds alone do not.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <vector>

namespace bench {

inline double MedianOf(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

template <typename Work>
double SecondsOf(Work&& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Each iteration paints one frame (`repaint` returns the pixels it painted) and then memsets
// a frame-sized buffer (width x height x 4 bytes), so both see the same machine. The
// benchmark's time is the repaint's alone; counters:
//   pixels               pixels painted per frame (the whole window when the repaint is honest)
//   memset_ms            median time of the memset
//   repaint_over_memset  median repaint time over median memset time
template <typename Repaint>
void TimeRepaints(benchmark::State& state, int width, int height, Repaint&& repaint)
{
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4U);
    std::vector<double> repaints;
    std::vector<double> memsets;
    double pixels = 0.0;
    int value = 0;
    for (auto _ : state) {
        long long painted = 0;
        const double repaintSeconds = SecondsOf([&] { painted = repaint(); });
        const double memsetSeconds = SecondsOf([&] {
            std::memset(bytes.data(), ++value & 0xFF, bytes.size());
            benchmark::ClobberMemory();
        });
        state.SetIterationTime(repaintSeconds);
        repaints.push_back(repaintSeconds);
        memsets.push_back(memsetSeconds);
        pixels += static_cast<double>(painted);
    }
    const double memsetMedian = MedianOf(memsets);
    state.counters["pixels"] = pixels / static_cast<double>(std::max<std::int64_t>(state.iterations(), 1));
    state.counters["memset_ms"] = memsetMedian * 1000.0;
    state.counters["repaint_over_memset"] = memsetMedian > 0.0 ? MedianOf(repaints) / memsetMedian : 0.0;
}

}  // namespace bench
