#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/Backend.h"

namespace engine {

// A backend without window or device, for tests and tools. Records every draw call of the
// current frame (and keeps the last finished frame), measures text approximately
// (0.55 × pixel size per character, 1.2 × pixel size per line), plays audio silently on its
// FakeClock (a voice is playing until its clip's length has passed on that clock), and
// returns the events queued with QueueEvent. A wait for events with none queued sleeps on the
// FakeClock: it moves by the timeout, or up to the first event queued with QueueEventAfter.
class NullBackend final : public Backend {
public:
    struct DrawCall {
        enum class Kind { Fill, Outline, Text, PushClip, PopClip };
        Kind kind = Kind::Fill;
        Rect rect;
        Color color;
        float cornerRadius = 0.0f;
        float thickness = 0.0f;
        std::string text;
        float pixelSize = 0.0f;
        Alignment alignment = Alignment::MiddleCenter;
        bool bold = false;
        float rotation = 0.0f;
    };
    struct PlayRecord {
        std::string clipName;
        bool loop = false;
        float volume = 0.0f;
        double startSeconds = 0.0;
        double atClock = 0.0;
    };

    explicit NullBackend(Vec2 windowSize = {1080.0f, 1920.0f}, std::filesystem::path dataPath = {});
    ~NullBackend() override;

    void SetWindowSize(Vec2 size) { windowSize = size; }
    // What SafeArea answers (the whole window unless set), window pixels.
    void SetSafeArea(std::optional<Rect> area) { safeArea = area; }
    FakeClock& Clock() { return clock; }
    void QueueEvent(const Event& event) { queued.push_back(event); }
    // An event that arrives `seconds` of clock time from now.
    void QueueEventAfter(double seconds, const Event& event);
    // What SystemPrefersDark answers (none unless set).
    void SetSystemPrefersDark(std::optional<bool> value) { systemPrefersDark = value; }
    // The last SetPageColor, none before one.
    std::optional<Color> PageColor() const { return pageColor; }
    // What PacesFrames answers (false unless set: the loop then paces animation itself).
    void SetPacesFrames(bool value) { pacesFrames = value; }
    // What NewVersionReady answers (false unless set).
    void SetNewVersionReady(bool value) { newVersionReady = value; }
    // The timeout of every WaitEvents call so far, in order.
    const std::vector<double>& Waits() const { return waits; }

    // Frames ended (EndFrame calls) so far.
    std::size_t FramesDrawn() const { return framesDrawn; }
    const std::vector<DrawCall>& LastFrame() const { return lastFrame; }
    // The last frame's fills, outlines and texts (clip calls left out).
    std::vector<DrawCall> ShapesInLastFrame() const;
    std::size_t CountInLastFrame(DrawCall::Kind kind) const;
    // Text calls of the last frame with exactly this text.
    std::vector<DrawCall> TextsInLastFrame(std::string_view text) const;
    const std::vector<PlayRecord>& Plays() const { return plays; }
    std::size_t ActiveVoices() const;
    std::size_t WakeCount() const { return wakes; }
    std::vector<std::string> LogLines() const;
    // Every address OpenDocument was given, in order.
    const std::vector<std::string>& OpenedDocuments() const { return openedDocuments; }

    // Backend
    Vec2 WindowSize() const override { return windowSize; }
    Rect SafeArea() const override { return safeArea ? *safeArea : Backend::SafeArea(); }
    void PollEvents(std::vector<Event>& out) override;
    void WaitEvents(std::vector<Event>& out, double timeoutSeconds) override;
    void Wake() override;
    bool PacesFrames() const override { return pacesFrames; }
    bool NewVersionReady() const override { return newVersionReady; }
    // The data folder itself stands in for the notices; what was opened is only recorded.
    std::string NoticesAddress(const std::filesystem::path& gameDataDir) const override { return gameDataDir.string(); }
    bool OpenDocument(const std::string& address) override
    {
        openedDocuments.push_back(address);
        return true;
    }
    void SetPageColor(Color color) override { pageColor = color; }
    std::optional<bool> SystemPrefersDark() const override { return systemPrefersDark; }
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
    const engine::Clock& GetClock() const override { return clock; }
    std::filesystem::path PersistentDataPath() const override { return dataPath; }
    void WriteLog(core::LogLevel level, std::string_view message) override;
    // A clipboard of its own, so tests can paste and read what was shared.
    std::string ClipboardText() override { return clipboard; }
    bool SetClipboardText(std::string_view text) override
    {
        clipboard = std::string(text);
        return true;
    }

private:
    class Voice;
    friend class Voice;

    Vec2 windowSize;
    std::optional<Rect> safeArea;
    std::filesystem::path dataPath;
    FakeClock clock;
    std::vector<Event> queued;
    struct TimedEvent {
        double atClock = 0.0;
        Event event;
    };
    // Sorted by atClock.
    std::vector<TimedEvent> timed;
    std::vector<double> waits;
    std::optional<bool> systemPrefersDark;
    std::optional<Color> pageColor;
    bool pacesFrames = false;
    bool newVersionReady = false;
    std::vector<DrawCall> currentFrame;
    std::vector<DrawCall> lastFrame;
    std::size_t framesDrawn = 0;
    std::vector<PlayRecord> plays;
    std::vector<const Voice*> voices;
    std::size_t wakes = 0;
    mutable std::mutex logMutex;
    std::vector<std::string> logLines;
    std::string clipboard;
    std::vector<std::string> openedDocuments;
};

}  // namespace engine
