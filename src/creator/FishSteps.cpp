/*
 * Searches one digit and one orientation at a time. The lines where the digit has few enough
 * places become bit masks over the cross lines, LockedSets picks n of them whose masks together
 * cover n cross lines, and the callback turns that choice into a step or refuses it when nothing
 * would be removed.
 */
#include "creator/FishSteps.h"

#include <array>
#include <span>
#include <vector>

#include "creator/LockedSets.h"

namespace creator {

namespace FishSteps {
namespace {

using Mask = CandidateGrid::Mask;

Technique FishTechnique(int n)
{
    return n == 2 ? Technique::XWing : n == 3 ? Technique::Swordfish : Technique::Jellyfish;
}

// Base lines of one kind (rows or columns): a line's positions are indexes of the cross lines.
std::optional<LogicStep> FindWithBase(const CandidateGrid& grid, int n, int digit, HouseKind baseKind)
{
    const HouseKind coverKind = baseKind == HouseKind::Row ? HouseKind::Column : HouseKind::Row;
    std::array<int, CandidateGrid::MaxSize> lines{};
    std::array<Mask, CandidateGrid::MaxSize> masks{};
    int lineCount = 0;
    for (int line = 0; line < grid.Size(); ++line) {
        const Mask positions = grid.PositionsOf(grid.HouseIndex({baseKind, line}), digit);
        const int count = CandidateMask::Count(positions);
        // A line with more than n places cannot fit into n cross lines, and one with a single
        // place is left out of the search.
        if (count >= 2 && count <= n) {
            lines[lineCount] = line;
            // Both arrays are packed: entry j describes board line lines[j], so an index from the
            // search must go through lines before it is used as a row or column.
            masks[lineCount++] = positions;
        }
    }
    std::optional<LogicStep> result;
    LockedSets::Find(std::span<const Mask>(masks.data(), lineCount), n, [&](std::span<const int> chosen, Mask covers) {
        Mask bases = 0;
        for (const int i : chosen) {
            bases |= CandidateMask::Bit(lines[i]);
        }
        std::vector<CellDigit> eliminations;
        for (Mask c = covers; c != 0; c = CandidateMask::WithoutLowest(c)) {
            // Example: rows 1 and 5 hold the digit only in columns 2 and 7. If column 2 has it in
            // rows 1, 4 and 5, masking out the base rows leaves row 4, and that cell loses the
            // digit.
            const int cover = grid.HouseIndex({coverKind, CandidateMask::Lowest(c)});
            // Position k of a cover line lies on base line k.
            for (Mask hit = static_cast<Mask>(grid.PositionsOf(cover, digit) & ~bases); hit != 0;
                 hit = CandidateMask::WithoutLowest(hit)) {
                eliminations.push_back({grid.HouseCells(cover)[CandidateMask::Lowest(hit)], digit});
            }
        }
        if (eliminations.empty()) {
            // Refusing the combination leaves result empty, so a pattern without effect is not
            // reported as progress.
            return false;
        }
        // The fields are filled by position, so this depends on the member order of LogicStep.
        LogicStep step{FishTechnique(n), {}, std::move(eliminations), {}, {}, {digit}};
        for (const int i : chosen) {
            const int base = grid.HouseIndex({baseKind, lines[i]});
            step.houses.push_back(grid.HouseAt(base));
            for (Mask p = masks[i]; p != 0; p = CandidateMask::WithoutLowest(p)) {
                step.pattern.push_back(grid.HouseCells(base)[CandidateMask::Lowest(p)]);
            }
        }
        for (Mask c = covers; c != 0; c = CandidateMask::WithoutLowest(c)) {
            step.houses.push_back({coverKind, CandidateMask::Lowest(c)});
        }
        result = std::move(step);
        return true;
    });
    return result;
}

}  // namespace

std::optional<LogicStep> FindFish(const CandidateGrid& grid, int n)
{
    for (int digit = 0; digit < grid.Size(); ++digit) {
        for (const HouseKind base : {HouseKind::Row, HouseKind::Column}) {
            if (auto step = FindWithBase(grid, n, digit, base)) {
                return step;
            }
        }
    }
    return std::nullopt;
}

}  // namespace FishSteps

}  // namespace creator
