/*
 * Hands the loop to the web page in an Emscripten build; elsewhere runs it to its end and passes
 * on its result.
 */
#include "engine/sdl/FrameRunner.h"

#include <utility>

#include "engine/FrameLoop.h"
#ifdef __EMSCRIPTEN__
#include "engine/sdl/WebPage.h"
#endif

namespace engine::sdl {

void RunFrames(SdlBackend& backend, Scene& scene, FrameLoop& loop, std::function<void(int exitCode)> finished)
{
#ifdef __EMSCRIPTEN__
    WebPage::Start(backend, scene, loop, std::move(finished));
#else
    (void)backend;
    (void)scene;
    finished(loop.Run());
#endif
}

}  // namespace engine::sdl
