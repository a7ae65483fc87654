/*
 * Runs a frame-based engine on SDL. Draw calls between BeginFrame and EndFrame are recorded in
 * `frame` with the clip in force; EndFrame compares them with `shown`, repaints the region that
 * differs, presents it and swaps the two lists. Input goes from SDL's queue through Translate into
 * the engine's event list, either at once (PollEvents) or after a wait that audio deadlines can
 * shorten and Wake can end. Audio, clipboard, log and browser services are mostly thin passes to
 * SDL or to the page. A non-null `canvas` is what marks a frame as open.
 */
#include "engine/sdl/SdlBackend.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>

#include "core/Log.h"
#include "engine/Alignment.h"
#include "engine/Scene.h"
#include "engine/sdl/NoticesAddress.h"
#include "engine/sdl/Screenshot.h"
#ifdef __EMSCRIPTEN__
#include <emscripten/console.h>

#include "engine/sdl/WebTransfer.h"
#include "engine/sdl/WebPersistentFolder.h"
#include "engine/sdl/WebTheme.h"
#endif

using namespace core;

namespace engine::sdl {

namespace {

// A thickness of 0 stands for a filled shape; outlines pass their own positive thickness.
RoundedRectPainter::Shape ShapeOf(const Rect& r, float radius, float thickness)
{
    return RoundedRectPainter::Shape{r.x, r.y, r.width, r.height, radius, thickness};
}

// The engine turns counter-clockwise for positive angles; the painters clockwise.
double ClockwiseAngle(float rotation)
{
    return -static_cast<double>(rotation);
}

// SDL allocates the path it returns, so it is copied into the result before SDL_free. On failure
// the working folder serves instead, so callers get a path either way.
std::filesystem::path PreferencePath()
{
#ifdef __EMSCRIPTEN__
    return kWebPersistentFolder;
#endif
    char* path = SDL_GetPrefPath("", "sudoku");
    if (path == nullptr) {
        Log::Warning("[SdlBackend] No per-user data folder ({0}); using the working folder", SDL_GetError());
        return std::filesystem::current_path();
    }
    std::filesystem::path result(path);
    SDL_free(path);
    return result;
}

// Keeps the wait within what an int of milliseconds can hold: 3600 s becomes 3,600,000 ms, and
// even an infinite timeout is cut to that.
constexpr double kMaxWaitSeconds = 3600.0;
// How often an offscreen wait looks at SDL's queue (signals and SDL's own events arrive
// there; Wake ends the wait at once).
constexpr auto kOffscreenStep = std::chrono::milliseconds(50);

}  // namespace

// Each part is built on the ones before it, so the first failure stores its error and returns,
// leaving the later pointers null. Ok() reads that stored error.
SdlBackend::SdlBackend(const SdlBackendSettings& settings)
    : clock(settings.clock != nullptr ? settings.clock : &systemClock)
{
    session = std::make_unique<SdlSession>(SdlSessionSettings{settings.headless});
    if (!session->Ok()) {
        error = session->Error();
        return;
    }
    window = std::make_unique<SdlWindow>(
        SdlWindowSettings{settings.title, settings.width, settings.height, settings.headless});
    if (!window->Ok()) {
        error = window->Error();
        return;
    }
    shapes = std::make_unique<RoundedRectPainter>();
    text = std::make_unique<TextPainter>(settings.fonts);
    if (!text->Ok()) {
        error = text->Error();
        return;
    }
    audio = std::make_unique<SdlAudio>(session->AudioWanted(), *clock);
    translator = std::make_unique<SdlEventTranslator>(*window);
    injector = std::make_unique<SdlEventInjector>(*window);
    dataPath = DataFolderFor(settings);
    // Reserves one event type of our own. Wake pushes it and Translate drops it, so it ends a wait
    // without reaching the engine.
    wakeEvent = SDL_RegisterEvents(1);
    offscreen = settings.headless;
    Log::Info("[SdlBackend] frames through {0}, {1}x{2} pixels, audio {3}", window->PresenterName(),
              window->PixelWidth(), window->PixelHeight(), audio->HasDevice() ? SDL_GetCurrentAudioDriver() : "off");
}

std::filesystem::path SdlBackend::DataFolderFor(const SdlBackendSettings& settings)
{
    return settings.dataDir.empty() ? PreferencePath() : settings.dataDir;
}

// Members go in reverse order of making: voices are the scene's, gone before this.
SdlBackend::~SdlBackend()
{
    // The injector keeps a reference to the window, and the audio must go before the session it
    // was constructed after, so this order matters when a member is added.
    injector.reset();
    translator.reset();
    audio.reset();
    text.reset();
    shapes.reset();
    window.reset();
    session.reset();
}

Vec2 SdlBackend::WindowSize() const
{
    // The window is still null when the session failed to start; a zero size is returned then.
    if (window == nullptr)
        return Vec2{};
    return Vec2{static_cast<float>(window->PixelWidth()), static_cast<float>(window->PixelHeight())};
}

void SdlBackend::Translate(const SDL_Event& event, std::vector<Event>& out)
{
    if (event.type == wakeEvent)
        return;
    translator->Translate(event, out);
    if (translator->TakeTexturesLost())
        window->ResetPresenter();
}

void SdlBackend::TranslateQueued(std::vector<Event>& out)
{
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) Translate(event, out);
}

