#pragma once

#include <string>

struct SDL_Window;
struct SDL_Renderer;

namespace engine::sdl {

struct SdlWindowSettings {
    std::string title = "Sudoku";
    // Window size in screen coordinates (on HiDPI screens the drawable has more pixels).
    int width = 540;
    int height = 960;
    // The offscreen driver: software renderer, no vsync, never shown to anybody.
    bool headless = false;
};

// The game's one window and its renderer. Everything the engine draws is in drawable
// pixels (PixelWidth/PixelHeight); pointer positions arrive in window coordinates and
// are converted with PixelsPerPoint.
class SdlWindow {
public:
    explicit SdlWindow(const SdlWindowSettings& settings);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    bool Ok() const { return window != nullptr && renderer != nullptr; }
    const std::string& Error() const { return error; }

    SDL_Window* Window() const { return window; }
    SDL_Renderer* Renderer() const { return renderer; }
    // "software", "opengl", ...: shown in the log and the benchmark.
    const std::string& RendererName() const { return rendererName; }
    bool HasVsync() const { return vsync; }

    int PixelWidth() const;
    int PixelHeight() const;
    // Drawable pixels per window coordinate (2 on a typical HiDPI screen, else 1).
    float PixelsPerPoint() const;
    // Window id that SDL events carry; used to build injected events.
    unsigned WindowId() const;

private:
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::string rendererName;
    bool vsync = false;
    std::string error;
};

}  // namespace engine::sdl
