#pragma once

// The whole game on the SDL backend, offscreen, built as the binary builds it, for the
// benchmarks that drive it frame by frame. One per process: SDL allows one video session.
// The target defines SUDOKU_DATA_DIR (the game's data folder).
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/Log.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/sdl/SdlBackend.h"
#include "scene/GameScene.h"
#include "scene/SceneFile.h"

namespace bench {

class GameSession {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    // A fresh data folder of that name in the temporary folder; log lines are dropped.
    GameSession(int width, int height, const std::string& folderName)
    {
        core::Log::SetSink(&quiet);
        dataFolder = std::filesystem::temp_directory_path() / folderName;
        std::filesystem::remove_all(dataFolder);
        std::filesystem::create_directories(dataFolder);
        engine::sdl::SdlBackendSettings settings;
        settings.headless = true;
        settings.width = width;
        settings.height = height;
        settings.dataDir = dataFolder;
        backend = std::make_unique<engine::sdl::SdlBackend>(settings);
        if (!backend->Ok())
            throw std::runtime_error(backend->Error());
        scene = std::make_unique<engine::Scene>(*backend);
        core::Result<scene::SceneFileData> data = scene::LoadSceneFile(SUDOKU_DATA_DIR);
        if (!data)
            throw std::runtime_error(data.Error());
        scene::BuildGameScene(*scene, data.Value());
        Settle();
    }

    void Frame(float dt = kFrame)
    {
        scene->Tick(dt);
        scene->Draw();
    }
    // A second of frames: animations end.
    void Settle()
    {
        for (int i = 0; i < 60; ++i) Frame();
    }
    void Tap(const std::string& path)
    {
        const engine::Vec2 centre = scene->Find(path)->Transform().WindowRect().Center();
        scene->PushEvent(engine::Event::PointerDown(centre));
        scene->PushEvent(engine::Event::PointerUp(centre));
    }

private:
    class NullSink final : public core::ILogSink {
    public:
        void Write(core::LogLevel, std::string_view) override {}
    };
    NullSink quiet;
    std::filesystem::path dataFolder;

public:
    std::unique_ptr<engine::sdl::SdlBackend> backend;
    std::unique_ptr<engine::Scene> scene;
};

}  // namespace bench
