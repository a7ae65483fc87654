#include "creator/LogicPosition.h"

#include <algorithm>

#include "creator/StepFinder.h"

namespace creator {

namespace {

// A fish, a wing or a chain (tier 4) found by the step finder, one step, taken on the position
// where the simpler techniques are stuck: the position on which a step-by-step solver takes
// it, so that the same steps are taken in the same order. True when one was.
template <typename Planes>
bool ApplyTierFourStep(Planes& planes, int maxTier, const std::shared_ptr<const GridGeometry>& geometry)
{
    CandidateGrid grid(geometry);
    planes.Store(grid);
    for (int t = 0; t < TechniqueCount; ++t) {
        const Technique technique = static_cast<Technique>(t);
        if (TechniqueTier(technique) < 4) {
            continue;
        }
        if (TechniqueTier(technique) > maxTier) {
            break;
        }
        if (const std::optional<LogicStep> step = StepFinder::FindStep(grid, technique)) {
            for (const CellDigit& elimination : step->eliminations) {
                planes.Eliminate(elimination.cell, elimination.digit);
            }
            return true;
        }
    }
    return false;
}

// The techniques of tiers 1 ... tier until the board is solved or they find nothing more;
// false on a contradiction.
template <typename Planes>
bool Close(Planes& planes, int tier, const std::shared_ptr<const GridGeometry>& geometry)
{
    for (;;) {
        if (!planes.PlaceSingles()) {
            return false;
        }
        if (planes.IsSolved()) {
            return true;
        }
        bool progressed = false;
        for (int t = 2; t <= std::min(tier, 3) && !progressed; ++t) {
            progressed = planes.ApplyTier(t);
        }
        if (!progressed && tier >= 4) {
            progressed = ApplyTierFourStep(planes, tier, geometry);
        }
        if (!progressed) {
            return true;
        }
    }
}

}  // namespace

LogicPosition::LogicPosition(const CandidateGrid& grid) : geometry(grid.Geometry()), planes(MakePlanes(grid)) {}

LogicPosition::Planes LogicPosition::MakePlanes(const CandidateGrid& grid)
{
    if (grid.Size() == 9) {
        return Planes(std::in_place_index<0>, grid);
    }
    if (grid.Size() == 6) {
        return Planes(std::in_place_index<1>, grid);
    }
    return Planes(std::in_place_index<2>, grid);
}

void LogicPosition::Store(CandidateGrid& grid) const
{
    std::visit([&](const auto& p) { p.Store(grid); }, planes);
}

bool LogicPosition::IsEmpty(int cell) const
{
    return std::visit([&](const auto& p) { return p.IsEmpty(cell); }, planes);
}

bool LogicPosition::IsSolved() const
{
    return std::visit([](const auto& p) { return p.IsSolved(); }, planes);
}

bool LogicPosition::SamePosition(const LogicPosition& other) const
{
    return planes.index() == other.planes.index() &&
           std::visit([&](const auto& p) { return p.SamePosition(std::get<std::decay_t<decltype(p)>>(other.planes)); },
                      planes);
}

void LogicPosition::AddNumbersPlacedSince(const LogicPosition& earlier,
                                          std::bitset<GridGeometry::MaxCells>& cells) const
{
    std::visit(
        [&](const auto& p) { p.AddNumbersPlacedSince(std::get<std::decay_t<decltype(p)>>(earlier.planes), cells); },
        planes);
}

void LogicPosition::Place(int cell, int digit)
{
    std::visit(
        [&](auto& p) {
            if (p.IsEmpty(cell)) {
                p.Place(cell, digit);
            }
        },
        planes);
}

bool LogicPosition::SolvesWithin(int maxTier)
{
    std::optional<LogicPosition> unused;
    return SolvesWithin(maxTier, maxTier, unused);
}

bool LogicPosition::SolvesWithin(int maxTier, int easierTier, std::optional<LogicPosition>& easierStuck)
{
    easierStuck.reset();
    return std::visit(
        [&](auto& p) {
            bool consistent = true;
            // Singles alone are no tier below another: a position is kept only where a harder
            // technique would be tried.
            if (std::max(easierTier, 1) < maxTier) {
                consistent = Close(p, easierTier, geometry);
                if (consistent && !p.IsSolved()) {
                    easierStuck.emplace(*this);
                }
            }
            return consistent && Close(p, maxTier, geometry) && p.IsSolved();
        },
        planes);
}

}  // namespace creator
