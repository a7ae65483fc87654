#include "engine/sdl/WebPage.h"

#include <SDL.h>
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/AccessibilityTree.h"
#include "engine/Accessible.h"
#include "engine/FrameLoop.h"
#include "engine/KeyboardFocus.h"
#include "engine/Scene.h"
#include "engine/SceneDump.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/sdl/WebTransfer.h"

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
    // The accessible tree last given to the page, and the nodes the page asked to activate
    // since the last frame.
    std::string accessibleTree;
    std::vector<std::uint64_t> activations;
    // The node the page's focus is on (0: none), to show the focus ring on, when it moved.
    std::optional<std::uint64_t> focusMoved;
    // The drawing and the accessible values the tree was last read at.
    std::uint64_t treeDraws = ~std::uint64_t{0};
    std::uint64_t treeChanges = 0;
    // The tree is given to the page at the next animation frame, before anything else runs.
    bool mirrorDue = false;
};

// Made once by Start; the page never ends the program, so it is never freed.
std::unique_ptr<Running> running;

// The page's script side (WebPage.js) keeps its state in Module.sudokuPage.
EM_JS(void, PageFirstFrameDrawn, (), { Module['sudokuPage'].firstFrameDrawn(); });
EM_JS(void, PageRearmBack, (), { Module['sudokuPage'].armBack(); });
EM_JS(void, PageGameQuit, (), { Module['sudokuPage'].gameQuit(); });
EM_JS(void, PageFlush, (), { Module['sudokuPage'].flush(); });
EM_JS(void, PageMirror, (const char* tree), { Module['sudokuMirror'].update(JSON.parse(UTF8ToString(tree))); });

// The page's presses and focus moves, in the frame after they happened (the scene changes
// only inside frames), before the frame's own input.
void RunActivations()
{
    const std::vector<std::uint64_t> pending = std::move(running->activations);
    running->activations.clear();
    for (const std::uint64_t id : pending) {
        AccessibilityTree::Activate(running->scene, id);
    }
    if (!running->focusMoved)
        return;
    const std::uint64_t id = *running->focusMoved;
    running->focusMoved.reset();
    if (auto* focus = running->scene.FindFirstActive<KeyboardFocus>())
        focus->FocusOn(id == 0 ? nullptr : AccessibilityTree::Find(running->scene, id));
}

// Read again only when something was drawn or an accessible value changed since: what is
// shown and what it says changes with one of them.
void MirrorAccessibleTree()
{
    const std::uint64_t draws = running->scene.DrawCount();
    if (draws == running->treeDraws && engine::Accessible::Changes() == running->treeChanges)
        return;
    running->treeDraws = draws;
    running->treeChanges = engine::Accessible::Changes();
    std::string tree = AccessibilityTree::Json(running->scene);
    if (tree == running->accessibleTree)
        return;
    running->accessibleTree = std::move(tree);
    PageMirror(running->accessibleTree.c_str());
}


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
    RunActivations();
    const bool more = running->loop.Step();
    const bool firstFrame = !running->hookInstalled && running->backend.FramesPresented() > 0;
    // The first frame goes to the screen without waiting for the page to build the whole
    // mirror: that comes at the next animation frame.
    if (more && firstFrame)
        running->mirrorDue = true;
    else if (more)
        MirrorAccessibleTree();
    if (firstFrame) {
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

// While the loop idles the animation frames stop altogether (a page asking for frames costs
// the browser work at display rate even when it draws nothing): a timer for the end of the
// idle wait, or any SDL event (input, a Wake from another thread), starts them again.
bool framesPaused = false;
int idleTimer = 0;

void ResumeFrames()
{
    if (!framesPaused)
        return;
    framesPaused = false;
    emscripten_resume_main_loop();
}

void IdleTimerFired(void* timer)
{
    if (reinterpret_cast<std::intptr_t>(timer) == idleTimer)
        ResumeFrames();
}

int ResumeOnEvent(void*, SDL_Event*)
{
    ResumeFrames();
    return 1;
}

void PauseFramesFor(double seconds)
{
    framesPaused = true;
    emscripten_pause_main_loop();
    ++idleTimer;
    emscripten_async_call(&IdleTimerFired, reinterpret_cast<void*>(static_cast<std::intptr_t>(idleTimer)),
                          static_cast<int>(std::ceil(seconds * 1000.0)));
}

// Shorter idle waits are not worth stopping the frames for.
constexpr double kPauseFramesAfter = 0.05;

// The backend knows of waiting input and audio deadlines; the loop knows whether the frame
// just run started something (input that began a tween wants its next frame at once).
double SecondsUntilStepDue()
{
    return std::min(running->backend.SecondsUntilStepDue(), running->loop.SecondsUntilNextFrame());
}

void AnimationFrame()
{
    if (running == nullptr || running->done)
        return;
    if (running->mirrorDue) {
        running->mirrorDue = false;
        MirrorAccessibleTree();
    }
    if (SecondsUntilStepDue() > 0.0)
        return;
    RunStep();
    if (running->done)
        return;
    const double idle = SecondsUntilStepDue();
    if (idle > kPauseFramesAfter && !running->mirrorDue)
        PauseFramesFor(idle);
}

}  // namespace

