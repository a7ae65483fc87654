#pragma once

#include "engine/SceneObject.h"

// The save problem notice on the root canvas, above the screens and popups:
//
//   save_notice             fills the canvas, takes no taps; CanvasGroup, SaveProblemNotice
//     panel                 rounded strip near the top, in the theme's text colour
//       text                the message, in the theme's surface colour (inverted, as a toast)
namespace scene {

void BuildSaveNotice(engine::SceneObject& canvas);

}  // namespace scene
