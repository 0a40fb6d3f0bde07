/*
 * Drives a World through TestLoop frame by frame and checks what a frame runs and in which order.
 * Probe components, recording services and the loop's callbacks append to one shared Trace, so
 * comparing a single vector proves how they interleave. Further tests cover edits to the service
 * list during a phase, simulated time and wall clock, work posted from other threads, and
 * exceptions thrown by hooks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Engine/Log.h"
#include "Engine/World.h"
#include "EngineTesting/TestLoop.h"

namespace TW::RH::Engine {
namespace {

using Trace = std::vector<std::string>;

class PhaseProbe : public Component {
 public:
  explicit PhaseProbe(Trace& trace) : trace_(trace) {}
  void FixedUpdate() override { trace_.push_back("FixedUpdate"); }
  void Update() override { trace_.push_back("Update"); }
  void LateUpdate() override { trace_.push_back("LateUpdate"); }
  void OnDestroy() override { trace_.push_back("OnDestroy"); }

 private:
  Trace& trace_;
};

class RecordingService : public IFrameService {
 public:
  RecordingService(Trace& trace, std::string name) : trace_(trace), name_(std::move(name)) {}
  void RunPhase(FramePhase phase, const Time&) override {
    // Indexed by the integer value of the phase, so the names must stay in the same order as the
    // enumerators of FramePhase; a phase beyond these four would read past the array.
    static const char* const kNames[] = {"FixedStep", "Update", "LateUpdate", "EndOfFrame"};
    trace_.push_back(name_ + ":" + kNames[static_cast<int>(phase)]);
  }

 private:
  Trace& trace_;
  std::string name_;
};

TEST(FrameLoopTest, OneFrameRunsEveryStepInOrder) {
  World world;
  TestLoop loop(world);
  Trace trace;
  GameObject& object = world.CreateGameObject("o");
  object.AddComponent<PhaseProbe>(trace);
  loop.AddService(std::make_shared<RecordingService>(trace, "tasks"));
  loop.AddService(std::make_shared<RecordingService>(trace, "tweens"));
  loop.SetPlatformEvents([&] { trace.push_back("platform"); });
  loop.SetPhysicsStep([&](const Time& time) {
    EXPECT_FLOAT_EQ(time.FixedDeltaTime(), 1.0f / 60.0f);
    trace.push_back("physics");
  });
  loop.SetContactCallbacks([&] { trace.push_back("contacts"); });
  loop.SetRender([&] {
    trace.push_back("render");
    // Destroying here puts OnDestroy right after "render" and before the EndOfFrame services. The
    // object's memory goes at the end of the same frame, so the scene has no roots once Step
    // returns.
    object.Destroy();
  });
  loop.Post([&] { trace.push_back("queued"); });

  loop.Step();

  EXPECT_EQ(trace, (Trace{"platform", "queued", "FixedUpdate", "physics", "contacts", "tasks:FixedStep",
                          "tweens:FixedStep", "Update", "tasks:Update", "tweens:Update", "LateUpdate",
                          "tasks:LateUpdate", "tweens:LateUpdate", "render", "OnDestroy", "tasks:EndOfFrame",
                          "tweens:EndOfFrame"}));
  EXPECT_TRUE(world.ActiveScene().RootGameObjects().empty()) << "destroyed objects are freed last";
}

class SelfRemovingService : public IFrameService {
 public:
  SelfRemovingService(FrameLoop& loop, Trace& trace) : loop_(loop), trace_(trace) {}
  void RunPhase(FramePhase phase, const Time&) override {
    trace_.push_back("self");
    // Edits the service list from inside the phase that is walking it. The running phase is
    // unaffected: "kept" still gets its Update, while "late" first runs in LateUpdate and "self"
    // does not run again.
    if (phase == FramePhase::Update) {
      loop_.RemoveService(*this);
      loop_.AddService(std::make_shared<RecordingService>(trace_, "late"));
    }
  }

 private:
  FrameLoop& loop_;
  Trace& trace_;
};

TEST(FrameLoopTest, ServicesAddedOrRemovedWhileRunningTakeEffectAtTheNextPhase) {
  World world;
  TestLoop loop(world);
  Trace trace;
  loop.AddService(std::make_shared<SelfRemovingService>(loop, trace));
  auto kept = std::make_shared<RecordingService>(trace, "kept");
  loop.AddService(kept);
  // Adding the same service a second time must not make it run twice: the trace has "kept" once in
  // each phase.
  loop.AddService(kept);
  loop.Step();
  EXPECT_EQ(trace, (Trace{"self", "kept:FixedStep", "self", "kept:Update", "kept:LateUpdate",
                          "late:LateUpdate", "kept:EndOfFrame", "late:EndOfFrame"}));
}

TEST(FrameLoopTest, TimeAndWallClockFollowTheTestLoop) {
  World world;
  TestLoop loop(world, 0.02, 1'000'000);
  loop.GetTime().SetTimeScale(0.5f);
  loop.Step(3);
  // Three frames of 0.02 s and one of 0.5 s make 0.56 s of real time. At a time scale of 0.5 that
  // is 0.28 s of game time, with a last delta of 0.25 s; the wall clock ignores the scale and
  // gains 560 ms.
  loop.StepWith(0.5);
  const Time& time = loop.GetTime();
  EXPECT_EQ(time.FrameCount(), 4);
  EXPECT_NEAR(time.RealtimeSinceStartup(), 0.56, 1e-9);
  EXPECT_NEAR(time.GameTime(), 0.28, 1e-9);
  EXPECT_FLOAT_EQ(time.DeltaTime(), 0.25f);
  EXPECT_FLOAT_EQ(time.FixedDeltaTime(), 0.02f);
  EXPECT_EQ(loop.WallClock().NowMilliseconds(), 1'000'560);
  loop.WallClock().Set(5);
  // Advancing 0.05 s in frames of 0.02 s takes three whole frames, not two and a half: the count
  // goes from 4 to 7 and the clock from 5 to 65 ms.
  loop.Advance(0.05);
  EXPECT_EQ(time.FrameCount(), 7);
  EXPECT_EQ(loop.WallClock().NowMilliseconds(), 65);
}

TEST(FrameLoopTest, WorkPostedFromAnotherThreadRunsOnTheNextFrame) {
  World world;
  TestLoop loop(world);
  std::vector<int> done;
  std::thread worker([&] {
    for (int i = 0; i < 100; ++i) loop.Post([&done, i] { done.push_back(i); });
  });
  // Joining first makes sure the hundred posts are queued before the frame starts, so their order
  // and number can be checked exactly.
  worker.join();
  // Work posted by queued work waits for the following frame: the first Step leaves 100 entries
  // ending in 99, and the second adds the -1.
  loop.Post([&] { loop.Post([&] { done.push_back(-1); }); });
  loop.Step();
  ASSERT_EQ(done.size(), 100u);
  EXPECT_EQ(done.back(), 99);
  loop.Step();
  EXPECT_EQ(done.back(), -1);
}

// A thread that outlives the loop (a save writer finishing at shutdown) posts into nothing, safely.
TEST(FrameLoopTest, APosterRunsItsWorkWhileTheLoopLivesAndDropsItAfter) {
  World world;
  auto loop = std::make_unique<TestLoop>(world);
  const auto post = loop->Poster();
  int ran = 0;
  post([&] { ++ran; });
  loop->Step();
  EXPECT_EQ(ran, 1);
  loop.reset();
  std::thread late([&] { post([&] { ++ran; }); });
  late.join();
  EXPECT_EQ(ran, 1);
}

TEST(FrameLoopTest, HookExceptionsAreLoggedAndTheFrameGoesOn) {
  struct Throwing : Component {
    void Update() override { throw std::runtime_error("boom"); }
  };
  World world;
  Log log;
  world.SetLog(&log);
  std::vector<LogMessage> messages;
  auto connection = log.MessageLogged.Connect([&](const LogMessage& m) { messages.push_back(m); });
  TestLoop loop(world);
  Trace trace;
  GameObject& object = world.CreateGameObject("o");
  object.AddComponent<Throwing>();
  // Added after the throwing component, so its full set of hooks shows that one component's
  // exception does not keep later ones from their Update or stop the LateUpdate phase.
  object.AddComponent<PhaseProbe>(trace);
  loop.Step();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].type, LogType::Exception);
  EXPECT_EQ(messages[0].text, "boom");
  EXPECT_FALSE(messages[0].stack.empty());
  EXPECT_EQ(trace, (Trace{"FixedUpdate", "Update", "LateUpdate"}));

  // With no log to report to, the hook's exception leaves Step and reaches the caller.
  world.SetLog(nullptr);
  EXPECT_THROW(loop.Step(), std::runtime_error);
}

}  // namespace
}  // namespace TW::RH::Engine
