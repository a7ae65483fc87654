/*
 * Recomputes the scene's clear colour on each update from an undimmed base, blending in the
 * overlays of the visible popups. The base comes from SetColor, or from the scene at the first
 * update when no theme has set one. It is kept apart from the clear colour because Update
 * overwrites that: starting from the last result would darken the edge further with each frame.
 */
#include "ui/SceneBackgroundTheme.h"

#include <algorithm>
#include <vector>

#include "engine/Backend.h"
#include "engine/CanvasGroup.h"
#include "engine/Graphic.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "ui/Popup.h"
#include "ui/PopupManager.h"

namespace ui {

using namespace services;

namespace {

// The item id of the dim a popup lays over the canvas.
constexpr const char* OverlayItemId = "overlay";

// Takes the first themed graphic under the popup that has the overlay id and a target; with none,
// the popup adds no dim.
const engine::Graphic* FindOverlay(const Popup& popup)
{
    for (const ThemeGraphicBehaviour* theme : popup.Owner().GetComponentsInChildren<ThemeGraphicBehaviour>()) {
        if (theme->id == OverlayItemId && theme->TargetGraphic())
            return theme->TargetGraphic();
    }
    return nullptr;
}

// Popups that show at least partly (fading in or out included), in drawing order: they are
// siblings under one parent, so the sibling order is the drawing order.
std::vector<const Popup*> VisiblePopups()
{
    std::vector<const Popup*> visible;
    if (!PopupManager::Exists())
        return visible;
    for (const PopupManager::PopupInfo& info : PopupManager::Instance()->popupInfos) {
        const Popup* popup = info.popup.Get();
        if (popup && popup->Owner().ActiveInHierarchy())
            visible.push_back(popup);
    }
    std::stable_sort(visible.begin(), visible.end(), [](const Popup* a, const Popup* b) {
        return a->Owner().SiblingIndex() < b->Owner().SiblingIndex();
    });
    return visible;
}

engine::Color DimmedBy(engine::Color base, const engine::Graphic& overlay)
{
    const engine::Color dim = overlay.GetColor();
    const float alpha = dim.a * engine::CanvasGroup::EffectiveAlpha(overlay.Owner());
    // The dim takes the base's alpha first, so the blend changes the colour but not the opacity of
    // the result.
    return engine::Color::Lerp(base, dim.WithAlpha(base.a), alpha);
}

}  // namespace

engine::Color SceneBackgroundTheme::BaseColor() const
{
    if (baseColor)
        return *baseColor;
    const engine::Scene* scene = GetScene();
    return scene ? scene->ClearColor() : engine::Color{};
}

void SceneBackgroundTheme::SetColor(engine::Color color)
{
    baseColor = color;
    if (engine::Scene* scene = GetScene()) {
        scene->SetClearColor(color);
        scene->GetBackend().SetPageColor(color);
    }
}

void SceneBackgroundTheme::Update(float deltaSeconds)
{
    (void)deltaSeconds;
    engine::Scene* scene = GetScene();
    if (!scene)
        return;
    // Must be read before the first dimmed colour is written below, or the dim would become part
    // of the base.
    if (!baseColor)
        baseColor = scene->ClearColor();
    engine::Color edge = *baseColor;
    for (const Popup* popup : VisiblePopups()) {
        // Each overlay blends over the result of those beneath it: two black dims of 0.5 leave a
        // quarter of the base colour.
        if (const engine::Graphic* overlay = FindOverlay(*popup))
            edge = DimmedBy(edge, *overlay);
    }
    scene->SetClearColor(edge);
}

}  // namespace ui
