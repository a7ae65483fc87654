/*
 * Checks key names, the life of key presses, and how pause, resume and quit events act on a
 * running scene. The key name test calls plain functions; the others push events straight into a
 * World's scene, step it, and read what a small component counted during its updates.
 */
#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "engine/Key.h"

using namespace engine;

using enginetest::World;

TEST(Keys, NamesRoundTripCaseInsensitively)
{
    struct Case {
        const char* name;
        Key key;
    };
    // Case does not matter for letters or words. A name without a key, the empty string and the
    // word "Unknown" itself all give Key::Unknown, so a caller cannot tell these apart.
    const Case cases[] = {{"Escape", Key::Escape}, {"escape", Key::Escape},
                          {"RETURN", Key::Return}, {"1", Key::Digit1},
                          {"9", Key::Digit9},      {"0", Key::Digit0},
                          {"n", Key::N},           {"Z", Key::Z},
                          {"Left", Key::Left},     {"backspace", Key::Backspace},
                          {"Delete", Key::Delete}, {"F13", Key::Unknown},
                          {"", Key::Unknown},      {"Unknown", Key::Unknown}};
    for (const Case& c : cases) {
        EXPECT_EQ(KeyFromName(c.name), c.key) << c.name;
    }
    for (Key key : {Key::Escape, Key::Digit5, Key::H, Key::Down, Key::Space}) {
        EXPECT_EQ(KeyFromName(KeyName(key)), key) << KeyName(key);
    }
    EXPECT_EQ(KeyDigit(Key::Digit7), 7);
    // A key that is no digit gives -1, since 0 is a valid digit.
    EXPECT_EQ(KeyDigit(Key::A), -1);
}

TEST(Keys, PressesLastOneFrameAndKeepTheirModifiers)
{
    // Asks once per Update, so it counts the frames in which a press was visible, not the key
    // events.
    class BackWatcher : public Component {
    public:
        int backs = 0;
        int undos = 0;

    protected:
        void Update(float) override
        {
            backs += GetScene()->GetInput().BackKeyPressed() ? 1 : 0;
            undos += GetScene()->GetInput().WasPressed(Key::Z, true) ? 1 : 0;
        }
    };
    World world;
    auto* watcher = world.scene.CreateObject("watcher")->AddComponent<BackWatcher>();
    world.scene.PushEvent(Event::KeyDown({Key::Escape}));
    world.scene.PushEvent(Event::KeyDown({Key::Z, true}));
    world.scene.PushEvent(Event::KeyDown({Key::Z}));
    world.Step();
    // The two Z presses stay separate entries because their modifiers differ. The list can still
    // be read after the frame that handled it.
    EXPECT_EQ(world.scene.GetInput().KeysPressed().size(), 3u);
    // A frame without events empties the list; a press that lingered would raise both counts to 2.
    world.Step();
    EXPECT_EQ(watcher->backs, 1);
    EXPECT_EQ(watcher->undos, 1) << "plain z is not ctrl+z";
    EXPECT_TRUE(world.scene.GetInput().KeysPressed().empty());
}

TEST(Application, PauseStopsUpdatesAndGameTimeUntilResumed)
{
    class Counter : public Component {
    public:
        int updates = 0;
        std::vector<bool> pauses;

    protected:
        void Update(float) override { ++updates; }
        void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
    };
    World world;
    auto* counter = world.scene.CreateObject("counter")->AddComponent<Counter>();
    world.Step(0.5f);
    world.scene.PushEvent(Event::Of(Event::Type::Pause));
    world.Step(0.5f);
    world.Step(0.5f);
    EXPECT_TRUE(world.scene.IsPaused());
    // Only the step before the pause counted: the two paused ones added neither an update nor game
    // time.
    EXPECT_EQ(counter->updates, 1);
    EXPECT_DOUBLE_EQ(world.scene.GetTime().TimeSinceStart(), 0.5);
    world.scene.PushEvent(Event::Of(Event::Type::Resume));
    world.Step(0.5f);
    EXPECT_EQ(counter->updates, 2) << "the frame that brings the resume runs";
    // 0.5 s before the pause plus 0.5 s for the resuming frame. The paused second is not caught up
    // later.
    EXPECT_DOUBLE_EQ(world.scene.GetTime().TimeSinceStart(), 1.0);
    EXPECT_EQ(counter->pauses, (std::vector<bool>{true, false}));

    world.scene.PushEvent(Event::Of(Event::Type::Quit));
    world.Step();
    EXPECT_TRUE(world.scene.QuitRequested());
    EXPECT_EQ(world.scene.ExitCode(), 0);
}
