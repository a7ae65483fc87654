/*
 * Opens the window and carries painted frames to the screen by one of three routes: the page's
 * canvas in a browser, a streaming texture on an accelerated renderer, or the window's own
 * surface. The constructor settles the route, and later methods tell the last two apart by whether
 * renderer is null. A frame starts in BeginFrame, which sizes or attaches the canvas, is painted
 * by the caller and ends in Present, which hands over the changed box. A failed step in the
 * constructor leaves its reason in error, which Ok() reads.
 */
#include "engine/sdl/SdlWindow.h"

#include <SDL.h>

#include <cstring>

#include "core/Log.h"
#include "engine/sdl/SdlPixelFormat.h"
#ifdef __EMSCRIPTEN__
#include "engine/sdl/WebCanvas.h"
#endif

using namespace core;

namespace engine::sdl {

SdlWindow::SdlWindow(const SdlWindowSettings& settings)
{
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.headless)
        flags |= SDL_WINDOW_HIDDEN;
    window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                              settings.height, flags);
    if (window == nullptr) {
        error = std::string("SDL_CreateWindow: ") + SDL_GetError();
        return;
    }
#ifdef __EMSCRIPTEN__
    page = std::make_unique<WebCanvas>(window);
    presenterName = "page canvas";
    vsync = true;  // the browser's animation frames pace the loop
    return;
#endif
    if (!settings.headless) {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (renderer == nullptr) {
            Log::Warning("[SdlWindow] No GPU renderer ({0}); presenting through the window surface", SDL_GetError());
        }
    }
    if (renderer != nullptr) {
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(renderer, &info);
        presenterName = info.name;
        // Vsync was only a request, so the renderer's own flags decide whether the frame loop may
        // leave pacing to Present.
        vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
        return;
    }
    // The surface must be the driver's own framebuffer, not one SDL emulates on a GPU
    // renderer behind our back (that would cost a second copy per frame).
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_GetWindowSurface(window) == nullptr) {
        error = std::string("SDL_GetWindowSurface: ") + SDL_GetError();
        return;
    }
    presenterName = "window surface";
}

SdlWindow::~SdlWindow()
{
#ifdef __EMSCRIPTEN__
    // The page object was given this window and listens for resizes, so it goes while the window
    // still exists.
    page.reset();
#endif
    // Reverse order of making: the texture belongs to the renderer and the renderer to the window.
    // The null checks cover the surface route and a constructor that stopped early.
    if (texture != nullptr)
        SDL_DestroyTexture(texture);
    if (renderer != nullptr)
        SDL_DestroyRenderer(renderer);
    if (window != nullptr)
        SDL_DestroyWindow(window);
}

int SdlWindow::PixelWidth() const
{
    int w = 0;
    int h = 0;
#ifdef __EMSCRIPTEN__
    return page->PixelWidth();
#endif
    if (renderer != nullptr) {
        SDL_GetRendererOutputSize(renderer, &w, &h);
    } else if (SDL_Surface* surface = SDL_GetWindowSurface(window)) {
        w = surface->w;
    }
    return w;
}

int SdlWindow::PixelHeight() const
{
    int w = 0;
    int h = 0;
#ifdef __EMSCRIPTEN__
    return page->PixelHeight();
#endif
    if (renderer != nullptr) {
        SDL_GetRendererOutputSize(renderer, &w, &h);
    } else if (SDL_Surface* surface = SDL_GetWindowSurface(window)) {
        h = surface->h;
    }
    return h;
}

float SdlWindow::PixelsPerPoint() const
{
    int points = 0;
    int unused = 0;
    SDL_GetWindowSize(window, &points, &unused);
    if (points <= 0)
        return 1.0F;
    // With 1080 drawable pixels across a window 540 points wide this gives 2.
    return static_cast<float>(PixelWidth()) / static_cast<float>(points);
}

Rect SdlWindow::SafeArea() const
{
#ifdef __EMSCRIPTEN__
    return page->SafeArea();
#else
    return Rect{0, 0, static_cast<float>(PixelWidth()), static_cast<float>(PixelHeight())};
#endif
}

unsigned SdlWindow::WindowId() const
{
    return SDL_GetWindowID(window);
}

