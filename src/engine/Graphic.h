#pragma once

#include "engine/Color.h"
#include "engine/Component.h"

namespace engine {

struct DrawContext;

// Base of what is drawn: images and text labels. Has the colour themes set ("find the
// element's graphic" = GetComponent<Graphic>()) and the raycast-target flag pointer routing
// uses. One graphic per object is the convention.
class Graphic : public Component {
public:
    Color GetColor() const { return color; }
    void SetColor(Color value);
    bool RaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool value);

    // Called by the scene's draw walk when the object is active and visible.
    virtual void Draw(const DrawContext& context) const = 0;

protected:
    // Marks the scene for redraw; subclasses call it from their own setters.
    void Changed() const;

private:
    Color color;
    bool raycastTarget = true;
};

}  // namespace engine
