#include "engine/sdl/WebPage.h"

#include <emscripten/emscripten.h>

#include <memory>
#include <string>
#include <utility>

#include "core/Log.h"
#include "engine/FrameLoop.h"
#include "engine/Scene.h"
#include "engine/SceneDump.h"
#include "engine/sdl/SdlBackend.h"

namespace engine::sdl {

namespace {

// The running game, as the page's event handlers reach it. Lives until the page goes.
struct Running {
    SdlBackend& backend;
    Scene& scene;
    FrameLoop& loop;
    std::function<void(int)> finished;
    bool hookInstalled = false;
    bool backPending = false;
    bool done = false;
    std::string dump;
};

Running* running = nullptr;

// The page's script side (WebPage.js) keeps its state in Module.sudokuPage.
EM_JS(void, PageFirstFrameDrawn, (), { Module['sudokuPage'].firstFrameDrawn(); });
EM_JS(void, PageRearmBack, (), { Module['sudokuPage'].armBack(); });
EM_JS(void, PageGameQuit, (), { Module['sudokuPage'].gameQuit(); });
EM_JS(void, PageFlush, (), { Module['sudokuPage'].flush(); });

void Leave()
{
    running->done = true;
    emscripten_cancel_main_loop();
    // The exit save happens in here; the page then flushes it and goes back in history.
    running->finished(running->loop.Finish());
    PageGameQuit();
}

void RunStep()
{
    const bool more = running->loop.Step();
    if (!running->hookInstalled && running->backend.FramesPresented() > 0) {
        running->hookInstalled = true;
        PageFirstFrameDrawn();
    }
    if (running->backPending) {
        running->backPending = false;
        // The back step was taken by the game (a popup closed, a screen back): catch the next.
        if (more)
            PageRearmBack();
    }
    if (!more)
        Leave();
}

void AnimationFrame()
{
    if (running == nullptr || running->done || !running->backend.StepDue())
        return;
    RunStep();
}

}  // namespace

void WebPage::Start(SdlBackend& backend, Scene& scene, FrameLoop& loop, std::function<void(int exitCode)> finished)
{
    running =
        new Running{backend, scene, loop, std::move(finished), false, false, false, {}};  // lives as long as the page
    // 0 frames per second: the browser's animation frames; no simulated infinite loop, so
    // main returns and the runtime stays alive.
    emscripten_set_main_loop(&AnimationFrame, 0, 0);
}

}  // namespace engine::sdl

// Called by WebPage.js.
extern "C" {

// The page was hidden: pause (the game saves on pause) in this very handler, then flush.
EMSCRIPTEN_KEEPALIVE void sudoku_page_hidden()
{
    using engine::sdl::running;
    if (running == nullptr || running->done)
        return;
    running->backend.Injector().Pause();
    engine::sdl::RunStep();
    engine::sdl::PageFlush();
}

// The history's back step: the game's back key, handled in the next frame.
EMSCRIPTEN_KEEPALIVE void sudoku_back_pressed()
{
    using engine::sdl::running;
    if (running == nullptr || running->done)
        return;
    running->backend.Injector().Key("Escape", false, false, false);
    running->backPending = true;
}

// The scene as the native --dump-scene writes it (window pixels); WebPage.js converts it to
// CSS pixels. The text stays valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* sudoku_dump_scene()
{
    using engine::sdl::running;
    if (running == nullptr)
        return "";
    running->dump = engine::DumpSceneJson(running->scene);
    return running->dump.c_str();
}
}
