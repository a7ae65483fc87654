#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/Canvas.h"
#include "engine/FrameLoop.h"
#include "engine/NullBackend.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "services/TypeName.h"
#include "support/TempFolder.h"

namespace testsupport {

// A scene on the null backend for tests of the game's components: a 1080×1920 window (canvas
// scale 1), a data folder (a fresh temporary one unless given, so a second GameWorld on the
// same folder is "the next start"), a top-level "Managers" object and a top-level "Canvas".
//
//   testsupport::GameWorld world;
//   auto* saves = world.AddManager<SaveManager>();   // Awake runs now
//   world.Step();                                    // Start, then a frame
//
// Each manager goes on its own new child of "Managers", so creation order is the order of
// AddManager calls. Destroying the world tears the scene down
// without the quit path; Quit() takes the orderly path (OnApplicationQuit, then teardown).
class GameWorld {
public:
    explicit GameWorld(std::filesystem::path dataFolder = {}, engine::Vec2 window = {1080.0f, 1920.0f});
    ~GameWorld();
    GameWorld(const GameWorld&) = delete;
    GameWorld& operator=(const GameWorld&) = delete;

    // A manager component on its own new child of "Managers" (object named `objectName`, or
    // the type's plain name: "SaveManager").
    template <typename T>
    T* AddManager(std::string objectName = {});
    // The same with constructor arguments, for managers that take their scene settings
    // before Awake: AddManagerWith<ThemeManager>(settings).
    template <typename T, typename... Args>
    T* AddManagerWith(Args&&... args);

    // One frame of the game's own loop, `dt` game seconds: the fake clock moves with it.
    void Step(float dt = 1.0f / 60.0f);
    void Steps(int frames, float dt = 1.0f / 60.0f);
    // Frames of `dt` until at least `seconds` have passed.
    void RunFor(float seconds, float dt = 1.0f / 60.0f);

    // Press and release at a window pixel / the centre of an object, handled in one frame.
    void TapAt(engine::Vec2 pixel);
    void Tap(const engine::SceneObject& object);

    // Application pause / resume through the event path, handled in one frame.
    void Pause();
    void Resume();
    // The orderly quit (Scene::Shutdown): the scene is empty afterwards (Managers() and
    // Canvas() are gone too).
    void Quit();

    engine::NullBackend& Backend() { return *backend; }
    engine::Scene& Scene() { return *scene; }
    engine::SceneObject& Managers() { return *managers; }
    engine::SceneObject& Canvas() { return *canvas; }
    const std::filesystem::path& DataFolder() const { return dataFolder; }
    std::filesystem::path SavePath() const { return dataFolder / "save.json"; }
    // "" when there is no save file.
    std::string SaveText() const { return ReadFile(SavePath()); }
    void WriteSaveText(const std::string& text) const { WriteFile(SavePath(), text); }

private:
    std::optional<TempFolder> ownedFolder;
    std::filesystem::path dataFolder;
    std::unique_ptr<engine::NullBackend> backend;
    std::unique_ptr<engine::Scene> scene;
    std::unique_ptr<engine::FrameLoop> loop;
    engine::SceneObject* managers = nullptr;
    engine::SceneObject* canvas = nullptr;
};

template <typename T>
T* GameWorld::AddManager(std::string objectName)
{
    if (objectName.empty()) {
        objectName = services::PlainTypeName<T>();
    }
    engine::SceneObject* object = managers->CreateChild(std::move(objectName));
    return object->AddComponent<T>();
}

template <typename T, typename... Args>
T* GameWorld::AddManagerWith(Args&&... args)
{
    engine::SceneObject* object = managers->CreateChild(services::PlainTypeName<T>());
    return object->AddComponent<T>(std::forward<Args>(args)...);
}

}  // namespace testsupport
