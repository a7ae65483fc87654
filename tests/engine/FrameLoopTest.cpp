/*
 * Steps a frame loop against a null backend and checks when each frame runs, how long the loop
 * sleeps and what the game code is told about elapsed time. The backend's clock and its list of
 * recorded waits stand in for real time, so pacing is compared as plain numbers. The helper hooks
 * and components either give the loop a reason to run a frame or write what reaches them into
 * vectors owned by the test body. A first step usually comes before the measured one, so that the
 * start-up frame does not count.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/FrameHooks.h"
#include "engine/FrameLoop.h"
#include "engine/NullBackend.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"

using namespace engine;

namespace {

// The wait expected whenever the loop itself paces frames.
constexpr double kFrame = 1.0 / 60.0;

// Gives the same answer at each call and does not count down as the clock moves, so the second
// frame of a test sees the same wish as the first. No value means the hooks ask for nothing, and 0
// means a frame is needed now.
class DueHooks : public FrameHooks {
public:
    explicit DueHooks(std::optional<double> due) : due(due) {}
    std::optional<double> SecondsUntilNeeded() const override { return due; }

private:
    std::optional<double> due;
};

// Writes what happens, in order, to a shared list.
class RecordingHooks : public FrameHooks {
public:
    // The log is held by reference and must outlive the hooks. Handing the same vector to a
    // component puts hook calls and component calls into one order.
    RecordingHooks(std::vector<std::string>& log, std::uint64_t framesUntilFinished)
        : log(log), framesUntilFinished(framesUntilFinished)
    {
    }
    void BeforeFrame() override { log.push_back("before"); }
    void AfterFrame(std::uint64_t frame) override
    {
        log.push_back("after " + std::to_string(frame));
        // Frame numbers start at 0, so the count is one higher: after frame 2 it is 3, which ends
        // a run of three.
        afterFrames = frame + 1;
    }
    bool Finished() const override { return afterFrames >= framesUntilFinished; }
    void BeforeShutdown() override { log.push_back("before shutdown"); }

private:
    std::vector<std::string>& log;
    std::uint64_t framesUntilFinished;
    std::uint64_t afterFrames = 0;
};

// Shows where the components' quit call falls among the hook calls, by writing to the log that the
// hooks use.
class QuitRecorder : public Component {
public:
    explicit QuitRecorder(std::vector<std::string>& log) : log(log) {}

protected:
    void OnApplicationQuit() override { log.push_back("quit"); }

private:
    std::vector<std::string>& log;
};

// Keeps one entry per update, so a single loop step that ticks the scene twice leaves two entries.
class StepRecorder : public Component {
public:
    explicit StepRecorder(std::vector<float>& steps) : steps(steps) {}

protected:
    void Update(float deltaSeconds) override { steps.push_back(deltaSeconds); }

private:
    std::vector<float>& steps;
};

// A key A starts an animation: the scene changes from that frame on, for `frames` frames.
class AnimationOnKey : public Component {
public:
    explicit AnimationOnKey(int frames) : frames(frames) {}

protected:
    void Update(float) override
    {
        // The key is read before the countdown, so the frame that sees the press is already the
        // first animated one: with 10, `left` drops to 9 and a redraw is marked in the same
        // update. With 0 no redraw is ever marked.
        if (GetScene()->GetInput().WasPressed(Key::A))
            left = frames;
        if (left > 0) {
            --left;
            GetScene()->MarkRedraw();
        }
    }

private:
    int frames;
    int left = 0;
};

}  // namespace

// The frame that handled input chose its idle wait before the input: when the input started
// an animation, that wait must not hold back the animation's next frame, whether the loop
// blocks in the backend (desktop) or is asked how long it may go without a step (browser).
TEST(FrameLoop, InputThatStartsAnAnimationGetsItsNextFrameAtOnce)
{
    struct Case {
        const char* name;
        int animationFrames;  // 0: the key changes nothing
        bool nextFrameAtOnce;
    };
    const Case cases[] = {
        {"key starts an animation", 10, true},
        {"key changes nothing", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NullBackend backend;
        Scene scene(backend);
        scene.CreateObject("animation")->AddComponent<AnimationOnKey>(c.animationFrames);
        FrameLoop loop(backend, scene, {});
        // Up to the first idle wait: the scene is drawn and wants nothing.
        while (backend.Waits().empty()) ASSERT_TRUE(loop.Step());
        backend.QueueEventAfter(0.05, Event::KeyDown({Key::A}));
        ASSERT_TRUE(loop.Step());  // idle: sleeps until the key, handles it
        // Must be read before the next step, which makes its own choice of wait.
        const double due = loop.SecondsUntilNextFrame();
        const std::size_t waitsBefore = backend.Waits().size();
        const double before = backend.GetClock().MonotonicSeconds();
        ASSERT_TRUE(loop.Step());
        const double waited = backend.GetClock().MonotonicSeconds() - before;
        if (c.nextFrameAtOnce) {
            EXPECT_EQ(due, 0.0);
            EXPECT_LE(waited, kFrame + 1e-9) << "paced like any animation frame, not an idle wait";
            // Without a new entry, back() would still be the earlier idle wait and the next check
            // would measure the wrong frame.
            ASSERT_GT(backend.Waits().size(), waitsBefore);
            EXPECT_LE(backend.Waits().back(), kFrame + 1e-9);
        } else {
            // The key arrives 0.05 into a wait of 0.25, so 0.2 is left here, while the blocking
            // step below starts a full wait of 0.25 again.
            EXPECT_NEAR(due, 0.25 - 0.05, 1e-6) << "the rest of the idle wait the frame chose";
            EXPECT_NEAR(waited, 0.25, 1e-6);
        }
    }
}

// How long the second frame sleeps waiting for input, by what wants frames.
TEST(FrameLoop, SleepsOnlyAsLongAsNothingNeedsAFrame)
{
    struct Case {
        const char* name;
        std::optional<double> hooksDue;
        bool redrawPending;
        bool paused;
        bool backendPaces;
        std::optional<double> expectedWait;  // none: polled without waiting
    };
    // An idle loop waits for the hooks' time or 0.25, whichever is shorter: 0.1 gives 0.1 and 3.0
    // gives 0.25. A frame wanted now still waits one frame length, unless the backend paces.
    // Pausing wins over a pending redraw.
    const Case cases[] = {
        {"idle", std::nullopt, false, false, false, 0.25},
        {"hooks due soon", 0.1, false, false, false, 0.1},
        {"hooks due later than the idle timeout", 3.0, false, false, false, 0.25},
        {"hooks need a frame now: paced by the loop", 0.0, false, false, false, kFrame},
        {"redraw pending: paced by the loop", std::nullopt, true, false, false, kFrame},
        {"redraw pending: the backend paces", std::nullopt, true, false, true, std::nullopt},
        {"paused: a slow beat", std::nullopt, true, true, false, 0.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NullBackend backend;
        backend.SetPacesFrames(c.backendPaces);
        Scene scene(backend);
        DueHooks hooks(c.hooksDue);
        FrameLoop loop(backend, scene, {.hooks = &hooks});
        // Queued before the first step, so the loop is already paused when the new scene would
        // first be drawn; the count of 0 drawn frames below depends on this.
        if (c.paused)
            backend.QueueEvent(Event::Of(Event::Type::Pause));
        ASSERT_TRUE(loop.Step());
        // The first frame may record waits of its own, so only what the second step adds is
        // counted.
        const std::size_t waitsBefore = backend.Waits().size();
        if (c.redrawPending)
            scene.MarkRedraw();
        ASSERT_TRUE(loop.Step());
        if (c.expectedWait) {
            ASSERT_EQ(backend.Waits().size(), waitsBefore + 1);
            EXPECT_NEAR(backend.Waits().back(), *c.expectedWait, 1e-9);
        } else {
            EXPECT_EQ(backend.Waits().size(), waitsBefore);
        }
        if (c.paused) {
            EXPECT_EQ(backend.FramesDrawn(), 0u) << "nothing drawn while paused";
        }
    }
}

// One loop step wakes on a key after 0.2 seconds. The scene first gets the slept time without the
// key's frame, about 0.1833, then one frame of about 0.0167, and the two add up to the whole
// sleep.
TEST(FrameLoop, InputAfterASleepLetsTheSleptTimePassBeforeIt)
{
    NullBackend backend;
    Scene scene(backend);
    std::vector<float> steps;
    scene.CreateObject("recorder")->AddComponent<StepRecorder>(steps);
    FrameLoop loop(backend, scene, {});
    ASSERT_TRUE(loop.Step());
    // Drops the start-up frame's tick, so that the indexes below belong to the step that sleeps.
    steps.clear();
    const double sleptFrom = backend.GetClock().MonotonicSeconds();
    backend.QueueEventAfter(0.2, Event::KeyDown({Key::A}));

    ASSERT_TRUE(loop.Step());
    const double slept = backend.GetClock().MonotonicSeconds() - sleptFrom;
    EXPECT_NEAR(slept, 0.2, 1e-9) << "woken by the key, before the idle timeout";
    ASSERT_EQ(steps.size(), 2u) << "the sleep and the input's frame are two ticks";
    EXPECT_NEAR(steps[0], slept - kFrame, 1e-6);
    EXPECT_NEAR(steps[1], kFrame, 1e-6);
}

TEST(FrameLoop, FixedStepsRunBackToBackAndHooksFrameEveryStep)
{
    NullBackend backend;
    std::vector<std::string> log;
    RecordingHooks hooks(log, 3);
    Scene scene(backend);
    scene.CreateObject("quit")->AddComponent<QuitRecorder>(log);
    // The stepped clock is the backend's own, so the loop moves the very clock that is read at the
    // end: three steps of 0.5 make 1.5.
    FrameLoop loop(backend, scene, {.fixedStep = 0.5, .steppedClock = &backend.Clock(), .hooks = &hooks});

    EXPECT_EQ(loop.Run(), 0);
    // Shutdown belongs to Run: once the hooks report the end after frame 2, they are told first
    // and the components' quit call follows.
    EXPECT_EQ(log, (std::vector<std::string>{"before", "after 0", "before", "after 1", "before", "after 2",
                                             "before shutdown", "quit"}));
    EXPECT_TRUE(backend.Waits().empty()) << "a fixed step never sleeps";
    EXPECT_DOUBLE_EQ(backend.GetClock().MonotonicSeconds(), 1.5) << "the stepped clock follows the frames";
    EXPECT_FALSE(loop.Step()) << "no frame after the end";
    EXPECT_EQ(loop.FramesRun(), 3u);
}
