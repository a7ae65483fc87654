#pragma once

#include <SDL.h>

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/Backend.h"
#include "engine/sdl/DrawList.h"
#include "engine/sdl/RepaintPlan.h"
#include "engine/sdl/RoundedRectPainter.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlEventInjector.h"
#include "engine/sdl/SdlEventTranslator.h"
#include "engine/sdl/SdlSession.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/sdl/TextPainter.h"

namespace engine {
class Scene;
}

namespace engine::sdl {

struct SdlBackendSettings {
    // Offscreen video; no audio device unless SDL_AUDIODRIVER names one.
    bool headless = false;
    // Window size in screen units; the drawable may have more pixels (HiDPI).
    int width = 540;
    int height = 960;
    std::string title = "Sudoku";
    FontFiles fonts;
    // Empty: SDL's per-user preference folder for "sudoku".
    std::filesystem::path dataDir;
    // Non-owning; must outlive the backend. nullptr: the system clock. Runs with a fixed
    // time step pass a clock they advance per frame, so voices without a device keep game
    // time.
    const Clock* clock = nullptr;
};

// The engine on SDL2: a window, frames painted in memory (anti-aliased rounded rectangles,
// SDL2_ttf text cached per string and size), SDL2_mixer voices, SDL events, the per-user data
// folder and SDL's log.
//
// Draw calls are recorded and painted at EndFrame. A frame whose calls differ from the
// previous frame's only in a small part (a clock label ticking) repaints and shows only the
// box around what changed; the first frame, a new size or clear colour, lost textures and
// changes covering much of the window repaint everything.
class SdlBackend final : public Backend {
public:
    explicit SdlBackend(const SdlBackendSettings& settings);
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    // False when the window or font could not be made; Error() says why. A backend that is
    // not Ok must not be used further.
    bool Ok() const { return error.empty(); }
    const std::string& Error() const { return error; }
    // The persistent-data folder a backend with these settings uses (dataDir, else the
    // per-user preference folder), without opening anything.
    static std::filesystem::path DataFolderFor(const SdlBackendSettings& settings);

    // Draws the scene now and writes that frame as a PNG before showing it.
    bool Screenshot(Scene& scene, const std::string& path);
    // Pushes scripted player actions into SDL's queue.
    SdlEventInjector& Injector() { return *injector; }
    const SdlWindow& Window() const { return *window; }
    bool HasAudioDevice() const { return audio != nullptr && audio->HasDevice(); }
    // Text rasterisations so far (the benchmark checks idle frames make none).
    std::uint64_t TextRasterisations() const { return text ? text->RasterisedCount() : 0; }
    // Frames handed to the window so far.
    std::uint64_t FramesPresented() const { return framesPresented; }
    // The box the last frame repainted (the whole frame, part of it, or empty when nothing
    // had changed).
    const PixelBox& LastRepainted() const { return lastRepainted; }
    // The next frame is painted whole.
    void RepaintAll() { repaintAll = true; }
    // For a loop that must not block (a browser's): seconds until it should step again, 0
    // when events are waiting or the idle wait the last WaitEvents asked for has run out.
    double SecondsUntilStepDue() const;

    // Backend
    Vec2 WindowSize() const override;
    Rect SafeArea() const override;
    void PollEvents(std::vector<Event>& out) override;
    void WaitEvents(std::vector<Event>& out, double timeoutSeconds) override;
    void Wake() override;
    bool PacesFrames() const override { return window->HasVsync(); }
    bool NewVersionReady() const override { return newVersionReady; }
    // The page has a newer version ready (browser build).
    void MarkNewVersionReady() { newVersionReady = true; }
    // A page's colours in the browser. SDL 2.26 tells no desktop theme, so none there.
    void SetPageColor(Color color) override;
    std::optional<bool> SystemPrefersDark() const override;
    std::string NoticesAddress(const std::filesystem::path& gameDataDir) const override;
    // SDL_OpenURL: the desktop's default application, or a new tab beside the page.
    bool OpenDocument(const std::string& address) override;
#ifdef __EMSCRIPTEN__
    bool RunsThreads() const override { return false; }
#endif
    void BeginFrame(Color clearColor) override;
    void FillRect(const FillRectCommand& command) override;
    void OutlineRect(const OutlineRectCommand& command) override;
    void DrawText(const TextCommand& command) override;
    void PushClip(const Rect& rect) override;
    void PopClip() override;
    void EndFrame() override;
    Vec2 MeasureText(std::string_view text, float pixelSize, bool bold) override;
    std::shared_ptr<AudioClip> CreateClip(const PcmBuffer& pcm, std::string name) override;
    std::unique_ptr<AudioVoice> CreateVoice() override;
    const Clock& GetClock() const override { return *clock; }
    std::filesystem::path PersistentDataPath() const override { return dataPath; }
    void WriteLog(core::LogLevel level, std::string_view message) override;
    std::string ClipboardText() override;
    void AskForClipboardText() override;
    bool SetClipboardText(std::string_view text) override;
    bool ShareText(std::string_view text) override;
    std::string ShareLinkBase() const override;
    bool OfferDownload(std::string_view fileName, std::string_view text) override;
    bool AskForFile(std::function<void(std::string text)> done) override;
    bool Restart() override;
    void RequestPersistentStorage() override;
    std::string StorageStatus() const override;

private:
    void TranslateQueued(std::vector<Event>& out);
    void WaitOffscreen(double seconds);
    void Translate(const SDL_Event& event, std::vector<Event>& out);
    PixelBox CurrentClip() const;
    PixelBox RegionToRepaint();
    void Repaint(const PixelBox& region);
    static RepaintPlan::Call PlanCallOf(const DrawList::Entry& entry);
    void Paint(const DrawList::Entry& entry);
    bool InFrame() const;
    static Rgba ToRgba(const Color& colour);

    SystemClock systemClock;
    const Clock* clock;
    std::string error;
    std::unique_ptr<SdlSession> session;
    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<RoundedRectPainter> shapes;
    std::unique_ptr<TextPainter> text;
    std::unique_ptr<SdlAudio> audio;
    std::unique_ptr<SdlEventTranslator> translator;
    std::unique_ptr<SdlEventInjector> injector;
    std::filesystem::path dataPath;
    Uint32 wakeEvent = 0;
    // Offscreen, SDL's timed wait polls every millisecond; there we sleep on this instead
    // (Wake signals it) and look at SDL's queue between longer steps.
    bool offscreen = false;
    std::mutex wakeMutex;
    std::condition_variable wakeSignal;
    bool woken = false;
    // Monotonic seconds until which the loop asked to wait (see StepDue).
    double idleUntil = 0.0;
    // The window's canvas while a frame is painted; non-owning.
    PixelCanvas* canvas = nullptr;
    std::vector<PixelBox> clips;
    // This frame's calls and the last shown frame's.
    DrawList frame;
    DrawList shown;
    // Repaint's working memory, kept between frames.
    std::vector<RepaintPlan::Call> planCalls;
    RepaintPlan plan;
    const std::uint32_t* shownPixels = nullptr;
    bool repaintAll = true;
    PixelBox lastRepainted;
    std::uint64_t framesPresented = 0;
    bool newVersionReady = false;
    std::optional<std::string> screenshotPath;
    bool screenshotSaved = false;
};

}  // namespace engine::sdl
