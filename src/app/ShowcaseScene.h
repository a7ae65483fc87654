#pragma once

#include <filesystem>

namespace engine {
class Scene;
}

namespace app {

// The developer's showcase, built on the game's services: a save manager and the theme
// manager with the themes of <gameDataDir>/scene.json, a rounded panel and a 3 x 3 grid of
// labelled cells coloured by theme item ids, a button that plays a synthesised chime and
// pulses a badge (UIAnimation), and a button (or the T key) that switches to the next theme,
// which the exit save keeps. Object paths (for scripts and dumps):
//   Canvas/Background, Canvas/Panel, Canvas/Panel/Title/Label, Canvas/Panel/Subtitle/Label,
//   Canvas/Panel/Grid/Cell1 ... Cell9 (each with /Label), Canvas/Panel/Badge (+ /Label),
//   Canvas/Panel/PlayButton (+ /Label), Canvas/Panel/ThemeButton (+ /Label)
// False (and logged) when the themes cannot be read.
bool BuildShowcaseScene(engine::Scene& scene, const std::filesystem::path& gameDataDir);

}  // namespace app
