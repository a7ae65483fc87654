/*
 * Reads from a finished step what a staged explanation shows: where to look, how a colouring
 * splits its cells, and whether the pattern is a chain. Colouring and chain steps are recognised
 * by words in the technique's name, so changing those names changes the results. The grid should
 * be the position the step was found in, because strong links are worked out again from its
 * candidates.
 */
#include "creator/StepStages.h"

#include <algorithm>
#include <cctype>

#include "creator/CandidateMask.h"
#include "creator/Technique.h"

namespace creator {

namespace {

std::string Lowered(std::string_view text)
{
    std::string lowered(text);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lowered;
}

// Only the name is lowered, so word must be given in lower case.
bool NameHas(const LogicStep& step, std::string_view word)
{
    return Lowered(TechniqueName(step.technique)).find(word) != std::string::npos;
}

std::string HouseText(const House& house)
{
    const char* kind = house.kind == HouseKind::Row ? "row" : house.kind == HouseKind::Column ? "column" : "box";
    return std::string(kind) + " " + std::to_string(house.index + 1);
}

bool StronglyLinked(const CandidateGrid& grid, int a, int b, int digit)
{
    for (int house = 0; house < grid.HouseCount(); ++house) {
        const auto cells = grid.HouseCells(house);
        const bool holdsBoth = std::find(cells.begin(), cells.end(), a) != cells.end() &&
                               std::find(cells.begin(), cells.end(), b) != cells.end();
        // Only the number of places is checked, so a and b must both still have the digit as a
        // candidate; then two places in a shared house can only be these two.
        if (holdsBoth && CandidateMask::Count(grid.PositionsOf(house, digit)) == 2) {
            return true;
        }
    }
    return false;
}

}  // namespace

House HouseToLook(const LogicStep& step, const CandidateGrid& grid)
{
    if (!step.houses.empty()) {
        return step.houses.front();
    }
    // The fallbacks run from pattern to placements to eliminations; a step with all of these empty
    // ends at the box of cell 0.
    int cell = 0;
    if (!step.pattern.empty()) {
        cell = step.pattern.front();
    } else if (!step.placements.empty()) {
        cell = step.placements.front().cell;
    } else if (!step.eliminations.empty()) {
        cell = step.eliminations.front().cell;
    }
    return {HouseKind::Box, grid.BoxOf(cell)};
}

std::string DescribeWhereToLook(const LogicStep& step, const CandidateGrid& grid)
{
    return std::string(TechniqueName(step.technique)) + ": look at " + HouseText(HouseToLook(step, grid)) + ".";
}

std::vector<int> PatternColours(const LogicStep& step, const CandidateGrid& grid)
{
    if (!NameHas(step, "colour") || step.digits.empty() || step.pattern.empty()) {
        return {};
    }
    const int digit = step.digits.front();
    // -1 marks a cell not reached yet.
    std::vector<int> colours(step.pattern.size(), -1);
    // Breadth first over the pattern's strong links, so each cell takes the colour opposite
    // to the one it was reached from.
    std::vector<std::size_t> queue;
    // Each start still uncoloured opens a separate linked group at colour 0, so colours compare
    // only within a group. Cells linked a-b-c-d from a get 0, 1, 0, 1.
    for (std::size_t start = 0; start < step.pattern.size(); ++start) {
        if (colours[start] >= 0) {
            continue;
        }
        colours[start] = 0;
        queue.assign(1, start);
        for (std::size_t next = 0; next < queue.size(); ++next) {
            const std::size_t from = queue[next];
            for (std::size_t to = 0; to < step.pattern.size(); ++to) {
                // The colour test comes first: it skips cells already reached, including from
                // itself, so each cell is queued once and the search ends.
                if (colours[to] < 0 && StronglyLinked(grid, step.pattern[from], step.pattern[to], digit)) {
                    colours[to] = 1 - colours[from];
                    queue.push_back(to);
                }
            }
        }
    }
    return colours;
}

bool PatternIsChain(const LogicStep& step)
{
    return NameHas(step, "chain");
}

}  // namespace creator