void SdlBackend::PollEvents(std::vector<Event>& out)
{
    // Runs before the input is read, so a loop that is due to continue does not wait for the event
    // handling.
    audio->Update();
    TranslateQueued(out);
}

// Waits for input for at most timeoutSeconds, less when the audio has work sooner. With a timeout
// of 2 s, the clock at 10.0 and a deadline of 10.25, the wait is 0.25 s, or 250 ms.
void SdlBackend::WaitEvents(std::vector<Event>& out, double timeoutSeconds)
{
    audio->Update();
    double wait = std::clamp(timeoutSeconds, 0.0, kMaxWaitSeconds);
    if (const std::optional<double> deadline = audio->NextDeadline()) {
        // A deadline already past gives a negative difference, which the clamp turns into no wait.
        wait = std::clamp(*deadline - clock->MonotonicSeconds(), 0.0, wait);
    }
#ifdef __EMSCRIPTEN__
    // A page must not block: the wait becomes time without steps (SecondsUntilStepDue).
    idleUntil = clock->MonotonicSeconds() + wait;
    TranslateQueued(out);
    return;
#endif
    SDL_Event event;
    // Rounded up, because 0.4 ms cut to 0 would skip the sleep and make the loop spin until the
    // deadline came.
    const int milliseconds = static_cast<int>(std::ceil(wait * 1000.0));
    if (offscreen) {
        WaitOffscreen(wait);
    } else if (milliseconds > 0 && SDL_WaitEventTimeout(&event, milliseconds) != 0) {
        // SDL_WaitEventTimeout takes the event it returns off the queue, so it is translated here,
        // ahead of the rest, or it would be lost.
        Translate(event, out);
    }
    // The wait may have ended because the audio deadline arrived, so the audio is served again
    // before returning.
    audio->Update();
    TranslateQueued(out);
}

// Sleeps until Wake is called, an event is queued or the time is up. It measures with steady_clock
// and not the backend's clock, which may be one the caller advances per frame and which would
// stand still during the sleep.
void SdlBackend::WaitOffscreen(double seconds)
{
    using Clock = std::chrono::steady_clock;
    const auto deadline =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    std::unique_lock<std::mutex> lock(wakeMutex);
    // Tested under the lock before the first sleep, so a Wake that came before this call still
    // ends the wait.
    while (!woken) {
        SDL_PumpEvents();
        // Peeking does not gather new events, hence the pump above, and it leaves them queued for
        // TranslateQueued.
        if (SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0)
            break;
        const auto now = Clock::now();
        if (now >= deadline)
            break;
        // With 120 ms left the sleeps are 50, 50 and 20 ms. A spurious wake-up merely goes round
        // the loop once more.
        wakeSignal.wait_until(lock, std::min(deadline, now + kOffscreenStep));
    }
    // Cleared while the lock is still held, so one Wake does not end later waits as well.
    woken = false;
}

