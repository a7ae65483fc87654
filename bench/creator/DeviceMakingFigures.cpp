// Time to make one puzzle on the device per band, as the game does it (DevicePuzzleMaker on
// the calling thread): median and 95th percentile over a run of seeds, for each recipe line
// of data/puzzles/recipes.txt ("group options"). The browser's figures come from
// bench/web/making.js, which runs the same recipes and seeds in the browser build.
//
// Usage: bench_device_making [RECIPES_FILE] [SEEDS]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "creator/CreatorRecipe.h"
#include "services/DevicePuzzleMaker.h"

namespace {

double Quantile(std::vector<double> values, double q)
{
    std::sort(values.begin(), values.end());
    const auto index = std::min(values.size() - 1, static_cast<std::size_t>(q * static_cast<double>(values.size())));
    return values[index];
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string path = argc > 1 ? argv[1] : SUDOKU_DATA_DIR "/puzzles/recipes.txt";
    const int seeds = argc > 2 ? std::stoi(argv[2]) : 40;
    std::ifstream file(path);
    std::string line;
    std::printf("%-8s %10s %10s %10s\n", "band", "median ms", "p95 ms", "max ms");
    while (std::getline(file, line)) {
        const auto split = creator::CreatorRecipe::SplitLine(line);
        if (!split) {
            continue;
        }
        const std::string& group = split->groupId;
        const auto recipe = creator::CreatorRecipe::Parse(split->options);
        if (!recipe) {
            std::fprintf(stderr, "%s: %s\n", group.c_str(), recipe.Error().c_str());
            return 1;
        }
        std::vector<double> times;
        for (int seed = 1; seed <= seeds; ++seed) {
            const auto start = std::chrono::steady_clock::now();
            const services::DevicePuzzleMaker::Made made = services::DevicePuzzleMaker::MakeNow(recipe.Value(), seed);
            times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            if (!made.ok) {
                std::fprintf(stderr, "%s seed %d: %s\n", group.c_str(), seed, made.problem.c_str());
            }
        }
        std::printf("%-8s %10.1f %10.1f %10.1f\n", group.c_str(), Quantile(times, 0.5), Quantile(times, 0.95),
                    *std::max_element(times.begin(), times.end()));
    }
    return 0;
}
