#pragma once

namespace engine {
class Scene;
}

namespace app {

// The developer's showcase: a themed, rounded panel with text, a 3 x 3 grid of labelled
// cells, a button that plays a synthesised chime and pulses a badge, and a button that
// switches between a light and a dark palette. Object paths (for scripts and dumps):
//   Canvas/Background, Canvas/Panel, Canvas/Panel/Title, Canvas/Panel/Subtitle,
//   Canvas/Panel/Badge, Canvas/Panel/Badge/Label, Canvas/Panel/Grid/Cell1 ... Cell9,
//   Canvas/Panel/PlayButton (+ /Label), Canvas/Panel/ThemeButton (+ /Label)
void BuildShowcaseScene(engine::Scene& scene);

}  // namespace app