// With idleUntil at 12.5 and the clock at 12.3 this gives 0.2. Only the browser's WaitEvents sets
// idleUntil; it starts at 0, so no wait is reported before then.
double SdlBackend::SecondsUntilStepDue() const
{
    if (SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0)
        return 0.0;
    return std::max(0.0, idleUntil - clock->MonotonicSeconds());
}

void SdlBackend::SetPageColor(Color color)
{
#ifdef __EMSCRIPTEN__
    WebTheme::ShowPageColor(color);
#else
    (void)color;
#endif
}

std::optional<bool> SdlBackend::SystemPrefersDark() const
{
#ifdef __EMSCRIPTEN__
    return WebTheme::SystemPrefersDark();
#else
    return std::nullopt;
#endif
}

std::string SdlBackend::NoticesAddress(const std::filesystem::path& gameDataDir) const
{
    return NoticesAddressFor(gameDataDir);
}

bool SdlBackend::OpenDocument(const std::string& address)
{
    if (address.empty())
        return false;
    if (SDL_OpenURL(address.c_str()) != 0) {
        Log::Warning("[SdlBackend] Could not open {0}: {1}", address, SDL_GetError());
        return false;
    }
    return true;
}

Rect SdlBackend::SafeArea() const
{
    return window->SafeArea();
}

// Ends either kind of wait: the event ends SDL_WaitEventTimeout, the flag and signal end
// WaitOffscreen. The event is pushed first so that a waiter released by the flag finds it in the
// queue and drops it in the same turn.
void SdlBackend::Wake()
{
    SDL_Event event{};
    event.type = wakeEvent;
    SDL_PushEvent(&event);
    {
        // Setting the flag under the mutex keeps it from falling between the waiter's test and its
        // sleep, where the signal would be missed.
        const std::lock_guard<std::mutex> lock(wakeMutex);
        woken = true;
    }
    wakeSignal.notify_one();
}

