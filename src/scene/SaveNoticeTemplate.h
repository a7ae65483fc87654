#pragma once

#include "engine/SceneObject.h"

// The notices on the root canvas, above the screens and popups, one shape for both:
//
//   save_notice             fills the canvas, takes no taps; CanvasGroup, SaveProblemNotice
//     panel                 rounded strip near the top, in the theme's text colour
//       text                the message, in the theme's surface colour (inverted, as a toast)
//   update_notice           the same, with UpdateNotice ("A new version is ready ...")
namespace scene {

void BuildSaveNotice(engine::SceneObject& canvas);
void BuildUpdateNotice(engine::SceneObject& canvas);

}  // namespace scene
