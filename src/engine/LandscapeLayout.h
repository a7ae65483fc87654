#pragma once

#include <vector>

#include "engine/LayoutGroup.h"
#include "engine/Ref.h"
#include "engine/Vec2.h"

namespace engine {

class RectTransform;
class SceneObject;

// A page's second arrangement: rects that some of its objects take while the root canvas is
// landscape (Canvas::IsLandscape). The template builds the portrait page as usual and names
// the objects that move and where they go; the layout pass puts them there when the canvas
// turns and back where they were when it turns again. The portrait rects are read from the
// objects just before they move, so whatever set them while portrait (the template, a safe
// area inset) is exactly what returns. Objects not named keep their rects either way.
//
// Being a layout group, it runs before the layout groups below it: a board's own layout
// sees the area it gets in the arrangement of this pass.
class LandscapeLayout : public LayoutGroup {
public:
    // The values of a RectTransform that an arrangement sets.
    struct Placement {
        Vec2 anchorMin{0.5f, 0.5f};
        Vec2 anchorMax{0.5f, 0.5f};
        Vec2 pivot{0.5f, 0.5f};
        Vec2 anchoredPosition{};
        Vec2 sizeDelta{};
        Vec2 localScale{1.0f, 1.0f};

        // As RectTransform::SetFixed: `size` anchored at `anchor` of the parent, moved by
        // `position`, scaled uniformly about that anchor.
        static Placement Fixed(Vec2 anchor, Vec2 size, Vec2 position = {}, float scale = 1.0f);
        // As RectTransform::SetFill: the parent less these insets.
        static Placement Fill(float left = 0.0f, float bottom = 0.0f, float right = 0.0f, float top = 0.0f);
        static Placement Of(const RectTransform& rect);
        void ApplyTo(RectTransform& rect) const;
    };

    // `object` (any object under this one) takes `landscape` in the landscape arrangement.
    // Naming an object again replaces its landscape placement.
    void Add(SceneObject& object, const Placement& landscape);
    // Whether the landscape arrangement is the one applied.
    bool InLandscape() const { return inLandscape; }
    void Layout() override;

private:
    struct Entry {
        Ref<SceneObject> object;
        Placement portrait;
        Placement landscape;
    };
    void Turn(bool landscape);

    std::vector<Entry> entries;
    bool inLandscape = false;
};

}  // namespace engine
