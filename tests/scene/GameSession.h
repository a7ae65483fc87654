#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/FrameLoop.h"
#include "engine/Key.h"
#include "engine/NullBackend.h"
#include "engine/Scene.h"
#include "scene/SceneFile.h"

namespace game {
class GameManager;
}
namespace board {
class PuzzleBoard;
}
namespace ui {
class ScreenManager;
class PopupManager;
}  // namespace ui

namespace scenetest {

// The whole game as the binary builds it (shipped data/scene.json and puzzles) on the null
// backend at 1080×1920 (or the window given, with the safe area given), with its save in
// `dataFolder`. A second session on the same folder
// is the next start of the game; Quit() takes the orderly path that writes the save.
class GameSession {
public:
    explicit GameSession(const std::filesystem::path& dataFolder, engine::Vec2 windowSize = {1080.0f, 1920.0f},
                         std::optional<engine::Rect> safeArea = std::nullopt);
    ~GameSession();

    // The shipped designer data, read once per test program.
    static const scene::SceneFileData& ShippedData();

    void Step(float dt = 1.0f / 60.0f);
    void RunFor(float seconds);
    // Taps the centre of the object at the path ("Canvas/screens/main/group_easy"), which
    // must exist, then lets the screen or popup transition finish.
    void Tap(const std::string& path);
    void Tap(const engine::SceneObject& object);
    void Press(engine::Key key);
    void PressShifted(engine::Key key);
    // The application goes to the background and comes back, each through the event path.
    void Background();
    void Foreground();
    void Quit();

    engine::SceneObject& At(const std::string& path) const;
    std::string TextAt(const std::string& path) const;
    engine::Scene& Scene() { return scene; }
    engine::NullBackend& Backend() { return backend; }
    game::GameManager& Game() const;
    board::PuzzleBoard& Board() const;
    ui::ScreenManager& Screens() const;
    ui::PopupManager& Popups() const;
    std::string TopPopupId() const;

    // Places the correct number in every blank cell with taps, in row-major order, up to
    // `leaveBlank` cells before the end.
    void SolveByTaps(int leaveBlank = 0);

private:
    engine::NullBackend backend;
    engine::Scene scene;
    engine::FrameLoop loop;
};

}  // namespace scenetest
