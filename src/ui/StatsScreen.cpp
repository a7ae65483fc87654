/*
 * Fills the statistics page with rows from a pool that Initialize creates and Show reuses. Each
 * Show returns the rows in use, then takes one per group and one per further entry, so the figures
 * are current.
 */
#include "ui/StatsScreen.h"

#include "game/GameManager.h"
#include "ui/StatsListItem.h"

namespace ui {

using namespace game;
using namespace puzzle;
using namespace services;

void StatsScreen::Initialize()
{
    engine::SceneObject* container = statsListContainer.Get();
    // With no container there is no pool, and Show then leaves the rows out.
    if (container == nullptr)
        return;
    statsListItemPool =
        std::make_unique<ObjectPool>(statsListItemTemplate, InitialRows, *container, PoolBehaviour::SceneObject);
}

void StatsScreen::Show(bool back, bool immediate)
{
    // Runs first, so the page appears even when the rows cannot be filled.
    Screen::Show(back, immediate);
    const GameManager* game = GameManager::Instance();
    if (statsListItemPool == nullptr || game == nullptr)
        return;
    statsListItemPool->ReturnAllObjectsToPool();
    // Rows come back oldest first, so row i shows group i.
    for (const PuzzleGroupData& group : game->PuzzleGroupDatas()) {
        if (StatsListItem* row = statsListItemPool->GetObject<StatsListItem>())
            row->Setup(group);
    }
    for (const PuzzleStatistics& entry : game->SourceStatistics()) {
        if (StatsListItem* row = statsListItemPool->GetObject<StatsListItem>())
            row->Setup(entry);
    }
}

}  // namespace ui
