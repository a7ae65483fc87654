#pragma once

#include <functional>
#include <memory>

#include "creator/Worker.h"
#include "engine/Component.h"
#include "services/FrameWake.h"

namespace services {

// Starts a worker (a job on its own thread) and calls back on the main thread, once, in the
// first frame in which the worker has finished; then destroys its own scene object.
//
//   auto creator = std::make_shared<SudokuCreatorWorker>(settings);
//   WorkerBehaviour::StartWorker(creator, [](Worker& done) {
//       auto& job = static_cast<SudokuCreatorWorker&>(done);   // results are safe to read now
//   });
//
// The behaviour shares ownership of the worker until the callback has run, so a caller may
// drop its own pointer. The worker's end wakes the frame loop, so an idle game does not
// sleep past it. Needs sudoku_creator linked (Worker lives there).
//
// Where the backend runs no threads (the browser build), the job runs on the main thread
// instead, a piece in each frame (Worker::RunPiece) for at most PieceSeconds, so no frame is
// held up much longer than that; the same job gives the same result either way.
class WorkerBehaviour : public engine::Component {
public:
    using FinishedCallback = std::function<void(creator::Worker& worker)>;

    // A new top-level object "worker" in the current scene with a WorkerBehaviour that runs
    // the worker. Returns the behaviour (nullptr, logged, without a scene or arguments).
    // inPieces runs it in pieces on the main thread even where threads exist (see
    // SetRunsInPieces).
    static WorkerBehaviour* StartWorker(std::shared_ptr<creator::Worker> worker, FinishedCallback finishedCallback,
                                        bool inPieces = false);
    // Stores both and starts the worker; set the worker's own OnStopped before this.
    void Run(std::shared_ptr<creator::Worker> worker, FinishedCallback finishedCallback);

    bool IsWaiting() const { return worker != nullptr; }

    // Time a frame gives a job that runs in pieces (a job's piece may overrun it by one of
    // its own steps).
    static constexpr double PieceSeconds = 0.006;
    // Runs the next worker in pieces on the main thread even where threads exist (set
    // before Run); the browser build's way, for tests and measurements on the desktop.
    void SetRunsInPieces(bool value) { runsInPieces = value; }
    bool RunsInPieces() const { return runsInPieces; }
    // Every worker started from now on runs in pieces: a game stepped at a fixed time step
    // (scripted, headless) runs frames far faster than real time, and its script must see a
    // job end within the frames it waits, whatever the machine's speed.
    static void SetAllInPieces(bool value) { allInPieces = value; }

protected:
    void Update(float deltaSeconds) override;
    void OnDestroy() override;

private:
    void RunNextPiece();

    inline static bool allInPieces = false;
    bool runsInPieces = false;
    std::shared_ptr<creator::Worker> worker;
    FinishedCallback finishedCallback;
    std::shared_ptr<services::FrameWake> wake;
};

}  // namespace services
