#pragma once

#include <memory>
#include <string>

#include "engine/Rect.h"
#include "engine/sdl/PixelCanvas.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace engine::sdl {

class WebCanvas;

struct SdlWindowSettings {
    std::string title = "Sudoku";
    // Window size in screen coordinates (on HiDPI screens the drawable has more pixels).
    int width = 540;
    int height = 960;
    // The offscreen driver: never shown, presented through the window surface.
    bool headless = false;
};

// The game's one window and the way frames reach it. Frames are painted on a PixelCanvas and
// handed over (the part that changed, or whole): through a streaming texture and a GPU renderer (with vsync) when one
// exists, else straight into the window's surface. Everything the engine draws is in
// drawable pixels (PixelWidth/PixelHeight); pointer positions arrive in window coordinates
// and are converted with PixelsPerPoint. In a browser the window is the page's canvas, sized
// by the page, and frames go to it through WebCanvas.
class SdlWindow {
public:
    explicit SdlWindow(const SdlWindowSettings& settings);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    bool Ok() const { return error.empty(); }
    const std::string& Error() const { return error; }

    // "opengl", ... for a GPU renderer; "window surface" without one.
    const std::string& PresenterName() const { return presenterName; }
    // Whether Present waits for the display (then the frame loop need not pace itself).
    bool HasVsync() const { return vsync; }

    int PixelWidth() const;
    int PixelHeight() const;
    // Drawable pixels per window coordinate (2 on a typical HiDPI screen, else 1).
    float PixelsPerPoint() const;
    // The part of the drawable clear of notches and system bars, in drawable pixels: the whole
    // window on the desktop, the page's safe-area insets taken off in a browser.
    Rect SafeArea() const;
    // Window id that SDL events carry; used to build injected events.
    unsigned WindowId() const;

    // The canvas for the next frame, sized to the drawable: the window surface itself when
    // there is no GPU renderer (nothing to copy), else memory that Present uploads.
    PixelCanvas& BeginFrame();
    // Shows the canvas, copying over only `changed` (pixels outside it must be as last
    // shown); a new texture or surface memory is filled whole.
    void Present(const PixelBox& changed);
    // The last frame painted (for screenshots).
    const PixelCanvas& Canvas() const { return canvas; }
    // After SDL reports lost render targets or a new size: GPU objects are made again.
    void ResetPresenter();

private:
    bool EnsureTexture(int width, int height);

    PixelCanvas canvas;
    SDL_Window* window = nullptr;
#ifdef __EMSCRIPTEN__
    std::unique_ptr<WebCanvas> page;
#endif
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    int textureWidth = 0;
    int textureHeight = 0;
    // The texture holds nothing yet: the next upload is whole.
    bool textureFresh = true;
    std::string presenterName;
    bool vsync = false;
    std::string error;
};

}  // namespace engine::sdl
