#include "engine/sdl/WebCanvas.h"

#include <SDL.h>
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

namespace engine::sdl {

namespace {

constexpr const char* kCanvas = "#canvas";

// Copies a box of the pixels into the canvas (WebPage.js).
EM_JS(void, WebCanvasPut, (const void* pixels, int width, int height, int x, int y, int w, int h),
      { Module['sudokuPage'].putPixels(pixels, width, height, x, y, w, h); });

EM_JS(double, WebCanvasSafeInset, (int side), { return Module['sudokuPage'].safeInset(side); });

EM_BOOL OnResize(int, const EmscriptenUiEvent*, void* self)
{
    static_cast<WebCanvas*>(self)->Fit();
    return EM_FALSE;
}

// 0xAARRGGBB (bytes B, G, R, A in memory) to bytes R, G, B, A.
std::uint32_t SwapRedBlue(std::uint32_t p)
{
    return (p & 0xFF00FF00U) | ((p >> 16) & 0xFFU) | ((p & 0xFFU) << 16);
}

}  // namespace

WebCanvas::WebCanvas(SDL_Window* window) : window(window)
{
    // SDL's own resize handler truncates CSS size x ratio; ours rounds, as the page expects.
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, nullptr);
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, &OnResize);
    Fit();
}

WebCanvas::~WebCanvas()
{
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, nullptr);
}

void WebCanvas::Fit()
{
    safeArea.reset();
    double cssWidth = 0;
    double cssHeight = 0;
    emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);
    const double ratio = emscripten_get_device_pixel_ratio();
    const int points = std::max(1, static_cast<int>(std::lround(cssWidth)));
    const int pointsHigh = std::max(1, static_cast<int>(std::lround(cssHeight)));
    const int pixels = std::max(1, static_cast<int>(std::lround(cssWidth * ratio)));
    const int pixelsHigh = std::max(1, static_cast<int>(std::lround(cssHeight * ratio)));
    int oldPoints = 0;
    int oldPointsHigh = 0;
    SDL_GetWindowSize(window, &oldPoints, &oldPointsHigh);
    // SDL sets the backing store itself when the window size changes: set ours after it.
    if (points != oldPoints || pointsHigh != oldPointsHigh)
        SDL_SetWindowSize(window, points, pointsHigh);
    int storeWidth = 0;
    int storeHeight = 0;
    emscripten_get_canvas_element_size(kCanvas, &storeWidth, &storeHeight);
    if (storeWidth != pixels || storeHeight != pixelsHigh) {
        // A new backing store starts blank.
        emscripten_set_canvas_element_size(kCanvas, pixels, pixelsHigh);
        storeBlank = true;
    }
    if (pixels == width && pixelsHigh == height && !storeBlank)
        return;
    width = pixels;
    height = pixelsHigh;
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    event.window.windowID = SDL_GetWindowID(window);
    event.window.data1 = width;
    event.window.data2 = height;
    SDL_PushEvent(&event);
}

Rect WebCanvas::SafeArea() const
{
    if (safeArea)
        return *safeArea;
    double cssWidth = 0;
    double cssHeight = 0;
    emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);
    const float scale = cssWidth > 0 ? static_cast<float>(width / cssWidth) : 1.0F;
    // Sides as CSS names them: 0 top, 1 right, 2 bottom, 3 left.
    auto inset = [scale](int side) { return std::max(0.0F, static_cast<float>(WebCanvasSafeInset(side)) * scale); };
    const float top = inset(0);
    const float right = inset(1);
    const float bottom = inset(2);
    const float left = inset(3);
    safeArea = Rect{left, top, std::max(0.0F, static_cast<float>(width) - left - right),
                    std::max(0.0F, static_cast<float>(height) - top - bottom)};
    return *safeArea;
}

void WebCanvas::Present(const PixelCanvas& frame, const PixelBox& box)
{
    safeArea.reset();
    if (frame.Width() != width || frame.Height() != height)
        return;
    // The frame's memory holds all of it: a blank store gets the whole frame.
    const PixelBox area = storeBlank ? PixelBox{0, 0, width, height} : box;
    storeBlank = false;
    if (area.Empty())
        return;
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    if (rgbaPixels != pixels) {
        // Left unfilled: a first fill would be a whole extra pass over the frame at start.
        rgba.reset(new std::uint32_t[pixels]);
        rgbaPixels = pixels;
    }
    const int rowPixels = frame.PitchBytes() / static_cast<int>(sizeof(std::uint32_t));
    for (int y = area.y0; y < area.y1; ++y) {
        const std::uint32_t* from = frame.Pixels() + static_cast<std::ptrdiff_t>(y) * rowPixels;
        std::uint32_t* to = rgba.get() + static_cast<std::ptrdiff_t>(y) * width;
        for (int x = area.x0; x < area.x1; ++x) to[x] = SwapRedBlue(from[x]);
    }
    WebCanvasPut(rgba.get(), width, height, area.x0, area.y0, area.x1 - area.x0, area.y1 - area.y0);
}

}  // namespace engine::sdl