// Clamps before scaling, so 1.2 gives 255 and does not wrap round; 0.5 gives 127.5, which rounds
// to 128.
Rgba SdlBackend::ToRgba(const Color& c)
{
    auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0F, 1.0F) * 255.0F)); };
    return Rgba{byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

void SdlBackend::BeginFrame(Color clearColor)
{
    // From here until EndFrame the canvas is non-null, which lets draw calls through InFrame.
    canvas = &window->BeginFrame();
    // Drops clips that an unbalanced PushClip left behind in the frame before.
    clips.clear();
    Rgba clear = ToRgba(clearColor);
    // The background is opaque whatever alpha the caller passed.
    clear.a = 255;
    frame.Clear(clear, canvas->Width(), canvas->Height());
}

void SdlBackend::FillRect(const FillRectCommand& command)
{
    if (!InFrame())
        return;
    frame.Add(command, CurrentClip());
}

void SdlBackend::OutlineRect(const OutlineRectCommand& command)
{
    if (!InFrame())
        return;
    // Fills are painted with thickness 0 by the same painter, so an outline of no width would come
    // out as a solid shape.
    if (command.thickness <= 0.0F)
        return;
    frame.Add(command, CurrentClip());
}

namespace {

// A wrapWidth of 0 means no wrapping. A wrapped rect narrower than one pixel is therefore raised
// to 1: a width of 0.6 gives 1, while 120.7 gives 120.
TextPlacement PlacementOf(const TextCommand& command)
{
    TextPlacement placement;
    placement.alignX = AlignmentFractionX(command.alignment);
    placement.alignY = AlignmentFractionYDown(command.alignment);
    placement.wrapWidth = command.wrap ? std::max(1, static_cast<int>(std::floor(command.rect.width))) : 0;
    return placement;
}

TextPainter::Box BoxOf(const TextCommand& command)
{
    return TextPainter::Box{command.rect.x, command.rect.y, command.rect.width, command.rect.height};
}

int PixelSizeOf(const TextCommand& command)
{
    return static_cast<int>(std::lround(command.pixelSize));
}

}  // namespace

void SdlBackend::DrawText(const TextCommand& command)
{
    if (!InFrame())
        return;
    // Uses the same size, box and placement that Paint passes later, so the recorded box fits the
    // text that is painted.
    const PixelBox drawn =
        text->Reach(command.text, PixelSizeOf(command), command.bold, BoxOf(command), PlacementOf(command));
    frame.Add(command, CurrentClip(), drawn);
}

// Rounds outwards so that partly covered pixels stay inside: x 10.4 with width 5.2 gives 10 to 16.
// Each box is cut by the one below it, so the top of the stack is already the intersection of them
// all.
void SdlBackend::PushClip(const Rect& rect)
{
    if (!InFrame())
        return;
    PixelBox box{static_cast<int>(std::floor(rect.x)), static_cast<int>(std::floor(rect.y)),
                 static_cast<int>(std::ceil(rect.x + rect.width)), static_cast<int>(std::ceil(rect.y + rect.height))};
    if (!clips.empty())
        box = box.Intersect(clips.back());
    clips.push_back(box);
}

void SdlBackend::PopClip()
{
    if (clips.empty()) {
        Log::Error("[SdlBackend] PopClip : no clip was pushed");
        return;
    }
    clips.pop_back();
}

// Reads the canvas size, so callers must have passed InFrame first. A pushed clip may reach beyond
// the canvas and is cut to it here.
PixelBox SdlBackend::CurrentClip() const
{
    const PixelBox whole{0, 0, canvas->Width(), canvas->Height()};
    return clips.empty() ? whole : clips.back().Intersect(whole);
}

bool SdlBackend::InFrame() const
{
    if (canvas == nullptr)
        Log::Error("[SdlBackend] A draw call outside BeginFrame / EndFrame");
    return canvas != nullptr;
}

// Beyond this share of the window, one whole repaint is as cheap as the box and simpler.
constexpr long long kWholeFramePercent = 50;

// Picks what EndFrame repaints; an empty box means that nothing changed.
PixelBox SdlBackend::RegionToRepaint()
{
    const PixelBox whole{0, 0, canvas->Width(), canvas->Height()};
    // Memory that was not the last frame's (a new window surface) holds nothing to keep.
    if (repaintAll || canvas->Pixels() != shownPixels)
        return whole;
    const PixelBox changed = DrawList::Changed(shown, frame);
    // On a 540x960 canvas a changed box of 540x480 is exactly half and is still repainted alone;
    // one row more repaints everything.
    if (Area(changed) * 100 > Area(whole) * kWholeFramePercent)
        return whole;
    return changed;
}

void SdlBackend::Paint(const DrawList::Entry& entry)
{
    switch (entry.kind) {
    case DrawList::Kind::Fill: {
        const FillRectCommand& c = entry.fill;
        const auto shape = ShapeOf(c.rect, c.cornerRadius, 0.0F);
        if (c.rotation == 0.0F) {
            shapes->Draw(*canvas, shape, ToRgba(c.color));
        } else {
            shapes->DrawRotated(*canvas, shape, ToRgba(c.color), ClockwiseAngle(c.rotation));
        }
        break;
    }
    case DrawList::Kind::Outline: {
        const OutlineRectCommand& c = entry.outline;
        const auto shape = ShapeOf(c.rect, c.cornerRadius, c.thickness);
        if (c.rotation == 0.0F) {
            shapes->Draw(*canvas, shape, ToRgba(c.color));
        } else {
            shapes->DrawRotated(*canvas, shape, ToRgba(c.color), ClockwiseAngle(c.rotation));
        }
        break;
    }
    case DrawList::Kind::Text: {
        // The text is looked up in `frame`, so entries must be painted before EndFrame swaps the
        // lists.
        const TextCommand c = frame.TextCommandOf(entry);
        if (c.rotation == 0.0F) {
            text->Draw(*canvas, c.text, PixelSizeOf(c), c.bold, BoxOf(c), PlacementOf(c), ToRgba(c.color));
        } else {
            text->DrawRotated(*canvas, c.text, PixelSizeOf(c), c.bold, BoxOf(c), PlacementOf(c), ToRgba(c.color),
                              ClockwiseAngle(c.rotation));
        }
        break;
    }
    }
}

// Reports opaque boxes only for an unrotated fill that is fully opaque. Alpha is tested after
// conversion, as it will be painted: 0.999 becomes 255 and counts as opaque.
RepaintPlan::Call SdlBackend::PlanCallOf(const DrawList::Entry& entry)
{
    RepaintPlan::Call call;
    call.reach = entry.reach;
    const FillRectCommand& c = entry.fill;
    if (entry.kind != DrawList::Kind::Fill || c.rotation != 0.0F || ToRgba(c.color).a != 255)
        return call;
    call.opaqueCount = RoundedRectPainter::OpaqueBoxes(ShapeOf(c.rect, c.cornerRadius, 0.0F), call.opaque);
    // The fill paints nothing outside its clip, so it must not claim to cover pixels there.
    for (int i = 0; i < call.opaqueCount; ++i) call.opaque[i] = call.opaque[i].Intersect(entry.clip);
    return call;
}

// A step names its call by index, so planCalls must hold exactly one call per entry, in the same
// order.
void SdlBackend::Repaint(const PixelBox& region)
{
    planCalls.clear();
    for (const DrawList::Entry& entry : frame.Entries()) planCalls.push_back(PlanCallOf(entry));
    const std::vector<DrawList::Entry>& entries = frame.Entries();
    for (const RepaintPlan::Step& step : plan.Make(planCalls, region)) {
        canvas->SetClip(step.clip);
        if (step.call == RepaintPlan::kClear) {
            canvas->Fill(step.clip, frame.ClearColour());
        } else {
            Paint(entries[static_cast<std::size_t>(step.call)]);
        }
    }
    canvas->ResetClip();
}

// The order matters: the canvas is painted, then saved if a screenshot was asked for, then
// presented, and only after that do the lists swap and the canvas pointer go null.
void SdlBackend::EndFrame()
{
    if (!InFrame())
        return;
    const PixelBox whole{0, 0, canvas->Width(), canvas->Height()};
    const PixelBox region = RegionToRepaint();
    const bool wholeFrame = Area(region) == Area(whole);
    if (!region.Empty())
        Repaint(region);
    if (wholeFrame) {
        // Caches age only over frames that drew everything, so what a partial frame skips
        // is not dropped as unused.
        shapes->EndFrame();
        text->EndFrame();
    }
    if (screenshotPath) {
        screenshotSaved = SaveScreenshot(*canvas, *screenshotPath);
        screenshotPath.reset();
    }
    // Nothing changed (the window was exposed, say): show the whole frame again.
    window->Present(region.Empty() ? whole : region);
    lastRepainted = region;
    // Remembered so that the next frame can tell whether it got the same memory, with these pixels
    // still in it.
    shownPixels = canvas->Pixels();
    repaintAll = false;
    // This frame becomes the one to compare with; the old list is reused and cleared by the next
    // BeginFrame.
    std::swap(shown, frame);
    canvas = nullptr;
    ++framesPresented;
}

// Only leaves a request: EndFrame saves the file while DrawNow draws the scene.
bool SdlBackend::Screenshot(Scene& scene, const std::string& path)
{
    screenshotPath = path;
    screenshotSaved = false;
    scene.DrawNow();
    // If DrawNow completed no frame the request is still set; dropping it keeps a later frame from
    // writing the file, and the result stays false.
    screenshotPath.reset();
    return screenshotSaved;
}

Vec2 SdlBackend::MeasureText(std::string_view value, float pixelSize, bool bold)
{
    // Rounds the size as PixelSizeOf does, so text is measured at the size it is drawn: 17.5
    // becomes 18 in both.
    const TextPainter::Size size = text->Measure(value, static_cast<int>(std::lround(pixelSize)), bold);
    return Vec2{static_cast<float>(size.width), static_cast<float>(size.height)};
}

std::shared_ptr<AudioClip> SdlBackend::CreateClip(const PcmBuffer& pcm, std::string name)
{
    return audio->MakeClip(pcm, std::move(name));
}

std::unique_ptr<AudioVoice> SdlBackend::CreateVoice()
{
    return audio->MakeVoice();
}

void SdlBackend::WriteLog(LogLevel level, std::string_view message)
{
    SDL_LogPriority priority = SDL_LOG_PRIORITY_INFO;
    if (level == LogLevel::Warning)
        priority = SDL_LOG_PRIORITY_WARN;
    if (level == LogLevel::Error)
        priority = SDL_LOG_PRIORITY_ERROR;
#ifdef __EMSCRIPTEN__
    // Through stdio the page's console gets a line a character at a time, each character a
    // call into the page's script: at start-up on a slow phone that was milliseconds.
    if (SDL_LogGetPriority(SDL_LOG_CATEGORY_APPLICATION) <= priority) {
        // This path goes round SDL_LogMessage, so the priority threshold is tested above and the
        // prefix added here by hand.
        const char* prefix = priority == SDL_LOG_PRIORITY_INFO   ? "INFO: "
                             : priority == SDL_LOG_PRIORITY_WARN ? "WARN: "
                                                                 : "ERROR: ";
        _emscripten_err((prefix + std::string(message)).c_str());
    }
#else
    // A string_view need not end in a null, so it is copied; the "%s" keeps percent signs in a
    // message from being read as formats.
    const std::string line(message);
    SDL_LogMessage(SDL_LOG_CATEGORY_APPLICATION, priority, "%s", line.c_str());
#endif
}

std::string SdlBackend::ClipboardText()
{
    if (SDL_HasClipboardText() != SDL_TRUE)
        return {};
    // SDL hands over memory that the caller must release, so the text is copied first. A null
    // result becomes an empty string.
    char* text = SDL_GetClipboardText();
    std::string result = text != nullptr ? text : "";
    SDL_free(text);
    return result;
}

// The browser reads its clipboard only with the player's leave, and later: the page then
// hands the text in as a paste (WebTransfer).
void SdlBackend::AskForClipboardText()
{
#ifdef __EMSCRIPTEN__
    WebTransfer::AskForText();
#endif
}

bool SdlBackend::SetClipboardText(std::string_view text)
{
    const std::string copy(text);
#ifdef __EMSCRIPTEN__
    // The result below reports only whether SDL took the text, not how this write to the page's
    // clipboard went.
    WebTransfer::Write(copy);
#endif
    if (SDL_SetClipboardText(copy.c_str()) != 0) {
        Log::Warning("[SdlBackend] The clipboard took no text: {0}", SDL_GetError());
        return false;
    }
    return true;
}

// The browser's own ways; the desktop has none of these (the game writes and reads files in
// its data folder instead).
bool SdlBackend::OfferDownload(std::string_view fileName, std::string_view text)
{
#ifdef __EMSCRIPTEN__
    WebTransfer::OfferDownload(std::string(fileName), std::string(text));
    return true;
#else
    (void)fileName;
    (void)text;
    // False tells the caller that no download was offered, so it can save the text another way.
    return false;
#endif
}

bool SdlBackend::AskForFile(std::function<void(std::string text)> done)
{
#ifdef __EMSCRIPTEN__
    WebTransfer::AskForFile(std::move(done));
    return true;
#else
    (void)done;
    return false;
#endif
}

bool SdlBackend::Restart()
{
#ifdef __EMSCRIPTEN__
    WebTransfer::Reload();
    return true;
#else
    return false;
#endif
}

void SdlBackend::RequestPersistentStorage()
{
#ifdef __EMSCRIPTEN__
    WebTransfer::RequestPersistentStorage();
#endif
}

std::string SdlBackend::StorageStatus() const
{
#ifdef __EMSCRIPTEN__
    return WebTransfer::StorageStatus();
#else
    return {};
#endif
}

std::string SdlBackend::ShareLinkBase() const
{
#ifdef __EMSCRIPTEN__
    return WebTransfer::PageAddress();
#else
    return {};
#endif
}

// Tries the page's own sharing first in the browser and falls back to the clipboard, so true can
// mean shared or merely copied.
bool SdlBackend::ShareText(std::string_view text)
{
#ifdef __EMSCRIPTEN__
    if (WebTransfer::Share(std::string(text)))
        return true;
#endif
    return SetClipboardText(text);
}

}  // namespace engine::sdl