void WebPage::Start(SdlBackend& backend, Scene& scene, FrameLoop& loop, std::function<void(int exitCode)> finished)
{
    running = std::make_unique<Running>(Running{
        backend, scene, loop, std::move(finished), false, false, false, {}, {}, {}, {}, ~std::uint64_t{0}, 0, false});
    // 0 frames per second: the browser's animation frames; no simulated infinite loop, so
    // main returns and the runtime stays alive.
    SDL_AddEventWatch(&ResumeOnEvent, nullptr);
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

// The service worker has a newer version of the site ready for the next start: the game says
// so on its home screen (UpdateNotice), in the next frame.
EMSCRIPTEN_KEEPALIVE void sudoku_update_ready()
{
    using engine::sdl::running;
    if (running == nullptr || running->done)
        return;
    running->backend.MarkNewVersionReady();
    engine::sdl::ResumeFrames();
}

// A press on a node of the accessible tree, or the focus on a grid cell (AccessibleMirror.js):
// run in the next frame, which this wakes.
EMSCRIPTEN_KEEPALIVE void sudoku_accessible_activate(double id)
{
    using engine::sdl::running;
    if (running == nullptr || running->done)
        return;
    running->activations.push_back(static_cast<std::uint64_t>(id));
    running->backend.Wake();
}

// The page's focus moved onto a node of the accessible tree (0: off the mirror): the canvas
// draws the focus ring there (AccessibleMirror.js), in the next frame, which this wakes.
EMSCRIPTEN_KEEPALIVE void sudoku_accessible_focus(double id)
{
    using engine::sdl::running;
    if (running == nullptr || running->done)
        return;
    running->focusMoved = static_cast<std::uint64_t>(id);
    running->backend.Wake();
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

// The page put pasted text in the inbox (a paste event, or the Clipboard API's answer): on
// SDL's clipboard, then ctrl+V, as a paste on the desktop arrives.
EMSCRIPTEN_KEEPALIVE void sudoku_paste_inbox()
{
    using engine::sdl::running;
    if (running == nullptr || running->done)
        return;
    const std::string text = engine::sdl::WebTransfer::TakeInbox();
    if (text.empty() || SDL_SetClipboardText(text.c_str()) != 0)
        return;
    running->backend.Injector().Key("V", true, false, false);
    engine::sdl::ResumeFrames();
}

// The page put the text of a file the player chose in the inbox.
EMSCRIPTEN_KEEPALIVE void sudoku_file_chosen()
{
    using engine::sdl::running;
    if (running == nullptr || running->done)
        return;
    engine::sdl::WebTransfer::FileChosen();
    engine::sdl::ResumeFrames();
}
}
