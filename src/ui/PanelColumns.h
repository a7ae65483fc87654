#pragma once

#include <cstddef>
#include <vector>

#include "engine/LayoutGroup.h"
#include "engine/Ref.h"
#include "engine/Vec2.h"

namespace engine {
class Canvas;
class SceneObject;
class Text;
}  // namespace engine

namespace ui {

// Lays a popup's panel out again on a landscape canvas, every layout pass, from the rects the
// template gave its children (the portrait arrangement):
// - the pieces (the children, grouped where they share a height) keep their order and their
//   gaps. When the panel is taller than the room, they flow into two columns side by side,
//   split where the columns come out most nearly even; a caption stays with what it
//   captions and a note with the piece it sits under;
// - the panel sits in the middle of its parent;
// - the panel grows until its smallest text is legibleTextPixels tall on the screen, as far
//   as the safe area allows, and shrinks when even two columns do not fit. A text still
//   smaller then (a switch's ON/OFF) gets a font of that size.
// On a portrait canvas the panel and its children get back exactly the template's values,
// so a popup open while the window turns follows it both ways.
class PanelColumns : public engine::LayoutGroup {
public:
    // The smallest text the panel grows for, in window pixels.
    float legibleTextPixels = 12.0f;
    // Room kept free between the panel and the edges of the safe area, canvas units.
    float margin = 40.0f;

    void Layout() override;

private:
    // The values of one RectTransform that a pass may change.
    struct Placement {
        engine::Vec2 anchorMin;
        engine::Vec2 anchorMax;
        engine::Vec2 pivot;
        engine::Vec2 position;
        engine::Vec2 sizeDelta;
        engine::Vec2 scale;
    };
    struct Child {
        engine::Ref<engine::SceneObject> object;
        Placement placement;
        // In the portrait panel, from its top-left corner, y down: the pivot's point and the
        // drawn box's top and bottom edges.
        engine::Vec2 pivotPoint;
        float top = 0.0f;
        float bottom = 0.0f;
        bool takesTaps = false;
    };
    // A run of children, in order of their top edges, that must stay in one column.
    struct Piece {
        std::vector<std::size_t> children;
        float top = 0.0f;
        float bottom = 0.0f;
    };
    struct Font {
        engine::Ref<engine::Text> text;
        float size = 0.0f;
    };
    struct Arrangement {
        int columns = 1;
        // Index in `pieces` of the first piece of the second column.
        std::size_t split = 0;
        engine::Vec2 size;
    };

    static Placement PlacementOf(const engine::SceneObject& object);
    static void Place(engine::SceneObject& object, const Placement& placement, bool withScale);
    void CaptureTemplate();
    void RestoreTemplate();
    // Whether the template already puts the panel in the middle of its parent.
    bool Centred() const;
    void FindPieces();
    Arrangement TwoColumns() const;
    float ColumnHeight(std::size_t first, std::size_t end) const;
    engine::Vec2 Room(const engine::Canvas& canvas) const;
    struct Choice {
        Arrangement arrangement;
        float scale = 1.0f;
    };
    // One column or two, whichever lets the panel grow more, and how much.
    Choice Choose(const engine::Canvas& canvas) const;
    // How much the panel would grow for its smallest text to be legible (at least 1).
    float GrowthForLegibleText(float pixelsPerUnit) const;
    void Apply(const Arrangement& arrangement, float scale);
    // Fonts of at least `smallest` canvas units, the template's where they are larger.
    void SetFonts(float smallest);

    bool captured = false;
    engine::Vec2 panelSize;
    Placement panelPlacement;
    std::vector<Child> children;
    std::vector<Piece> pieces;
    std::vector<Font> fonts;
};

}  // namespace ui
