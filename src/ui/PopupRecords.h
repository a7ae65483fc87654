#pragma once

#include <string>
#include <vector>

#include "core/JsonNode.h"
#include "core/Result.h"
#include "engine/Vec2.h"
#include "ui/Popup.h"

namespace ui {

// How one popup opens and closes, as the designers set it in data/scene.json:
//
//   "popups": [
//     {"id": "puzzle_complete", "canAndroidBackClosePopup": true, "animDuration": 0.35,
//      "animType": "Zoom", "animCurve": [[0, 0], [0.7, 1.05], [1, 1]]}, ...]
//
// "canAndroidBackClosePopup" (default false), "animDuration" (seconds, 0 to 10, default
// 0.3), "animType" ("Fade" or "Zoom", default "Fade") and "animCurve" (keys [t, value], t
// from 0 to 1 strictly ascending; default: a slight overshoot) are optional.
struct PopupRecord {
    std::string id;
    bool canAndroidBackClosePopup = false;
    float animDuration = 0.3f;
    Popup::AnimType animType = Popup::AnimType::Fade;
    std::vector<engine::Vec2> animCurve;

    // Writes the settings into the popup (its animContainer is scene wiring, not data).
    void ApplyTo(Popup& popup) const;
};

// The default zoom curve: up to 1.05 at 70 % of the time, settling at 1.
std::vector<engine::Vec2> DefaultPopupZoomCurve();

// The whole "popups" record; the error names the entry and the problem
// ("popups[2] (\"settings\"): \"animType\" must be \"Fade\" or \"Zoom\"").
core::Result<std::vector<PopupRecord>> LoadPopupRecords(const core::JsonNode& popups);

// The record of the id, or nullptr.
const PopupRecord* FindPopupRecord(const std::vector<PopupRecord>& records, const std::string& id);

}  // namespace ui
