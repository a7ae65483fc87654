#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/LogLevel.h"
#include "engine/AudioClip.h"
#include "engine/AudioVoice.h"
#include "engine/Clock.h"
#include "engine/Color.h"
#include "engine/DrawCommands.h"
#include "engine/Event.h"
#include "engine/PcmBuffer.h"
#include "engine/Vec2.h"

namespace engine {

// The platform under the engine: window, events, drawing, text measuring, audio, clock,
// data folder and log. The SDL backend (engine/sdl) is the real one; NullBackend runs tests
// without a window. Everything is called on the main thread except Wake and WriteLog.
class Backend {
public:
    virtual ~Backend() = default;

    // --- window
    // Drawable size in pixels. Pointer events are in the same pixels.
    virtual Vec2 WindowSize() const = 0;
    // The part of the window not covered by system bars or cut-outs, in pixels (top-left
    // origin). The whole window on desktop.
    virtual Rect SafeArea() const
    {
        const Vec2 s = WindowSize();
        return {0, 0, s.x, s.y};
    }

    // The colour of what surrounds the window, where the platform has such a thing (a
    // browser page's background and status bar); the theme's background, so no other colour
    // shows before or around the game. Nothing on the desktop.
    virtual void SetPageColor(Color color) { (void)color; }
    // The desktop's or browser's light/dark preference: true for dark, none where the
    // platform tells none.
    virtual std::optional<bool> SystemPrefersDark() const { return std::nullopt; }

    // --- events
    // Appends the events waiting now; never blocks.
    virtual void PollEvents(std::vector<Event>& out) = 0;
    // Like PollEvents, but when nothing is waiting blocks until an event arrives, Wake is
    // called, or `timeoutSeconds` pass.
    virtual void WaitEvents(std::vector<Event>& out, double timeoutSeconds) = 0;
    // Any thread: makes a blocked WaitEvents return soon.
    virtual void Wake() = 0;
    // True when showing a frame waits for the display (vsync), so the frame loop need not
    // pace animation itself.
    virtual bool PacesFrames() const { return false; }
    // False where the platform gives no threads (the browser build): long jobs then run in
    // pieces between frames on the main thread.
    virtual bool RunsThreads() const { return true; }

    // --- drawing: one frame is BeginFrame, draw calls in back-to-front order, EndFrame.
    virtual void BeginFrame(Color clearColor) = 0;
    virtual void FillRect(const FillRectCommand& command) = 0;
    virtual void OutlineRect(const OutlineRectCommand& command) = 0;
    virtual void DrawText(const TextCommand& command) = 0;
    // Clips later draw calls to the intersection of every pushed rect (window pixels).
    virtual void PushClip(const Rect& rect) = 0;
    virtual void PopClip() = 0;
    // Shows the frame.
    virtual void EndFrame() = 0;

    // Size in pixels of one line of text as DrawText would lay it out (no wrapping).
    virtual Vec2 MeasureText(std::string_view text, float pixelSize, bool bold) = 0;

    // --- audio
    virtual std::shared_ptr<AudioClip> CreateClip(const PcmBuffer& pcm, std::string name) = 0;
    virtual std::unique_ptr<AudioVoice> CreateVoice() = 0;

    // --- time, files, log
    virtual const Clock& GetClock() const = 0;
    virtual std::filesystem::path PersistentDataPath() const = 0;
    // Any thread. Where core's Log ends up (see BackendLogSink).
    virtual void WriteLog(core::LogLevel level, std::string_view message) = 0;

    // --- the application around the game
    // A newer version of the game is ready for its next start (in the browser, the service
    // worker has fetched it). Never on the desktop.
    virtual bool NewVersionReady() const { return false; }
    // Where the player reads the game's licence and the notices of what it bundles, given
    // the folder its designer data came from: a browser's page beside the game, the
    // installed copyright file or the licence in the source tree; "" where there is none.
    virtual std::string NoticesAddress(const std::filesystem::path& gameDataDir) const
    {
        (void)gameDataDir;
        return {};
    }
    // Shows a document (a file:// or relative page address) in the platform's viewer: the
    // desktop's default application, a new browser tab. False where it could not.
    virtual bool OpenDocument(const std::string& address)
    {
        (void)address;
        return false;
    }

    // --- clipboard and sharing (main thread)
    // The text on the clipboard; "" when there is none or the platform cannot read it now.
    virtual std::string ClipboardText() { return {}; }
    // Where reading takes the player's leave (a browser), the text arrives later as a paste:
    // ctrl+V with the text on the clipboard. Elsewhere nothing happens.
    virtual void AskForClipboardText() {}
    // False when the platform has no clipboard or refused.
    virtual bool SetClipboardText(std::string_view text)
    {
        (void)text;
        return false;
    }
    // Offers the text to other programs: the system's share sheet where there is one, else
    // the clipboard. False when neither took it.
    virtual bool ShareText(std::string_view text) { return SetClipboardText(text); }
    // The address a shared link starts with (a browser's page, without its fragment); "" where
    // the game has no address of its own.
    virtual std::string ShareLinkBase() const { return {}; }

    // --- files the player takes along, and the platform's hold on the game's own
    // Offers text as a file to keep (a browser's download). False where there is no such
    // thing: the game then writes the file itself.
    virtual bool OfferDownload(std::string_view fileName, std::string_view text)
    {
        (void)fileName;
        (void)text;
        return false;
    }
    // Asks the player for a file (a browser's file chooser); its text arrives through `done`
    // in a later frame, if the player picks one. False where there is no chooser.
    virtual bool AskForFile(std::function<void(std::string text)> done)
    {
        (void)done;
        return false;
    }
    // Starts the game again from its files (a browser reloads its page). False where it cannot.
    virtual bool Restart() { return false; }
    // Asks that the game's files are never cleared to free space (a browser's persistent
    // storage); the answer shows in StorageStatus.
    virtual void RequestPersistentStorage() {}
    // A line for the settings about that hold; "" where it does not apply.
    virtual std::string StorageStatus() const { return {}; }
};

}  // namespace engine
