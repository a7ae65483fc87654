#pragma once

#include <functional>

namespace engine {
class FrameLoop;
class Scene;
}  // namespace engine

namespace engine::sdl {

class SdlBackend;

// Runs the frame loop the way the platform wants it run, then hands the scene's exit code
// to `finished` once (after FrameLoop::Finish: the exit save and the tree's teardown).
//
// On the desktop: FrameLoop::Run, and `finished` before this returns. In a browser: one
// Step per animation frame when there is input or the loop's idle wait has run out, plus
// the page's own duties (see WebPage.h); this returns at once, so the backend, scene, loop
// and whatever `finished` refers to must live on the heap and are never freed.
void RunFrames(SdlBackend& backend, Scene& scene, FrameLoop& loop, std::function<void(int exitCode)> finished);

}  // namespace engine::sdl
