#include "engine/sdl/SdlBackend.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/Log.h"
#include "engine/Alignment.h"
#include "engine/Scene.h"
#include "engine/sdl/Screenshot.h"

namespace engine::sdl {

namespace {

SDL_Color ToSdl(const Color& c)
{
    auto byte = [](float v) {
        return static_cast<Uint8>(std::lround(std::clamp(v, 0.0F, 1.0F) * 255.0F));
    };
    return SDL_Color{byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

SDL_FRect ToSdl(const Rect& r)
{
    return SDL_FRect{r.x, r.y, r.width, r.height};
}

SDL_FPoint CentreOf(const Rect& r)
{
    return SDL_FPoint{r.x + r.width * 0.5F, r.y + r.height * 0.5F};
}

// The engine turns counter-clockwise for positive angles; SDL clockwise.
double SdlAngle(float rotation)
{
    return -static_cast<double>(rotation);
}

std::filesystem::path PreferencePath()
{
    char* path = SDL_GetPrefPath("", "sudoku");
    if (path == nullptr) {
        Log::Warning("[SdlBackend] No per-user data folder ({0}); using the working folder",
                     SDL_GetError());
        return std::filesystem::current_path();
    }
    std::filesystem::path result(path);
    SDL_free(path);
    return result;
}

SDL_Rect Intersection(const SDL_Rect& a, const SDL_Rect& b)
{
    SDL_Rect out{0, 0, 0, 0};
    if (SDL_IntersectRect(&a, &b, &out) == SDL_FALSE) return SDL_Rect{0, 0, 0, 0};
    return out;
}

constexpr double kMaxWaitSeconds = 3600.0;

}  // namespace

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
    shapes = std::make_unique<RoundedRectPainter>(window->Renderer());
    text = std::make_unique<TextPainter>(window->Renderer(), settings.fonts);
    if (!text->Ok()) {
        error = text->Error();
        return;
    }
    audio = std::make_unique<SdlAudio>(session->AudioWanted(), *clock);
    translator = std::make_unique<SdlEventTranslator>(*window);
    injector = std::make_unique<SdlEventInjector>(*window);
    dataPath = settings.dataDir.empty() ? PreferencePath() : settings.dataDir;
    wakeEvent = SDL_RegisterEvents(1);
    Log::Info("[SdlBackend] {0} renderer, {1}x{2} pixels, audio {3}", window->RendererName(),
              window->PixelWidth(), window->PixelHeight(),
              audio->HasDevice() ? SDL_GetCurrentAudioDriver() : "off");
}

// Members go in reverse order of making: voices are the scene's, gone before this.
SdlBackend::~SdlBackend()
{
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
    if (window == nullptr) return Vec2{};
    return Vec2{static_cast<float>(window->PixelWidth()),
                static_cast<float>(window->PixelHeight())};
}

void SdlBackend::Translate(const SDL_Event& event, std::vector<Event>& out)
{
    if (event.type == wakeEvent) return;
    translator->Translate(event, out);
    if (translator->TakeTexturesLost()) {
        shapes->ReleaseTextures();
        text->ReleaseTextures();
    }
}

void SdlBackend::TranslateQueued(std::vector<Event>& out)
{
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) Translate(event, out);
}

void SdlBackend::PollEvents(std::vector<Event>& out)
{
    audio->Update();
    TranslateQueued(out);
}

void SdlBackend::WaitEvents(std::vector<Event>& out, double timeoutSeconds)
{
    audio->Update();
    double wait = std::clamp(timeoutSeconds, 0.0, kMaxWaitSeconds);
    if (const std::optional<double> deadline = audio->NextDeadline()) {
        wait = std::clamp(*deadline - clock->MonotonicSeconds(), 0.0, wait);
    }
    SDL_Event event;
    const int milliseconds = static_cast<int>(std::ceil(wait * 1000.0));
    if (milliseconds > 0 && SDL_WaitEventTimeout(&event, milliseconds) != 0) {
        Translate(event, out);
    }
    audio->Update();
    TranslateQueued(out);
}

void SdlBackend::Wake()
{
    SDL_Event event{};
    event.type = wakeEvent;
    SDL_PushEvent(&event);
}

void SdlBackend::BeginFrame(Color clearColor)
{
    SDL_Renderer* renderer = window->Renderer();
    clips.clear();
    SDL_RenderSetClipRect(renderer, nullptr);
    const SDL_Color c = ToSdl(clearColor);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, 255);
    SDL_RenderClear(renderer);
}

