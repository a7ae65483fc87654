#include "engine/sdl/WebCanvas.h"

#include <SDL.h>
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

#include "core/Log.h"

namespace engine::sdl {

namespace {

constexpr const char* kCanvas = "#canvas";

// A canvas's ImageData is bytes R, G, B, A: the frame is painted in that order to be put as it is.
static_assert(pixel_mix::kRedShift == 0 && pixel_mix::kGreenShift == 8 && pixel_mix::kBlueShift == 16 &&
                  pixel_mix::kAlphaShift == 24,
              "the browser build paints words 0xAABBGGRR");

// Copies a box of the pixels into the canvas (WebPage.js).
EM_JS(void, WebCanvasPut, (const void* pixels, int width, int height, int x, int y, int w, int h),
      { Module['sudokuPage'].putPixels(pixels, width, height, x, y, w, h); });

EM_JS(double, WebCanvasSafeInset, (int side), { return Module['sudokuPage'].safeInset(side); });

EM_BOOL OnResize(int, const EmscriptenUiEvent*, void* self)
{
    static_cast<WebCanvas*>(self)->Fit();
    return EM_FALSE;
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
    // The canvas takes the frame's memory as it is (bytes R, G, B, A, rows one after another).
    if (frame.PitchBytes() != width * static_cast<int>(sizeof(std::uint32_t))) {
        core::Log::Error("[WebCanvas] Present : the frame's rows are not contiguous");
        return;
    }
    // The frame's memory holds all of it: a blank store gets the whole frame.
    const PixelBox area = storeBlank ? PixelBox{0, 0, width, height} : box;
    storeBlank = false;
    if (area.Empty())
        return;
    WebCanvasPut(frame.Pixels(), width, height, area.x0, area.y0, area.x1 - area.x0, area.y1 - area.y0);
}

}  // namespace engine::sdl
