/*
 * Drives the real game scene without a window or real time. Input helpers queue events on the null
 * backend, and these take effect only when the frame loop is stepped, with each frame advancing a
 * fixed amount. Path helpers look objects up in the scene and throw when there is none, while the
 * game's managers are reached through their singletons. Construction builds the scene from the
 * shared shipped data and runs one frame, so a test starts with a scene that has been stepped
 * once.
 */
#include "GameSession.h"

#include <stdexcept>

#include "board/NumberButton.h"
#include "board/PuzzleBoard.h"
#include "board/PuzzleBoardCell.h"
#include "engine/Text.h"
#include "game/GameManager.h"
#include "scene/GameScene.h"
#include "ui/Popup.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"

using namespace board;
using namespace core;
using namespace game;
using namespace puzzle;
using namespace ui;

namespace scenetest {

namespace {

// Simulated seconds run after a path tap or key press, about 36 frames, so transitions are over
// before a test looks.
constexpr float kSettle = 0.6f;

}  // namespace

// The scene takes the backend and the loop takes both, so the members must stay declared in the
// order backend, scene, loop.
GameSession::GameSession(const std::filesystem::path& dataFolder, engine::Vec2 windowSize,
                         std::optional<engine::Rect> safeArea)
    : backend(windowSize, dataFolder), scene(backend), loop(backend, scene, {.steppedClock = &backend.Clock()})
{
    // Set before the scene is built, so its first layout already sees it.
    backend.SetSafeArea(safeArea);
    scene::BuildGameScene(scene, ShippedData());
    Step();
}

GameSession::~GameSession() = default;

const scene::SceneFileData& GameSession::ShippedData()
{
    // A local static is initialised once, on the first call. If loading throws, it stays
    // uninitialised and the next session tries again.
    static const scene::SceneFileData data = [] {
        Result<scene::SceneFileData> loaded = scene::LoadSceneFile(SUDOKU_DATA_DIR);
        if (!loaded)
            throw std::runtime_error(loaded.Error());
        return std::move(loaded).Value();
    }();
    return data;
}

void GameSession::Step(float dt)
{
    // Set anew on each call, so an unusual dt doesn't leak into later frames.
    loop.SetFixedStep(dt);
    loop.Step();
}

void GameSession::RunFor(float seconds)
{
    // The small margin absorbs float rounding: 0.5 s is 30 frames, and a sum just short of 0.5
    // would otherwise add a 31st. A part of a frame counts as a whole one; zero or less runs none.
    for (float passed = 0.0f; passed < seconds - 1e-6f; passed += 1.0f / 60.0f) Step();
}

void GameSession::Tap(const std::string& path)
{
    Tap(At(path));
    RunFor(kSettle);
}

// Press and release arrive within one frame, and nothing settles afterwards, unlike the path
// overload. The events carry only a window position, so the object must already be laid out.
void GameSession::Tap(const engine::SceneObject& object)
{
    const engine::Vec2 centre = object.Transform().WindowRect().Center();
    backend.QueueEvent(engine::Event::PointerDown(centre));
    backend.QueueEvent(engine::Event::PointerUp(centre));
    Step();
}

void GameSession::Press(engine::Key key)
{
    backend.QueueEvent(engine::Event::KeyDown({key}));
    Step();
    RunFor(kSettle);
}

void GameSession::PressShifted(engine::Key key)
{
    backend.QueueEvent(engine::Event::KeyDown({key, false, true, false}));
    Step();
    RunFor(kSettle);
}

void GameSession::Background()
{
    backend.QueueEvent(engine::Event::Of(engine::Event::Type::Pause));
    Step();
}

void GameSession::Foreground()
{
    backend.QueueEvent(engine::Event::Of(engine::Event::Type::Resume));
    Step();
}

void GameSession::Quit()
{
    scene.Shutdown();
}

engine::SceneObject& GameSession::At(const std::string& path) const
{
    engine::SceneObject* object = scene.Find(path);
    if (object == nullptr)
        throw std::runtime_error("no object at " + path);
    return *object;
}

std::string GameSession::TextAt(const std::string& path) const
{
    // Searches from the object downwards, so a path may name a row or button whose label is a
    // child. An object without any Text gives the same "" as an empty label.
    const engine::Text* text = At(path).GetComponentInChildren<engine::Text>(true);
    return text != nullptr ? text->GetText() : "";
}

GameManager& GameSession::Game() const
{
    return *GameManager::Instance();
}

PuzzleBoard& GameSession::Board() const
{
    return *Game().Board();
}

ScreenManager& GameSession::Screens() const
{
    return *ScreenManager::Instance();
}

PopupManager& GameSession::Popups() const
{
    return *PopupManager::Instance();
}

std::string GameSession::TopPopupId() const
{
    const std::vector<Popup*> open = Popups().ActivePopups();
    if (open.empty())
        return "";
    for (const PopupManager::PopupInfo& info : Popups().popupInfos) {
        if (info.popup.Get() == open.back())
            return info.popupId;
    }
    // A popup is open but isn't listed in popupInfos; "" means that none is open.
    return "?";
}

void GameSession::SolveByTaps(int leaveBlank)
{
    PuzzleData& puzzle = *Game().ActivePuzzleData();
    // Collected before tapping, because the taps change the board. Clues, hints and cells already
    // right are skipped, while a wrong number counts as still to fill.
    std::vector<std::pair<int, int>> blanks;
    for (int row = 0; row < puzzle.boardSize(); ++row) {
        for (int col = 0; col < puzzle.boardSize(); ++col) {
            if (puzzle.GetCellType(row, col) != CellType::Clue && puzzle.GetCellType(row, col) != CellType::Hint &&
                puzzle.GetNumber(row, col) != puzzle.GetCorrectNumber(row, col)) {
                blanks.emplace_back(row, col);
            }
        }
    }
    // With 20 cells and leaveBlank 2 the first 18 are filled. If leaveBlank is as large as the
    // list or larger, nothing is tapped.
    const int count = static_cast<int>(blanks.size()) - leaveBlank;
    for (int i = 0; i < count; ++i) {
        const auto [row, col] = blanks[static_cast<std::size_t>(i)];
        // Read before the taps, as the last one completes the puzzle and ends its time as the
        // active one.
        const int number = puzzle.GetCorrectNumber(row, col);
        Tap(Board().Cell(row, col)->Owner());
        Tap(Board().NumberButtons()[static_cast<std::size_t>(number - 1)]->Owner());
    }
    RunFor(kSettle);
}

}  // namespace scenetest
