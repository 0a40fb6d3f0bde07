/*
 * Runs the task scheduler, timers and tweens as services of a real frame loop next to ordinary
 * components. The tests note events with their frame number, which pins down both the frame and
 * the place within it where waiting work resumes. They also check that destroying an object stops
 * its tweens and cancels the tasks tied to its components.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "Engine/Tasks/TaskScheduler.h"
#include "Engine/Timers/TimerService.h"
#include "Engine/Tween/TransformTweens.h"
#include "Engine/World.h"
#include "EngineTesting/TestLoop.h"

namespace TW::RH::Engine {
namespace {

using Trace = std::vector<std::string>;

// The order of the members matters: the loop is built on the world, and the three services take
// the loop's Time, so each must be declared after what it uses.
struct Frame {
  World world;
  TestLoop loop{world};
  std::shared_ptr<Tasks::TaskScheduler> scheduler = std::make_shared<Tasks::TaskScheduler>(loop.GetTime());
  std::shared_ptr<Timers::TimerService> timers = std::make_shared<Timers::TimerService>(loop.GetTime());
  std::shared_ptr<Tween::TweenManager> tweens = std::make_shared<Tween::TweenManager>(loop.GetTime());
  Trace trace;

  Frame() {
    // Services run in the order they are added, which is why frame 30 shows the delay, then the
    // timer, then the tween.
    loop.AddService(scheduler);
    loop.AddService(timers);
    loop.AddService(tweens);
  }
  void Note(const std::string& what) {
    trace.push_back(fmt::format("{}:{}", loop.GetTime().FrameCount(), what));
  }
};

class TracingWalker : public Component {
 public:
  explicit TracingWalker(Frame& frame) : frame_(frame) {}
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }

 private:
  void Note(const char* what) {
    // Skips the early frames to keep the expected trace short. Half a second at 1/60 s a frame
    // ends on frame 30, so recording from 29 shows one ordinary frame before it.
    if (frame_.loop.GetTime().FrameCount() >= 29) frame_.Note(what);
  }
  Frame& frame_;
};

// The token is taken by value so the coroutine owns its copy across suspensions; the Frame is held
// by reference and must outlive the task.
Tasks::Task<> WaitHalfASecond(Frame& frame, Tasks::CancellationToken token) {
  co_await frame.scheduler->Delay(0.5, Tasks::TimeKind::Game, token);
  frame.Note("delay done");
  // The delay ends in the Update phase of frame 30, whose fixed step has already passed, so this
  // resumes in frame 31.
  co_await frame.scheduler->NextFixedStep(token);
  frame.Note("next fixed step");
  co_await frame.scheduler->EndOfFrame(token);
  frame.Note("end of frame");
}

TEST(ServicesInLoopTest, DelaysAndTimersResumeAfterTheComponentsOfTheirPhase) {
  Frame frame;
  GameObject& object = frame.world.CreateGameObject("walker");
  object.AddComponent<TracingWalker>(frame);
  Tasks::Forget(WaitHalfASecond(frame, {}));
  auto late = frame.timers->After(0.5, Tasks::TimeKind::Game, [&] { frame.Note("timer"); });
  Tween::Move(*frame.tweens, object.GetTransform(), {3, 0, 0}, 0.5).OnComplete([&] { frame.Note("tween"); });
  frame.loop.SetRender([&] {
    if (frame.loop.GetTime().FrameCount() >= 30) frame.Note("render");
  });
  frame.loop.Step(31);
  EXPECT_EQ(frame.trace,
            (Trace{"29:FixedUpdate", "29:Update", "29:LateUpdate", "30:FixedUpdate", "30:Update",
                   "30:delay done", "30:timer", "30:tween", "30:LateUpdate", "30:render", "31:FixedUpdate",
                   "31:next fixed step", "31:Update", "31:LateUpdate", "31:render", "31:end of frame"}));
  EXPECT_NEAR(object.GetTransform().Position().x, 3.0f, 1e-5f);
}

TEST(ServicesInLoopTest, TweensOfADestroyedObjectStop) {
  Frame frame;
  GameObject& object = frame.world.CreateGameObject("mover");
  bool completed = false;
  Tween::Move(*frame.tweens, object.GetTransform(), {3, 0, 0}, 0.5).OnComplete([&] { completed = true; });
  frame.loop.Step(10);
  // Ten frames are about 0.17 s, so the tween is still under way. The 40 frames that follow would
  // carry it well past 0.5 s if it were still running.
  object.Destroy();
  frame.loop.Step(40);
  EXPECT_FALSE(completed);
}

Tasks::Task<> WaitLong(Frame& frame, Tasks::CancellationToken token) {
  try {
    co_await frame.scheduler->Delay(100.0, Tasks::TimeKind::Game, token);
    frame.Note("woke");
  } catch (const Tasks::TaskCanceled&) {
    frame.Note("cancelled");
  }
}

class Sleeper : public Component {
 public:
  explicit Sleeper(Frame& frame) : frame_(frame) {}
  // The token belongs to this component, so its destruction makes the pending Delay throw
  // TaskCanceled inside WaitLong.
  void Start() override { Tasks::Forget(WaitLong(frame_, DestroyCancellationToken())); }
  void OnDestroy() override { frame_.Note("OnDestroy"); }

 private:
  Frame& frame_;
};

TEST(ServicesInLoopTest, DestroyingAComponentCancelsTheWorkTiedToIt) {
  Frame frame;
  GameObject& parent = frame.world.CreateGameObject("parent");
  frame.world.CreateGameObject("child", &parent.GetTransform()).AddComponent<Sleeper>(frame);
  Sleeper& alone = frame.world.CreateGameObject("alone").AddComponent<Sleeper>(frame);
  frame.loop.Step(3);
  // Cancellation happens inside Destroy, with no further Step: "cancelled" follows each OnDestroy
  // while the frame count is still 3. Destroying the parent reaches the Sleeper on its child too.
  parent.Destroy();
  alone.Destroy();
  EXPECT_EQ(frame.trace, (Trace{"3:OnDestroy", "3:cancelled", "3:OnDestroy", "3:cancelled"}));
  // The reference can still be read here because destroyed components keep their memory until the
  // end of a frame, and no frame has run since.
  EXPECT_TRUE(alone.DestroyCancellationToken().IsCancellationRequested());
  frame.loop.Step();
  EXPECT_EQ(frame.scheduler->WaitingCount(), 0u);
}

}  // namespace
}  // namespace TW::RH::Engine
