#pragma once

#include <vector>

#include "engine/LayoutGroup.h"
#include "engine/Ref.h"
#include "engine/Vec2.h"

namespace engine {

class SceneObject;

// Lets one object of a portrait page use a tall canvas's spare height: on a page taller than
// its reference height, the object (drawn at scale 1 by its template, its pivot at its top)
// scales up into the extra height, up to the page's width less a side margin, and the
// objects named below it move down by as much as it grew. On a page no taller than the
// reference, or a landscape canvas, the pass leaves every rect as the template (or the
// landscape arrangement) set it.
//
// It sits on the grown object itself, not on the page: layout runs parents first, so it runs
// after a LandscapeLayout on the page and works from the portrait rects that one gives back
// when the canvas turns. It keeps the template's positions of the objects below, so a turn
// or a resize never compounds a move.
class TallGrowthLayout : public LayoutGroup {
public:
    // The page's height in the reference layout; height past it is spare.
    float referenceHeight = 0.0f;
    // The grown object keeps at least this much room at each side of the page.
    float sideMargin = 0.0f;

    // `object` (a sibling anchored by its top) moves down by the growth; its template
    // position is read now.
    void Below(SceneObject& object);
    // The scale the owner takes on a portrait page of this size.
    float ScaleFor(Vec2 pageSize) const;
    void Layout() override;

private:
    struct Follower {
        Ref<SceneObject> object;
        Vec2 position;
    };
    void Apply(float scale);

    std::vector<Follower> followers;
};

}  // namespace engine
