/*
 * Times sound synthesis, tween updates and object pooling apart from each other. The two sound
 * benchmarks walk the same clip list, so the gap between their results is the cost of the one clip
 * the second leaves out. The tween and pool benchmarks each set up a world of their own before the
 * timed loop, with the log sink declared first so that it outlives the world.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/CapturingLogSink.h"
#include "engine/Image.h"
#include "engine/NullBackend.h"
#include "services/GameSounds.h"
#include "services/ObjectPool.h"
#include "services/SoundIds.h"
#include "services/SoundRecords.h"
#include "services/UIAnimation.h"
#include "support/GameWorld.h"

using namespace core;
using namespace services;

namespace {

// Start-up: every clip the shipped sound list names (the music loop dominates).
void BM_SynthesiseAllGameSounds(benchmark::State& state)
{
    for (auto _ : state) {
        for (std::string_view name : GameSounds::ClipNames) {
            benchmark::DoNotOptimize(GameSounds::Make(name));
        }
    }
}
BENCHMARK(BM_SynthesiseAllGameSounds)->Unit(benchmark::kMillisecond);

void BM_SynthesiseEffectsOnly(benchmark::State& state)
{
    for (auto _ : state) {
        for (std::string_view name : GameSounds::ClipNames) {
            if (name != "calm-loop") {
                benchmark::DoNotOptimize(GameSounds::Make(name));
            }
        }
    }
}
BENCHMARK(BM_SynthesiseEffectsOnly)->Unit(benchmark::kMillisecond);

// One frame in which `range(0)` objects each run a position and a colour tween (a board's
// worth of cells fading and sliding), measured without drawing.
void BM_FrameOfRunningTweens(benchmark::State& state)
{
    CapturingLogSink quiet;
    testsupport::GameWorld world;
    std::vector<engine::SceneObject*> objects;
    for (int i = 0; i < state.range(0); ++i) {
        engine::SceneObject* object = world.Canvas().CreateChild("cell");
        objects.push_back(object);
        object->AddComponent<engine::Image>();
    }
    const auto restart = [&] {
        for (engine::SceneObject* object : objects) {
            // Both tweens loop, because one that ran once would reach its end during a long run
            // and the later ticks would time idle objects. The loop type is set before Play.
            UIAnimation* move = UIAnimation::PositionX(*object, 0.0f, 100.0f, 1000.0f);
            move->loopType = UIAnimation::LoopType::Reverse;
            move->Play();
            UIAnimation* tint = UIAnimation::Color(*object->GetComponent<engine::Image>(), engine::Color(0, 0, 0, 1),
                                                   engine::Color(1, 1, 1, 1), 1000.0f);
            tint->loopType = UIAnimation::LoopType::Reverse;
            tint->Play();
        }
    };
    restart();
    // One tick outside the loop keeps the work of the tweens' first frame out of the measurement.
    world.Scene().Tick(0.016f);
    for (auto _ : state) {
        world.Scene().Tick(0.016f);
    }
}
BENCHMARK(BM_FrameOfRunningTweens)->Arg(81)->Arg(200)->Unit(benchmark::kMicrosecond);

// Taking and giving back 81 objects from a grown pool (a new puzzle's cells).
void BM_PoolTakeAndReturn81(benchmark::State& state)
{
    CapturingLogSink quiet;
    testsupport::GameWorld world;
    engine::SceneObject* parking = ObjectPool::CreatePoolContainer(world.Canvas(), "cell_pool");
    engine::SceneObject* board = world.Canvas().CreateChild("board");
    engine::Template cell("cell", [] {
        auto root = engine::SceneObject::Create("cell");
        root->AddComponent<engine::Image>();
        return root;
    });
    // The size asked for matches the 81 objects taken in each round. The template and the world
    // holding the parking object are declared earlier, so both outlive the pool.
    ObjectPool pool(cell, 81, *parking);
    for (auto _ : state) {
        for (int i = 0; i < 81; ++i) {
            benchmark::DoNotOptimize(pool.GetObject(*board));
        }
        // Part of the timed round trip; without it the next round would start with these 81
        // objects still in use.
        pool.ReturnAllObjectsToPool();
    }
}
BENCHMARK(BM_PoolTakeAndReturn81)->Unit(benchmark::kMicrosecond);

}  // namespace