void SdlBackend::FillRect(const FillRectCommand& command)
{
    const SDL_Color colour = ToSdl(command.color);
    if (command.rotation == 0.0F) {
        shapes->Draw(ToSdl(command.rect), command.cornerRadius, 0.0F, colour);
        return;
    }
    shapes->DrawRotated(ToSdl(command.rect), command.cornerRadius, 0.0F, colour,
                        SdlAngle(command.rotation), CentreOf(command.rect));
}

void SdlBackend::OutlineRect(const OutlineRectCommand& command)
{
    if (command.thickness <= 0.0F) return;
    const SDL_Color colour = ToSdl(command.color);
    if (command.rotation == 0.0F) {
        shapes->Draw(ToSdl(command.rect), command.cornerRadius, command.thickness, colour);
        return;
    }
    shapes->DrawRotated(ToSdl(command.rect), command.cornerRadius, command.thickness, colour,
                        SdlAngle(command.rotation), CentreOf(command.rect));
}

void SdlBackend::DrawText(const TextCommand& command)
{
    const int pixelSize = static_cast<int>(std::lround(command.pixelSize));
    TextPlacement placement;
    placement.alignX = AlignmentFractionX(command.alignment);
    placement.alignY = AlignmentFractionYDown(command.alignment);
    placement.wrapWidth =
        command.wrap ? std::max(1, static_cast<int>(std::floor(command.rect.width))) : 0;
    const SDL_Color colour = ToSdl(command.color);
    if (command.rotation == 0.0F) {
        text->Draw(command.text, pixelSize, command.bold, ToSdl(command.rect), placement, colour);
        return;
    }
    text->DrawRotated(command.text, pixelSize, command.bold, ToSdl(command.rect), placement, colour,
                      SdlAngle(command.rotation), CentreOf(command.rect));
}

void SdlBackend::PushClip(const Rect& rect)
{
    const int x0 = static_cast<int>(std::floor(rect.x));
    const int y0 = static_cast<int>(std::floor(rect.y));
    const int x1 = static_cast<int>(std::ceil(rect.x + rect.width));
    const int y1 = static_cast<int>(std::ceil(rect.y + rect.height));
    SDL_Rect clip{x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
    if (!clips.empty()) clip = Intersection(clips.back(), clip);
    clips.push_back(clip);
    ApplyClip();
}

void SdlBackend::PopClip()
{
    if (clips.empty()) {
        Log::Error("[SdlBackend] PopClip : no clip was pushed");
        return;
    }
    clips.pop_back();
    ApplyClip();
}

void SdlBackend::ApplyClip()
{
    SDL_Renderer* renderer = window->Renderer();
    if (clips.empty()) {
        SDL_RenderSetClipRect(renderer, nullptr);
        return;
    }
    // An empty SDL clip rect means "no clipping": clip an empty intersection to a pixel
    // outside the drawable instead.
    SDL_Rect clip = clips.back();
    if (clip.w <= 0 || clip.h <= 0) clip = SDL_Rect{-2, -2, 1, 1};
    SDL_RenderSetClipRect(renderer, &clip);
}

void SdlBackend::EndFrame()
{
    shapes->EndFrame();
    text->EndFrame();
    if (screenshotPath) {
        screenshotSaved = SaveScreenshot(window->Renderer(), *screenshotPath);
        screenshotPath.reset();
    }
    SDL_RenderPresent(window->Renderer());
}

bool SdlBackend::Screenshot(Scene& scene, const std::string& path)
{
    screenshotPath = path;
    screenshotSaved = false;
    scene.DrawNow();
    screenshotPath.reset();
    return screenshotSaved;
}

Vec2 SdlBackend::MeasureText(std::string_view value, float pixelSize, bool bold)
{
    const SDL_Point size = text->Measure(value, static_cast<int>(std::lround(pixelSize)), bold);
    return Vec2{static_cast<float>(size.x), static_cast<float>(size.y)};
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
    if (level == LogLevel::Warning) priority = SDL_LOG_PRIORITY_WARN;
    if (level == LogLevel::Error) priority = SDL_LOG_PRIORITY_ERROR;
    const std::string line(message);
    SDL_LogMessage(SDL_LOG_CATEGORY_APPLICATION, priority, "%s", line.c_str());
}

}  // namespace engine::sdl
