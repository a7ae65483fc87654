#pragma once

#include <functional>

namespace engine {
class FrameLoop;
class Scene;
}  // namespace engine

namespace engine::sdl {

class SdlBackend;

// The browser build's duties towards its page (the script side is WebPage.js, run before the
// game starts):
// - frames: one FrameLoop::Step per animation frame when input waits or the loop's idle wait
//   has run out, so an idle page draws nothing and costs next to nothing;
// - background: when the page is hidden (visibilitychange, pagehide) the game pauses and
//   saves from that event handler itself, and the persistent folder is flushed to IndexedDB
//   at once, because a hidden page gets no more animation frames;
// - saves: the persistent folder (WebPersistentFolder.h) is mounted on IndexedDB and loaded
//   before the game starts; every write into it is flushed; storage the browser refuses is
//   told to the player once;
// - back: the history's back step (a phone's back button) is the game's back key; when the
//   game quits on it, the page goes back in history, as the app would close;
// - safe area: the CSS env(safe-area-inset-*) insets (read for WebCanvas);
// - updates: when the service worker has taken a newer version of the site, the backend
//   answers NewVersionReady (the game tells the player; it never reloads by itself);
// - the test hook window.sudoku (dumpScene, readSave), set once the first frame is drawn.
class WebPage {
public:
    // Starts the animation frames (see FrameRunner.h); returns at once.
    static void Start(SdlBackend& backend, Scene& scene, FrameLoop& loop, std::function<void(int exitCode)> finished);

};

}  // namespace engine::sdl
