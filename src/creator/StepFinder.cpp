/*
 * Picks the next logical step by trying techniques one at a time, simplest first, and returning
 * the first that yields something. FindStep maps a technique to its search; both FindNextStep
 * forms share one loop over it and differ only in where they start. Nothing is stored between
 * calls, so progress depends on the caller applying each step to the grid.
 */
#include "creator/StepFinder.h"

#include "creator/ChainSteps.h"
#include "creator/FishSteps.h"
#include "creator/IntersectionSteps.h"
#include "creator/SingleSteps.h"
#include "creator/SubsetSteps.h"
#include "creator/WingSteps.h"
#include "creator/XChainSteps.h"

namespace creator {

namespace StepFinder {

// Runs the one search asked for, without the solved and dead-cell checks that the FindNextStep
// functions make first.
std::optional<LogicStep> FindStep(const CandidateGrid& grid, Technique technique)
{
    switch (technique) {
    case Technique::NakedSingle:
        return SingleSteps::FindNakedSingle(grid);
    case Technique::HiddenSingle:
        return SingleSteps::FindHiddenSingle(grid);
    case Technique::Pointing:
        return IntersectionSteps::FindPointing(grid);
    case Technique::BoxLine:
        return IntersectionSteps::FindBoxLine(grid);
    case Technique::NakedPair:
        // Pairs, triples and quads share one search, told apart by the subset size; fish do the
        // same with their number of lines.
        return SubsetSteps::FindNakedSubset(grid, 2);
    case Technique::HiddenPair:
        return SubsetSteps::FindHiddenSubset(grid, 2);
    case Technique::NakedTriple:
        return SubsetSteps::FindNakedSubset(grid, 3);
    case Technique::HiddenTriple:
        return SubsetSteps::FindHiddenSubset(grid, 3);
    case Technique::NakedQuad:
        return SubsetSteps::FindNakedSubset(grid, 4);
    case Technique::HiddenQuad:
        return SubsetSteps::FindHiddenSubset(grid, 4);
    case Technique::XWing:
        return FishSteps::FindFish(grid, 2);
    case Technique::Swordfish:
        return FishSteps::FindFish(grid, 3);
    case Technique::Jellyfish:
        return FishSteps::FindFish(grid, 4);
    case Technique::XYWing:
        return WingSteps::FindXYWing(grid);
    case Technique::XYZWing:
        return WingSteps::FindXYZWing(grid);
    case Technique::WWing:
        return WingSteps::FindWWing(grid);
    case Technique::Skyscraper:
        return XChainSteps::FindSkyscraper(grid);
    case Technique::TwoStringKite:
        return XChainSteps::FindTwoStringKite(grid);
    case Technique::TurbotFish:
        return XChainSteps::FindTurbotFish(grid);
    case Technique::XChain:
        return XChainSteps::FindXChain(grid);
    case Technique::SimpleColouring:
        return ChainSteps::FindSimpleColouring(grid);
    case Technique::XYChain:
        return ChainSteps::FindXYChain(grid);
    }
    return std::nullopt;
}

namespace {

std::optional<LogicStep> FindFirstStepFrom(const CandidateGrid& grid, Technique first)
{
    // A cell without candidates means the position contradicts itself, so no step is offered from
    // it even if a technique would match.
    if (grid.IsSolved() || grid.HasDeadCell()) {
        return std::nullopt;
    }
    // Relies on Technique values running without gaps from simple to hard up to TechniqueCount.
    // Reordering them changes which step is found.
    for (int i = static_cast<int>(first); i < TechniqueCount; ++i) {
        if (auto step = FindStep(grid, static_cast<Technique>(i))) {
            return step;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<LogicStep> FindNextStep(const CandidateGrid& grid)
{
    return FindFirstStepFrom(grid, Technique::NakedSingle);
}

std::optional<LogicStep> FindNextStepBeyondSingles(const CandidateGrid& grid)
{
    // Starts at the value right after HiddenSingle, so both singles must come before every other
    // technique. A single still on the board is not reported here; a harder step may be returned
    // instead.
    return FindFirstStepFrom(grid, static_cast<Technique>(static_cast<int>(Technique::HiddenSingle) + 1));
}

}  // namespace StepFinder

}  // namespace creator
