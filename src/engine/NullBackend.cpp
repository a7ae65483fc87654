/*
 * Records what a real window and audio device would be asked to do. Draw calls collect in
 * currentFrame until EndFrame hands them to lastFrame, which the query methods search. Timed
 * events move to the queue once the fake clock reaches them, and PollEvents delivers that queue.
 * Voices read the same clock, so a wait that advances it also moves playback along.
 */
#include "engine/NullBackend.h"

#include <algorithm>
#include <cstdio>

using namespace core;

namespace engine {
namespace {

class NullClip final : public AudioClip {
public:
    NullClip(std::string name, double length) : name(std::move(name)), length(length) {}
    double LengthSeconds() const override { return length; }
    const std::string& Name() const override { return name; }

private:
    std::string name;
    double length;
};

std::size_t CodePoints(std::string_view text)
{
    // Counts UTF-8 characters by skipping continuation bytes (10xxxxxx), so a two-byte letter
    // counts once.
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

// Silent playback timed on the backend's fake clock.
class NullBackend::Voice final : public AudioVoice {
public:
    // The backend keeps this raw pointer until the destructor removes it, so a voice must not
    // outlive its backend.
    explicit Voice(NullBackend& backend) : backend(backend) { backend.voices.push_back(this); }
    ~Voice() override { std::erase(backend.voices, this); }

    void Play(std::shared_ptr<const AudioClip> clipValue, bool loopValue, float volumeValue,
              double startSeconds) override
    {
        clip = std::move(clipValue);
        loop = loopValue;
        volume = volumeValue;
        // A null clip leaves the voice idle and adds no play record.
        playing = clip != nullptr;
        const double length = clip ? clip->LengthSeconds() : 0.0;
        // The record below holds this clamped start; a start at the clip's end makes an unlooped
        // voice finish at once.
        start = std::clamp(startSeconds, 0.0, length);
        startedAt = backend.clock.MonotonicSeconds();
        if (clip) {
            backend.plays.push_back({clip->Name(), loop, volume, start, startedAt});
        }
    }
    void Stop() override { playing = false; }
    void SetVolume(float value) override { volume = value; }
    bool IsPlaying() const override
    {
        if (!playing || !clip) {
            return false;
        }
        // The flag stays set when a clip runs out, so the clock decides: a 5 s clip started at 2 s
        // plays for 3 s. A loop lasts until Stop or another Play.
        return loop || backend.clock.MonotonicSeconds() - startedAt < clip->LengthSeconds() - start;
    }

private:
    NullBackend& backend;
    std::shared_ptr<const AudioClip> clip;
    bool loop = false;
    bool playing = false;
    float volume = 1.0f;
    double start = 0.0;
    double startedAt = 0.0;
};

NullBackend::NullBackend(Vec2 windowSize, std::filesystem::path dataPath)
    : windowSize(windowSize), dataPath(std::move(dataPath))
{
}

NullBackend::~NullBackend() = default;

std::size_t NullBackend::CountInLastFrame(DrawCall::Kind kind) const
{
    return static_cast<std::size_t>(
        std::count_if(lastFrame.begin(), lastFrame.end(), [&](const DrawCall& call) { return call.kind == kind; }));
}

std::vector<NullBackend::DrawCall> NullBackend::ShapesInLastFrame() const
{
    std::vector<DrawCall> shapes;
    for (const DrawCall& call : lastFrame) {
        // Clip calls stay in lastFrame, so indexes into this copy differ from those there.
        if (call.kind != DrawCall::Kind::PushClip && call.kind != DrawCall::Kind::PopClip) {
            shapes.push_back(call);
        }
    }
    return shapes;
}

std::vector<NullBackend::DrawCall> NullBackend::TextsInLastFrame(std::string_view text) const
{
    std::vector<DrawCall> found;
    for (const DrawCall& call : lastFrame) {
        if (call.kind == DrawCall::Kind::Text && call.text == text) {
            found.push_back(call);
        }
    }
    return found;
}

std::size_t NullBackend::ActiveVoices() const
{
    return static_cast<std::size_t>(
        std::count_if(voices.begin(), voices.end(), [](const Voice* voice) { return voice->IsPlaying(); }));
}

std::vector<std::string> NullBackend::LogLines() const
{
    // WriteLog takes the same lock; returning a copy lets the caller read the lines without it.
    const std::lock_guard lock(logMutex);
    return logLines;
}

void NullBackend::QueueEventAfter(double seconds, const Event& event)
{
    const TimedEvent entry{clock.MonotonicSeconds() + seconds, event};
    // upper_bound inserts after equal times, so events due at the same moment keep the order they
    // were queued in.
    const auto later = std::upper_bound(timed.begin(), timed.end(), entry.atClock,
                                        [](double at, const TimedEvent& other) { return at < other.atClock; });
    timed.insert(later, entry);
}

void NullBackend::PollEvents(std::vector<Event>& out)
{
    const double now = clock.MonotonicSeconds();
    // Due events join behind those already queued. The list is sorted, so the first one not yet
    // due ends the search, and an event due exactly now is included.
    auto due = timed.begin();
    while (due != timed.end() && due->atClock <= now) queued.push_back((due++)->event);
    timed.erase(timed.begin(), due);
    // Appends, leaving what the caller already has in out.
    out.insert(out.end(), queued.begin(), queued.end());
    queued.clear();
}

void NullBackend::WaitEvents(std::vector<Event>& out, double timeoutSeconds)
{
    // Recorded even when queued events mean there is no wait.
    waits.push_back(timeoutSeconds);
    if (queued.empty()) {
        const double wakeAt = clock.MonotonicSeconds() + timeoutSeconds;
        // With a 2 s timeout and an event due in 0.5 s, the clock moves by 0.5 s, and the poll
        // below picks the event up.
        const double until = timed.empty() ? wakeAt : std::min(wakeAt, timed.front().atClock);
        // An overdue event would give a negative step; the lower bound of 0 keeps the clock from
        // going back.
        clock.Advance(std::max(until - clock.MonotonicSeconds(), 0.0));
    }
    PollEvents(out);
}

void NullBackend::Wake()
{
    ++wakes;
}

void NullBackend::BeginFrame(Color clearColor)
{
    (void)clearColor;
    // Drops the calls of a frame that was begun but not ended.
    currentFrame.clear();
}

void NullBackend::FillRect(const FillRectCommand& command)
{
    DrawCall call;
    call.kind = DrawCall::Kind::Fill;
    call.rect = command.rect;
    call.color = command.color;
    call.cornerRadius = command.cornerRadius;
    call.rotation = command.rotation;
    currentFrame.push_back(std::move(call));
}

void NullBackend::OutlineRect(const OutlineRectCommand& command)
{
    DrawCall call;
    call.kind = DrawCall::Kind::Outline;
    call.rect = command.rect;
    call.color = command.color;
    call.cornerRadius = command.cornerRadius;
    call.thickness = command.thickness;
    call.rotation = command.rotation;
    currentFrame.push_back(std::move(call));
}

void NullBackend::DrawText(const TextCommand& command)
{
    DrawCall call;
    call.kind = DrawCall::Kind::Text;
    call.rect = command.rect;
    call.color = command.color;
    // The record needs its own copy, since it is read after the call has returned.
    call.text = std::string(command.text);
    call.pixelSize = command.pixelSize;
    call.alignment = command.alignment;
    call.bold = command.bold;
    call.rotation = command.rotation;
    currentFrame.push_back(std::move(call));
}

void NullBackend::PushClip(const Rect& rect)
{
    DrawCall call;
    call.kind = DrawCall::Kind::PushClip;
    call.rect = rect;
    currentFrame.push_back(std::move(call));
}

void NullBackend::PopClip()
{
    DrawCall call;
    call.kind = DrawCall::Kind::PopClip;
    currentFrame.push_back(std::move(call));
}

void NullBackend::EndFrame()
{
    // Until this swap the queries still see the previous frame; clearing then discards the older
    // one.
    lastFrame.swap(currentFrame);
    currentFrame.clear();
    ++framesDrawn;
}

Vec2 NullBackend::MeasureText(std::string_view text, float pixelSize, bool bold)
{
    (void)bold;
    // Four characters at size 20 measure 44 x 24. A line break counts as a character and adds no
    // height.
    return {static_cast<float>(CodePoints(text)) * pixelSize * 0.55f, pixelSize * 1.2f};
}

std::shared_ptr<AudioClip> NullBackend::CreateClip(const PcmBuffer& pcm, std::string name)
{
    return std::make_shared<NullClip>(std::move(name), pcm.LengthSeconds());
}

std::unique_ptr<AudioVoice> NullBackend::CreateVoice()
{
    return std::make_unique<Voice>(*this);
}

void NullBackend::WriteLog(LogLevel level, std::string_view message)
{
    const std::lock_guard lock(logMutex);
    logLines.push_back(std::string(LogLevelName(level)) + ": " + std::string(message));
}

}  // namespace engine
