/*
 * Tests a number in an empty cell by placing it and then the naked and hidden singles that follow,
 * until the grid contradicts itself. FindMistakeReason grows that chain on its own copy; Prune
 * then replays shortened chains from the untouched position, where StepHolds refuses a step that
 * is no longer forced. The reason returned is read from a replay of the pruned chain.
 * DescribeMistakeReason words it, and ContradictionHolds checks it against a final position.
 */
#include "creator/MistakeReason.h"

#include <algorithm>

#include "creator/CandidateMask.h"

namespace creator {

namespace {

// The search may wander past the bound before the unneeded steps are pruned.
constexpr int SearchFactor = 3;

using Step = MistakeReason::Step;
using Contradiction = MistakeReason::Contradiction;

// Two cells that see each other and hold, or are forced to, one digit: a cell placed with a
// digit a peer holds, or two peers whose only candidate is the same.
std::optional<MistakeReason> SameNumberIn(const CandidateGrid& grid)
{
    for (int cell = 0; cell < grid.CellCount(); ++cell) {
        int digit = grid.Number(cell);
        if (digit < 0) {
            if (!CandidateMask::IsSingle(grid.Candidates(cell))) {
                continue;
            }
            digit = CandidateMask::Lowest(grid.Candidates(cell));
        }
        for (const uint8_t peer : grid.Peers(cell)) {
            // A lower peer had its turn in the outer loop, so each pair is tested once and cell is
            // below otherCell in the reason.
            if (peer <= cell) {
                continue;
            }
            const bool same = grid.Number(peer) == digit ||
                              (grid.IsEmpty(peer) && grid.Candidates(peer) == CandidateMask::Bit(digit));
            if (same) {
                MistakeReason reason;
                reason.contradiction = Contradiction::SameNumber;
                reason.cell = cell;
                reason.otherCell = peer;
                reason.digit = digit;
                reason.house = grid.SharedHouse(cell, peer);
                return reason;
            }
        }
    }
    return std::nullopt;
}

// The search calls this after every placement, before it picks the next single, so two peers down
// to the same lone candidate are reported while both still have it. Placing one first would take
// it from the other and show an empty cell instead.
std::optional<MistakeReason> ContradictionIn(const CandidateGrid& grid)
{
    if (std::optional<MistakeReason> same = SameNumberIn(grid)) {
        return same;
    }
    for (int cell = 0; cell < grid.CellCount(); ++cell) {
        if (grid.IsEmpty(cell) && grid.Candidates(cell) == 0) {
            MistakeReason reason;
            reason.contradiction = Contradiction::EmptyCell;
            reason.cell = cell;
            return reason;
        }
    }
    for (int house = 0; house < grid.HouseCount(); ++house) {
        for (int digit = 0; digit < grid.Size(); ++digit) {
            const auto cells = grid.HouseCells(house);
            const bool placed = std::any_of(cells.begin(), cells.end(), [&](uint8_t c) { return grid.Number(c) == digit; });
            // A digit that already stands in the house needs no place there, so an empty mask
            // counts only when no cell holds the digit.
            if (!placed && grid.PositionsOf(house, digit) == 0) {
                MistakeReason reason;
                reason.contradiction = Contradiction::NoPlace;
                reason.house = grid.HouseAt(house);
                reason.digit = digit;
                return reason;
            }
        }
    }
    return std::nullopt;
}

// A naked single first (row by row), else a hidden single (rows, columns, boxes).
std::optional<Step> NextSingle(const CandidateGrid& grid)
{
    for (int cell = 0; cell < grid.CellCount(); ++cell) {
        if (grid.IsEmpty(cell) && CandidateMask::IsSingle(grid.Candidates(cell))) {
            return Step{cell, CandidateMask::Lowest(grid.Candidates(cell)), std::nullopt};
        }
    }
    for (int house = 0; house < grid.HouseCount(); ++house) {
        for (int digit = 0; digit < grid.Size(); ++digit) {
            const CandidateGrid::Mask positions = grid.PositionsOf(house, digit);
            if (CandidateMask::IsSingle(positions)) {
                // Bits of positions count places along the house, not cells of the board: lowest
                // bit 4 means the fifth entry of HouseCells.
                const int cell = grid.HouseCells(house)[static_cast<std::size_t>(CandidateMask::Lowest(positions))];
                return Step{cell, digit, grid.HouseAt(house)};
            }
        }
    }
    return std::nullopt;
}

// Tests a step by the same kind of reason it was found with: the cell's only candidate, or the
// digit's only place in the named house. With an earlier step left out more candidates remain, so
// a later single may no longer be forced even though its digit still fits.
bool StepHolds(const CandidateGrid& grid, const Step& step)
{
    if (!grid.IsEmpty(step.cell) || !grid.HasCandidate(step.cell, step.digit)) {
        return false;
    }
    if (!step.house) {
        return grid.Candidates(step.cell) == CandidateMask::Bit(step.digit);
    }
    const int house = grid.HouseIndex(*step.house);
    const auto cells = grid.HouseCells(house);
    const auto position = std::find(cells.begin(), cells.end(), static_cast<uint8_t>(step.cell));
    return position != cells.end() &&
           grid.PositionsOf(house, step.digit) == CandidateMask::Bit(static_cast<int>(position - cells.begin()));
}

// The position after the wrong number and the chain, or none when a step does not hold
// where it stands.
std::optional<CandidateGrid> Replay(CandidateGrid grid, int cell, int digit, const std::vector<Step>& chain)
{
    // The wrong number is the assumption, so it goes in unchecked; only the chain has to be
    // forced. It goes into a by-value copy, which keeps the caller's position fit for the next
    // replay.
    grid.Place(cell, digit);
    for (const Step& step : chain) {
        if (!StepHolds(grid, step)) {
            return std::nullopt;
        }
        grid.Place(step.cell, step.digit);
    }
    return grid;
}

// None means either that a step was not forced or that the chain ended without a contradiction;
// Prune keeps the step in both cases.
std::optional<MistakeReason> ContradictionAfter(const CandidateGrid& position, int cell, int digit,
                                                const std::vector<Step>& chain)
{
    const std::optional<CandidateGrid> end = Replay(position, cell, digit, chain);
    return end ? ContradictionIn(*end) : std::nullopt;
}

// Drops, latest first, every step without which the rest still holds and still ends in a
// contradiction.
std::vector<Step> Prune(const CandidateGrid& position, int cell, int digit, std::vector<Step> chain)
{
    // Going backwards lets whole side branches go. If step 2 is not needed and step 1 served only
    // step 2, dropping 2 first frees 1; tried first, 1 would stay because 2 fails without it.
    // Erasing at i also leaves the indices still to come unchanged.
    for (std::size_t i = chain.size(); i-- > 0;) {
        std::vector<Step> shorter = chain;
        shorter.erase(shorter.begin() + static_cast<std::ptrdiff_t>(i));
        if (ContradictionAfter(position, cell, digit, shorter)) {
            chain = std::move(shorter);
        }
    }
    return chain;
}

// Cell 12 on a board of size 9 is row 2, column 4: 12 / 9 + 1 and 12 % 9 + 1.
std::string CellText(int cell, int size)
{
    return "row " + std::to_string(cell / size + 1) + ", column " + std::to_string(cell % size + 1);
}

std::string HouseText(const House& house)
{
    const char* kind = house.kind == HouseKind::Row ? "row" : house.kind == HouseKind::Column ? "column" : "box";
    return std::string(kind) + " " + std::to_string(house.index + 1);
}

}  // namespace

std::optional<MistakeReason> FindMistakeReason(const CandidateGrid& position, int cell, int digit, int maxSteps)
{
    if (cell < 0 || cell >= position.CellCount() || !position.IsEmpty(cell) || digit < 0 ||
        digit >= position.Size()) {
        return std::nullopt;
    }
    CandidateGrid grid = position;
    grid.Place(cell, digit);
    std::vector<Step> chain;
    std::optional<MistakeReason> found = ContradictionIn(grid);
    // With maxSteps 12 up to 36 singles are placed, and the bound itself is applied only after
    // pruning. With maxSteps 0 only a contradiction straight after the wrong number counts.
    while (!found && static_cast<int>(chain.size()) < SearchFactor * maxSteps) {
        const std::optional<Step> step = NextSingle(grid);
        if (!step) {
            break;
        }
        chain.push_back(*step);
        grid.Place(step->cell, step->digit);
        found = ContradictionIn(grid);
    }
    if (!found) {
        return std::nullopt;
    }
    chain = Prune(position, cell, digit, std::move(chain));
    if (static_cast<int>(chain.size()) > maxSteps) {
        return std::nullopt;
    }
    // Pruning accepts any contradiction, so the shorter chain may end in a different one than
    // found holds; cell, house and digit must come from its own end.
    std::optional<MistakeReason> reason = ContradictionAfter(position, cell, digit, chain);
    if (!reason) {
        return std::nullopt;
    }
    reason->wrongCell = cell;
    reason->wrongDigit = digit;
    reason->chain = std::move(chain);
    return reason;
}

// Checks just the contradiction the reason names, so others in the position do not matter, whereas
// ContradictionIn returns the first it meets.
bool ContradictionHolds(const MistakeReason& reason, const CandidateGrid& position)
{
    switch (reason.contradiction) {
    case Contradiction::EmptyCell:
        return position.IsEmpty(reason.cell) && position.Candidates(reason.cell) == 0;
    case Contradiction::NoPlace: {
        const int house = position.HouseIndex(reason.house);
        const auto cells = position.HouseCells(house);
        const bool placed =
            std::any_of(cells.begin(), cells.end(), [&](uint8_t c) { return position.Number(c) == reason.digit; });
        return !placed && position.PositionsOf(house, reason.digit) == 0;
    }
    case Contradiction::SameNumber:
        break;
    }
    const auto holds = [&](int cell) {
        return position.Number(cell) == reason.digit ||
               (position.IsEmpty(cell) && position.Candidates(cell) == CandidateMask::Bit(reason.digit));
    };
    return position.Sees(reason.cell, reason.otherCell) && holds(reason.cell) && holds(reason.otherCell);
}

std::string DescribeMistakeReason(const MistakeReason& reason, int size, int shiftAmount)
{
    // Only digits are shifted, not rows, columns or boxes: stored 8 with shift 2 on size 9 reads
    // (8 + 2) % 9 + 1 = 2.
    const auto number = [&](int digit) { return std::to_string((digit + shiftAmount) % size + 1); };
    const std::string start = "If " + CellText(reason.wrongCell, size) + " is " + number(reason.wrongDigit) + ", then ";
    switch (reason.contradiction) {
    case Contradiction::EmptyCell:
        return start + CellText(reason.cell, size) + " has no number left.";
    case Contradiction::NoPlace:
        return start + HouseText(reason.house) + " has no place for " + number(reason.digit) + ".";
    case Contradiction::SameNumber:
        break;
    }
    // With no chain the wrong number itself is one of the pair, so naming the house they share is
    // enough; otherwise both cells are named.
    if (reason.chain.empty() && (reason.cell == reason.wrongCell || reason.otherCell == reason.wrongCell)) {
        return start + HouseText(reason.house) + " has two " + number(reason.digit) + "s.";
    }
    return start + CellText(reason.cell, size) + " and " + CellText(reason.otherCell, size) + " must both be " +
           number(reason.digit) + ".";
}

}  // namespace creator
