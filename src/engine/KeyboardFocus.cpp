/*
 * Keeps one focused object and a ring drawn around it. Update() first lets a pointer press clear
 * the focus, then applies the frame's keys in order, and ends with PlaceRing(), which checks the
 * focus against the current stops and fits the ring to it. Because that happens on each update,
 * the ring follows a target that moves or resizes. FocusOn() takes the same path, so an object
 * that is not a stop loses the focus at once.
 */
#include "engine/KeyboardFocus.h"

#include <algorithm>
#include <vector>

#include "engine/AccessibilityTree.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"

namespace engine {
namespace {

// Two bands, dark outside and light inside, so the ring shows on any background.
constexpr float OuterBand = 9.0f;
constexpr float InnerBand = 5.0f;
constexpr float Margin = 6.0f;
constexpr float Radius = 24.0f;

Image* AddBand(SceneObject& parent, const char* name, float inset, float width, Color color)
{
    SceneObject* band = parent.CreateChild(name);
    band->Transform().SetFill(inset, inset, inset, inset);
    auto* image = band->AddComponent<Image>();
    image->SetFilled(false);
    image->SetCornerRadius(Radius);
    image->SetOutline(width, color);
    // The ring overlaps the control it marks, so as a raycast target it could take the taps meant
    // for that control.
    image->SetRaycastTarget(false);
    return image;
}

}  // namespace

void KeyboardFocus::Awake()
{
    SceneObject* frame = Owner().CreateChild("focus_ring");
    AddBand(*frame, "outer", 0.0f, OuterBand, Color(0.06f, 0.08f, 0.13f, 1.0f));
    // Inset by the outer band's width, so the light band starts exactly where the dark one ends.
    AddBand(*frame, "inner", OuterBand, InnerBand, Color(1.0f, 1.0f, 1.0f, 1.0f));
    frame->SetActive(false);
    ring = frame;
}

void KeyboardFocus::Update(float deltaSeconds)
{
    (void)deltaSeconds;
    Scene* scene = GetScene();
    if (scene == nullptr) {
        return;
    }
    const Input& input = scene->GetInput();
    if (input.IsPointerDown()) {
        focused = nullptr;
    }
    // Order matters within a frame: Tab followed by Return presses the stop that Tab has just
    // reached.
    for (const KeyEvent& key : input.KeysPressed()) {
        if (key.key == Key::Tab && !key.ctrl && !key.alt) {
            Move(key.shift ? -1 : 1);
        } else if ((key.key == Key::Return || key.key == Key::Space) && focused) {
            AccessibilityTree::Press(*focused.Get());
        }
    }
    PlaceRing();
}

void KeyboardFocus::FocusOn(SceneObject* object)
{
    focused = object;
    PlaceRing();
}

// From the focused stop to the next one in `step`'s direction, round the ends; from none to
// the first (or the last).
void KeyboardFocus::Move(int step)
{
    // Update(), the only caller, has already returned if there is no scene.
    const std::vector<SceneObject*> stops = AccessibilityTree::FocusOrder(*GetScene());
    if (stops.empty()) {
        focused = nullptr;
        return;
    }
    const auto count = static_cast<int>(stops.size());
    const auto at = std::find(stops.begin(), stops.end(), focused.Get());
    int next = step > 0 ? 0 : count - 1;
    if (at != stops.end()) {
        // Adding count keeps the remainder from going negative: from stop 0 of 5 with step -1, (0
        // - 1 + 5) % 5 is 4. Forward from stop 4 it gives 0.
        next = (static_cast<int>(at - stops.begin()) + step + count) % count;
    }
    focused = stops[static_cast<std::size_t>(next)];
}

// Around the focused stop while it is one (a closed popup's button is not): else hidden.
void KeyboardFocus::PlaceRing()
{
    SceneObject* frame = ring.Get();
    if (frame == nullptr) {
        return;
    }
    SceneObject* target = focused.Get();
    if (target != nullptr) {
        const std::vector<SceneObject*> stops = AccessibilityTree::FocusOrder(*GetScene());
        if (std::find(stops.begin(), stops.end(), target) == stops.end()) {
            focused = nullptr;
            target = nullptr;
        }
    }
    if (target == nullptr) {
        frame->SetActive(false);
        return;
    }
    const Rect box = target->Transform().WindowRect();
    Vec2 a;
    Vec2 b;
    const RectTransform& space = Owner().Transform();
    // A failed conversion only hides the ring; the focus stays, so the ring returns once the
    // conversion works.
    if (!space.WindowToLocal({box.x, box.y}, a) || !space.WindowToLocal({box.x + box.width, box.y + box.height}, b)) {
        frame->SetActive(false);
        return;
    }
    const Rect own = space.LocalRect();
    // Local coordinates start at the pivot, while SetFixed below measures from the lower-left
    // corner, so own's origin is subtracted: with own.x -500 and a left edge at -200, low.x is
    // 294. Taking min and abs makes the result independent of which corner is lower in local
    // space.
    const Vec2 low{std::min(a.x, b.x) - own.x - Margin, std::min(a.y, b.y) - own.y - Margin};
    const Vec2 size{std::abs(b.x - a.x) + 2 * Margin, std::abs(b.y - a.y) + 2 * Margin};
    frame->Transform().SetFixed({0.0f, 0.0f}, size, low);
    frame->SetActive(true);
}

}  // namespace engine
