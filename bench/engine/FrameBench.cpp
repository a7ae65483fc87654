// Frame costs of the SDL backend on a board-like screen: 81 labelled cells in a 9 x 9 grid
// and twelve labelled buttons, drawn offscreen at 1080 x 1920 with the software renderer.
//
//   FullRepaint       every pixel painted again each frame (the clear colour alternates, so
//                     no frame can be skipped or painted in part; text already rasterised):
//                     the cost of a frame while everything moves
//   RedrawUnchanged   the scene drawn again with nothing changed: its draw calls are made and
//                     compared with the last frame's, and no pixel is painted
//   RedrawOneCellText one cell's digit changes, then the frame is drawn: a move
//   IdleFrame         a frame where nothing changed: events polled, Tick, and no drawing
//
// Counters: "redraws" is frames drawn per iteration (the idle frame must show 0),
// "rasterised" is texts rasterised per iteration and "pixels" the pixels painted per frame;
// FullRepaint's repaint_over_memset is its time over a memset of the frame's bytes
// (RepaintTiming.h). bench_engine_screens does the same for the game's own screens.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "RepaintTiming.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GridLayoutGroup.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "engine/sdl/SdlBackend.h"

namespace {

using engine::SceneObject;
using engine::Vec2;

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;
constexpr int kCells = 81;
constexpr int kButtons = 12;

engine::Text* AddLabel(SceneObject& parent, const std::string& value, float size)
{
    SceneObject* object = parent.CreateChild("Label");
    object->Transform().SetFill();
    auto* text = object->AddComponent<engine::Text>();
    text->SetText(value);
    text->SetFontSize(size);
    text->SetColor(engine::Color::FromRgb(0x1F4E8C));
    text->SetRaycastTarget(false);
    return text;
}

engine::Image* AddRounded(SceneObject& object, float radius, unsigned rgb)
{
    auto* image = object.AddComponent<engine::Image>();
    image->SetCornerRadius(radius);
    image->SetColor(engine::Color::FromRgb(rgb));
    return image;
}

// The screen, built once per benchmark; returns the cells' labels.
std::vector<engine::Text*> BuildBoardScreen(engine::Scene& scene)
{
    SceneObject* canvas = scene.CreateObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    SceneObject* background = canvas->CreateChild("Background");
    background->Transform().SetFill();
    AddRounded(*background, 0.0F, 0xE9EDF2);

    SceneObject* board = canvas->CreateChild("Board");
    board->Transform().SetFixed({0.5F, 1.0F}, {1000.0F, 1000.0F}, {0.0F, -260.0F});
    AddRounded(*board, 24.0F, 0x26323F);
    auto* grid = board->AddComponent<engine::GridLayoutGroup>();
    grid->SetCellSize({106.0F, 106.0F});
    grid->SetSpacing({4.0F, 4.0F});
    grid->SetPadding({8.0F, 8.0F, 8.0F, 8.0F});
    grid->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount, 9);
    std::vector<engine::Text*> labels;
    for (int i = 0; i < kCells; ++i) {
        SceneObject* cell = board->CreateChild("Cell" + std::to_string(i));
        AddRounded(*cell, 10.0F, (i / 9 + i % 9) % 2 == 0 ? 0xFFFFFF : 0xF1F4F8);
        labels.push_back(AddLabel(*cell, std::to_string(i % 9 + 1), 64.0F));
    }

    SceneObject* buttons = canvas->CreateChild("Buttons");
    buttons->Transform().SetFixed({0.5F, 0.0F}, {1000.0F, 560.0F}, {0.0F, 60.0F});
    auto* buttonGrid = buttons->AddComponent<engine::GridLayoutGroup>();
    buttonGrid->SetCellSize({235.0F, 130.0F});
    buttonGrid->SetSpacing({20.0F, 20.0F});
    buttonGrid->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount, 4);
    const char* captions[kButtons] = {"Undo", "Erase", "Notes", "Hint", "1", "2", "3", "4", "5", "6", "7", "8"};
    for (int i = 0; i < kButtons; ++i) {
        SceneObject* button = buttons->CreateChild(std::string("Button") + captions[i]);
        AddRounded(*button, 40.0F, 0x3B7DD8)->SetOutline(3.0F, engine::Color::FromRgb(0x1F4E8C));
        button->AddComponent<engine::Button>();
        AddLabel(*button, captions[i], 52.0F)->SetColor(engine::Color::FromRgb(0xFFFFFF));
    }
    return labels;
}

