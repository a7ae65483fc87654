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
class WorkerBehaviour : public engine::Component {
public:
    using FinishedCallback = std::function<void(creator::Worker& worker)>;

    // A new top-level object "worker" in the current scene with a WorkerBehaviour that runs
    // the worker. Returns the behaviour (nullptr, logged, without a scene or arguments).
    static WorkerBehaviour* StartWorker(std::shared_ptr<creator::Worker> worker, FinishedCallback finishedCallback);
    // Stores both and starts the worker; set the worker's own OnStopped before this.
    void Run(std::shared_ptr<creator::Worker> worker, FinishedCallback finishedCallback);

    bool IsWaiting() const { return worker != nullptr; }

protected:
    void Update(float deltaSeconds) override;
    void OnDestroy() override;

private:
    std::shared_ptr<creator::Worker> worker;
    FinishedCallback finishedCallback;
    std::shared_ptr<services::FrameWake> wake;
};

}  // namespace services
