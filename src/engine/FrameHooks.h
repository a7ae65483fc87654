#pragma once

#include <cstdint>
#include <optional>

namespace engine {

// What a program adds to the frame loop around each frame: an input script, quit signals,
// exit screenshots. Every method has a do-nothing default. Called on the main thread.
class FrameHooks {
public:
    virtual ~FrameHooks() = default;

    // Before the frame gathers its events.
    virtual void BeforeFrame() {}
    // After the frame is ticked and drawn; `frame` counts from 0.
    virtual void AfterFrame(std::uint64_t frame) { (void)frame; }
    // How soon the hooks need the next frame: 0 for at once, a number of clock seconds the
    // loop may sleep at most, none when they can wait for input like the scene.
    virtual std::optional<double> SecondsUntilNeeded() const { return std::nullopt; }
    // True ends the loop (checked before and after every frame).
    virtual bool Finished() const { return false; }
    // After the last frame, before the scene's orderly shutdown.
    virtual void BeforeShutdown() {}
};

}  // namespace engine
