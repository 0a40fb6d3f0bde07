// Runs one frame of the world and the frame services in a fixed order:
//   1. platform events, then the main-thread queue;
//   2. FixedUpdate, the physics step, its trigger and collision callbacks, services at FixedStep;
//   3. Update, services at Update (task and timer continuations, then tweens);
//   4. LateUpdate, services at LateUpdate;
//   5. rendering, services at EndOfFrame, then freeing what was destroyed.
// There is exactly one fixed step per frame. Main thread only, except Post.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Engine/FrameService.h"
#include "Engine/Tasks/MainThreadQueue.h"
#include "Engine/Time.h"

namespace TW::RH::Engine {

class World;

class FrameLoop {
 public:
  explicit FrameLoop(World& world);
  // A test loop is owned as a FrameLoop too.
  virtual ~FrameLoop() = default;
  FrameLoop(const FrameLoop&) = delete;
  FrameLoop& operator=(const FrameLoop&) = delete;

  [[nodiscard]] World& GetWorld() const { return world_; }
  // The world's clock, which this loop advances.
  [[nodiscard]] Time& GetTime() { return time_; }
  [[nodiscard]] const Time& GetTime() const { return time_; }

  // Services run at their phases in the order they were added. Adding one twice has no effect; one
  // added while a phase runs starts with the next phase, one removed while a phase runs is not called again.
  void AddService(std::shared_ptr<IFrameService> service);
  void RemoveService(const IFrameService& service);

  // Step 1: reads input, focus and quit requests.
  void SetPlatformEvents(std::function<void()> poll) { platformEvents_ = std::move(poll); }
  // Step 2: advances the physics by one fixed step, then delivers its trigger and collision callbacks.
  // Both default to the world's physics (Physics/PhysicsWorld.h); setting one replaces it.
  void SetPhysicsStep(std::function<void(const Time&)> step) { physicsStep_ = std::move(step); }
  void SetContactCallbacks(std::function<void()> deliver) { contactCallbacks_ = std::move(deliver); }
  // Step 5: draws the frame (nothing when headless).
  void SetRender(std::function<void()> render) { render_ = std::move(render); }

  // Drained at step 1 of every frame: work posted from any thread runs there, on the main thread; work
  // posted while it drains waits a frame.
  [[nodiscard]] Tasks::MainThreadQueue& Queue() { return *queue_; }
  void Post(std::function<void()> work) { queue_->Post(std::move(work)); }
  // Posts like Post for as long as this loop lives, and drops the work once it is gone (nothing would run
  // it): for threads that may finish after the loop, such as the save writer at shutdown.
  [[nodiscard]] std::function<void(std::function<void()>)> Poster() const {
    return [queue = std::weak_ptr(queue_)](std::function<void()> work) {
      if (const auto alive = queue.lock()) alive->Post(std::move(work));
    };
  }

  // Runs one frame that lasted `unscaledSeconds` of wall time.
  void RunFrame(double unscaledSeconds);

 private:
  void RunServices(FramePhase phase);

  World& world_;
  Time& time_;
  std::vector<std::shared_ptr<IFrameService>> services_;
  bool runningServices_ = false;
  std::function<void()> platformEvents_;
  std::function<void(const Time&)> physicsStep_;
  std::function<void()> contactCallbacks_;
  std::function<void()> render_;
  // Shared only so that a Poster can tell whether the loop still lives.
  std::shared_ptr<Tasks::MainThreadQueue> queue_ = std::make_shared<Tasks::MainThreadQueue>();
};

}  // namespace TW::RH::Engine
