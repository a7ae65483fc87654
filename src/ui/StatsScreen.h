#pragma once

#include <memory>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "services/ObjectPool.h"
#include "ui/Screen.h"

namespace ui {

// The statistics page: one row per difficulty group, rebuilt from the game manager's groups
// on every show. Rows come from a pool, so showing the page again clones nothing.
class StatsScreen : public Screen {
public:
    static constexpr int InitialRows = 4;

    // --- scene values: the row template (a StatsListItem on its root) and the rows' parent
    engine::Template statsListItemTemplate;
    engine::Ref<engine::SceneObject> statsListContainer;

    void Initialize() override;
    void Show(bool back, bool immediate) override;

    // nullptr before Initialize.
    const services::ObjectPool* RowPool() const { return statsListItemPool.get(); }

private:
    std::unique_ptr<services::ObjectPool> statsListItemPool;
};

}  // namespace ui
