#pragma once

#include <optional>

#include "engine/Rect.h"
#include "engine/sdl/PixelCanvas.h"

struct SDL_Window;

namespace engine::sdl {

// The page's <canvas id="canvas"> as the browser build's screen. Its backing store is kept at
// device pixels (CSS size x devicePixelRatio, rounded) through resizes, rotations and zoom,
// with SDL's window sized in CSS pixels, so pointer positions map as on a HiDPI desktop.
// Frames reach it through its 2D context, only the part that changed: no WebGL needed, and
// crisp at any ratio.
class WebCanvas {
public:
    // Takes over the canvas's sizing from SDL; `window` is SDL's window on that canvas.
    explicit WebCanvas(SDL_Window* window);
    ~WebCanvas();
    WebCanvas(const WebCanvas&) = delete;
    WebCanvas& operator=(const WebCanvas&) = delete;

    int PixelWidth() const { return width; }
    int PixelHeight() const { return height; }
    // Sizes the backing store to the canvas's CSS box now; a new size or ratio queues a window
    // event so the next frame is laid out and painted whole.
    void Fit();
    // The canvas minus the page's CSS env(safe-area-inset-*) insets, in its pixels. Read from
    // the page once per frame: layout asks for it many times, and each read makes the browser
    // compute the page's style and layout.
    Rect SafeArea() const;
    // Copies `box` of the frame into the page canvas (the canvas must be this size), straight
    // from the frame's memory: its words are in the canvas's byte order and its rows contiguous.
    void Present(const PixelCanvas& frame, const PixelBox& box);

private:
    SDL_Window* window;
    int width = 0;
    int height = 0;
    // The backing store was made again (cleared) since the last Present.
    bool storeBlank = true;
    // The safe area read since the last Present or resize.
    mutable std::optional<Rect> safeArea;
};

}  // namespace engine::sdl