// One backend and scene for every benchmark (SDL allows one video session per process).
struct Fixture {
    Fixture()
    {
        engine::sdl::SdlBackendSettings settings;
        settings.headless = true;
        settings.width = kWidth;
        settings.height = kHeight;
        settings.dataDir = std::filesystem::temp_directory_path();
        backend = std::make_unique<engine::sdl::SdlBackend>(settings);
        scene = std::make_unique<engine::Scene>(*backend);
        labels = BuildBoardScreen(*scene);
        scene->Tick(1.0F / 60.0F);
        scene->Draw();
    }
    std::unique_ptr<engine::sdl::SdlBackend> backend;
    std::unique_ptr<engine::Scene> scene;
    std::vector<engine::Text*> labels;
};

Fixture& Shared()
{
    static Fixture fixture;
    return fixture;
}

long long PixelsPainted()
{
    return engine::sdl::Area(Shared().backend->LastRepainted());
}

void Report(benchmark::State& state, std::uint64_t drawsBefore, std::uint64_t rasterBefore, long long pixels)
{
    Fixture& f = Shared();
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["redraws"] = static_cast<double>(f.scene->DrawCount() - drawsBefore) / iterations;
    state.counters["rasterised"] = static_cast<double>(f.backend->TextRasterisations() - rasterBefore) / iterations;
    state.counters["pixels"] = static_cast<double>(pixels) / iterations;
}

void FullRepaint(benchmark::State& state)
{
    Fixture& f = Shared();
    const engine::Color base = f.scene->ClearColor();
    const engine::Color other{1.0F - base.r, 1.0F - base.g, 1.0F - base.b, 1.0F};
    bool flip = false;
    bench::TimeRepaints(state, kWidth, kHeight, [&] {
        flip = !flip;
        f.scene->SetClearColor(flip ? other : base);
        f.scene->Draw();
        return PixelsPainted();
    });
    f.scene->SetClearColor(base);
    f.scene->Draw();
}
BENCHMARK(FullRepaint)->UseManualTime()->Unit(benchmark::kMillisecond);

void RedrawUnchanged(benchmark::State& state)
{
    Fixture& f = Shared();
    const std::uint64_t draws = f.scene->DrawCount();
    const std::uint64_t raster = f.backend->TextRasterisations();
    long long pixels = 0;
    for (auto _ : state) {
        f.scene->MarkRedraw();
        if (f.scene->Draw())
            pixels += PixelsPainted();
    }
    Report(state, draws, raster, pixels);
}
BENCHMARK(RedrawUnchanged)->Unit(benchmark::kMicrosecond);

void RedrawOneCellText(benchmark::State& state)
{
    Fixture& f = Shared();
    const std::uint64_t draws = f.scene->DrawCount();
    const std::uint64_t raster = f.backend->TextRasterisations();
    int move = 0;
    long long pixels = 0;
    for (auto _ : state) {
        // Each move gives the next cell a digit other than the one it shows.
        const int digit = (move / kCells + move % kCells + 1) % 9 + 1;
        f.labels[static_cast<std::size_t>(move % kCells)]->SetText(std::to_string(digit));
        ++move;
        f.scene->Tick(1.0F / 60.0F);
        if (f.scene->Draw())
            pixels += PixelsPainted();
    }
    Report(state, draws, raster, pixels);
}
BENCHMARK(RedrawOneCellText)->Unit(benchmark::kMillisecond);

void IdleFrame(benchmark::State& state)
{
    Fixture& f = Shared();
    std::vector<engine::Event> events;
    f.scene->Tick(1.0F / 60.0F);
    f.scene->Draw();
    const std::uint64_t draws = f.scene->DrawCount();
    const std::uint64_t raster = f.backend->TextRasterisations();
    long long pixels = 0;
    for (auto _ : state) {
        events.clear();
        f.backend->PollEvents(events);
        for (const engine::Event& event : events) f.scene->PushEvent(event);
        f.scene->Tick(1.0F / 60.0F);
        if (f.scene->Draw())
            pixels += PixelsPainted();
    }
    Report(state, draws, raster, pixels);
}
BENCHMARK(IdleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
