#pragma once

#include <vector>

#include "engine/LayoutGroup.h"
#include "engine/Ref.h"
#include "engine/Vec2.h"

namespace engine {
class SceneObject;
}

namespace ui {

// On a page shorter than the reference (a notch takes the canvas's height slack), the parts
// anchored at the bottom move down into their margin by the shortfall, so they do not run
// into what hangs from the top. At the reference height or taller it leaves them where the
// template put them. In landscape it leaves them to the page's landscape arrangement.
class ShortPageLayout : public engine::LayoutGroup {
public:
    float referenceHeight = 0.0f;

    // Remembers the part's position as the template placed it.
    void Lower(engine::SceneObject& part);
    void Layout() override;

private:
    struct Part {
        engine::Ref<engine::SceneObject> object;
        engine::Vec2 position;
    };
    std::vector<Part> lowered;
};

}  // namespace ui