void SdlWindow::ResetPresenter()
{
    if (texture != nullptr)
        SDL_DestroyTexture(texture);
    texture = nullptr;
    textureWidth = 0;
    textureHeight = 0;
}

bool SdlWindow::EnsureTexture(int width, int height)
{
    if (texture != nullptr && textureWidth == width && textureHeight == height)
        return true;
    ResetPresenter();
    texture = SDL_CreateTexture(renderer, kFramePixelFormat, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (texture == nullptr) {
        Log::Error("[SdlWindow] Frame texture {0}x{1}: {2}", width, height, SDL_GetError());
        return false;
    }
    textureWidth = width;
    textureHeight = height;
    // A new streaming texture has undefined contents, so Present must fill it whole before it may
    // update parts.
    textureFresh = true;
    return true;
}

PixelCanvas& SdlWindow::BeginFrame()
{
#ifdef __EMSCRIPTEN__
    canvas.Resize(PixelWidth(), PixelHeight());
    return canvas;
#endif
    if (renderer != nullptr) {
        canvas.Resize(PixelWidth(), PixelHeight());
        return canvas;
    }
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    // A null surface gives format 0, which matches neither constant, so the attaching branch never
    // sees null; the canvas is then sized 0 by 0 and Present returns at once.
    const Uint32 format = surface == nullptr ? 0 : surface->format->format;
    // Our pixels are opaque, which a surface of the same layout without alpha takes as it is.
    if (format == kFramePixelFormat || format == kFrameOpaqueFormat) {
        // Attached again for each frame, because SDL may replace the surface and its memory after
        // a resize.
        canvas.Attach(static_cast<std::uint32_t*>(surface->pixels), surface->w, surface->h, surface->pitch);
    } else {
        canvas.Resize(surface == nullptr ? 0 : surface->w, surface == nullptr ? 0 : surface->h);
    }
    return canvas;
}

void SdlWindow::Present(const PixelBox& changed)
{
    if (canvas.Width() <= 0 || canvas.Height() <= 0)
        return;
#ifdef __EMSCRIPTEN__
    page->Present(canvas, changed);
    return;
#endif
    const PixelBox whole{0, 0, canvas.Width(), canvas.Height()};
    PixelBox box = changed.Intersect(whole);
    if (box.Empty())
        return;
    if (renderer != nullptr) {
        if (!EnsureTexture(canvas.Width(), canvas.Height()))
            return;
        if (textureFresh)
            box = whole;
        textureFresh = false;
        const SDL_Rect area{box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0};
        // SDL wants the address of the box's first pixel, not the frame's. With a pitch of 400
        // bytes, a box starting at x 5, y 10 begins 10 * 400 + 5 * 4 = 4020 bytes in.
        const auto* first = reinterpret_cast<const std::uint8_t*>(canvas.Pixels()) +
                            static_cast<std::ptrdiff_t>(box.y0) * canvas.PitchBytes() +
                            static_cast<std::ptrdiff_t>(box.x0) * 4;
        SDL_UpdateTexture(texture, &area, first, canvas.PitchBytes());
        // The whole texture is drawn even after a partial upload, since the back buffer's contents
        // are undefined once a frame has been presented.
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
        return;
    }
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (surface == nullptr)
        return;
    // A frame painted for the previous size is skipped; the resize asks for a new one.
    if (surface->w != canvas.Width() || surface->h != canvas.Height())
        return;
    // Equal pointers mean the frame was painted in the surface itself and needs no copy.
    if (canvas.Pixels() != surface->pixels) {
        // Converted memory cannot tell what it held before: convert the whole frame.
        box = whole;
        if (SDL_ConvertPixels(canvas.Width(), canvas.Height(), kFramePixelFormat, canvas.Pixels(), canvas.PitchBytes(),
                              surface->format->format, surface->pixels, surface->pitch) != 0) {
            Log::Error("[SdlWindow] Present : {0}", SDL_GetError());
            return;
        }
    }
    const SDL_Rect area{box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0};
    SDL_UpdateWindowSurfaceRects(window, &area, 1);
}

}  // namespace engine::sdl
