#include "services/WorkerBehaviour.h"

#include <chrono>
#include <utility>

#include "core/Log.h"
#include "engine/Backend.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"

namespace services {

using namespace core;
using namespace creator;

WorkerBehaviour* WorkerBehaviour::StartWorker(std::shared_ptr<Worker> worker, FinishedCallback finishedCallback,
                                              bool inPieces)
{
    engine::Scene* scene = engine::Scene::Current();
    if (scene == nullptr) {
        Log::Error("[WorkerBehaviour] StartWorker : There is no scene to run the worker in");
        return nullptr;
    }
    auto* behaviour = scene->CreateObject("worker")->AddComponent<WorkerBehaviour>();
    behaviour->SetRunsInPieces(inPieces);
    behaviour->Run(std::move(worker), std::move(finishedCallback));
    return behaviour;
}

void WorkerBehaviour::Run(std::shared_ptr<Worker> newWorker, FinishedCallback callback)
{
    if (!newWorker || !callback) {
        Log::Error("[WorkerBehaviour] Run : Needs a worker and a finished callback");
        return;
    }
    worker = std::move(newWorker);
    finishedCallback = std::move(callback);
    engine::Scene* scene = GetScene();
    if (allInPieces || (scene != nullptr && !scene->GetBackend().RunsThreads())) {
        runsInPieces = true;
    }
    if (runsInPieces) {
        return;  // the first piece runs in the next Update
    }
    if (scene != nullptr) {
        wake = std::make_shared<services::FrameWake>(&scene->GetBackend());
        // Raised on the worker's thread as it finishes: chain the job's own handler, then
        // wake the frame loop so the callback runs in the next frame.
        std::function<void()> previous = std::move(worker->OnStopped);
        worker->OnStopped = [previous = std::move(previous), wakeLink = wake] {
            if (previous) {
                previous();
            }
            wakeLink->Wake();
        };
    }
    worker->StartWorker();
}

void WorkerBehaviour::Update(float deltaSeconds)
{
    (void)deltaSeconds;
    if (worker && runsInPieces) {
        RunNextPiece();
    }
    if (!worker || !worker->Stopped()) {
        return;
    }
    const std::shared_ptr<Worker> finished = std::move(worker);
    worker = nullptr;
    const FinishedCallback callback = std::move(finishedCallback);
    finishedCallback = nullptr;
    callback(*finished);
    engine::Destroy(&Owner());
}

void WorkerBehaviour::RunNextPiece()
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point end =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(PieceSeconds));
    if (!worker->RunPiece([end] { return Clock::now() < end; })) {
        // More to do: the next frame must come even when nothing else moves.
        if (engine::Scene* scene = GetScene()) {
            scene->GetBackend().Wake();
        }
    }
}

// A worker still running when the scene goes keeps running until the last owner drops it
// (Worker's destructor stops and joins); it can no longer wake this scene's frame loop.
void WorkerBehaviour::OnDestroy()
{
    if (wake) {
        wake->Cut();
    }
}

}  // namespace services
