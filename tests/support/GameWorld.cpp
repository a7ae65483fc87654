/*
 * Builds and drives the small game world the component tests run in. The constructor chains
 * folder, backend, scene and loop, each needing the one before it, and then adds the two top-level
 * objects. Input and pause helpers queue backend events and run one frame so that the loop handles
 * them.
 */
#include "support/GameWorld.h"

namespace testsupport {

GameWorld::GameWorld(std::filesystem::path folder, engine::Vec2 window)
{
    if (folder.empty()) {
        ownedFolder.emplace();
        folder = ownedFolder->Path();
    }
    dataFolder = folder;
    backend = std::make_unique<engine::NullBackend>(window, dataFolder);
    scene = std::make_unique<engine::Scene>(*backend);
    // The loop advances the backend's own clock, so game time moves by the step given and not by
    // real time.
    loop = std::make_unique<engine::FrameLoop>(*backend, *scene,
                                               engine::FrameLoop::Options{.steppedClock = &backend->Clock()});
    managers = scene->CreateObject("Managers");
    canvas = scene->CreateObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
}

// The loop and the scene go first (its teardown may still write the save), then the backend,
// then the folder.
GameWorld::~GameWorld()
{
    loop.reset();
    scene.reset();
    backend.reset();
}

void GameWorld::Step(float dt)
{
    loop->SetFixedStep(dt);
    loop->Step();
}

void GameWorld::Steps(int frames, float dt)
{
    for (int i = 0; i < frames; ++i) {
        Step(dt);
    }
}

void GameWorld::RunFor(float seconds, float dt)
{
    // The small margin absorbs rounding in the sum, which could otherwise add a frame: 0.5 s at
    // 0.125 s is four frames. Zero seconds runs none.
    for (float passed = 0.0f; passed < seconds - 1e-6f; passed += dt) {
        Step(dt);
    }
}

void GameWorld::TapAt(engine::Vec2 pixel)
{
    backend->QueueEvent(engine::Event::PointerDown(pixel));
    backend->QueueEvent(engine::Event::PointerUp(pixel));
    Step();
}

void GameWorld::Tap(const engine::SceneObject& object)
{
    TapAt(object.Transform().WindowRect().Center());
}

void GameWorld::Pause()
{
    backend->QueueEvent(engine::Event::Of(engine::Event::Type::Pause));
    Step();
}

void GameWorld::Resume()
{
    backend->QueueEvent(engine::Event::Of(engine::Event::Type::Resume));
    Step();
}

void GameWorld::Quit()
{
    scene->Shutdown();
}

}  // namespace testsupport
