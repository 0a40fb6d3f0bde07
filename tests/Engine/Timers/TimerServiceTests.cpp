/*
 * Checks one-shot, periodic and per-phase timers, and the observables built on them, by stepping a
 * clock 1/60 s per frame and running the phases in order. Callbacks fire inside RunPhase and note
 * the frame they ran in, so expectations are plain frame numbers. Each timer is held through a
 * Disposable: disposing it or assigning another over it stops the timer. Several tests change
 * timers from inside callbacks, which the service has to tolerate in the middle of a pass.
 */
#include "Engine/Timers/TimerService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Common/Reactive/Subject.h"
#include "Engine/Reactive/FrameObservables.h"
#include "Engine/Tasks/UnobservedFailures.h"

namespace TW::RH::Engine::Timers {
namespace {

constexpr double kDt = 1.0 / 60.0;
constexpr FramePhase kPhases[] = {FramePhase::FixedStep, FramePhase::Update, FramePhase::LateUpdate,
                                  FramePhase::EndOfFrame};

class TimerServiceTest : public ::testing::Test {
 protected:
  void Frame() {
    time.BeginFrame(kDt);
    for (const FramePhase phase : kPhases) {
      // Set before RunPhase, because callbacks run inside it and read the phase through Stamp().
      phase_ = phase;
      timers.RunPhase(phase, time);
    }
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }
  // "frame:phase" of now, for traces.
  [[nodiscard]] std::string Stamp(const char* name) const {
    // The phase is printed as its number, so a LateUpdate callback in frame 2 gives "late@2:2".
    return std::string(name) + "@" + std::to_string(time.FrameCount()) + ":" +
           std::to_string(static_cast<int>(phase_));
  }

  Time time;
  TimerService timers{time};
  FramePhase phase_ = FramePhase::FixedStep;
};

TEST_F(TimerServiceTest, TimersFireAtTheirFramesOnTheirClock) {
  struct Case {
    const char* name;
    bool periodic;
    double seconds;
    TimeKind clock;
    float scale;
    std::vector<int64_t> frames;  // frames that fire within the first 130
  };
  // At half speed one game second takes 120 frames, so the second firing, at 240, lies beyond the
  // run. A 0.1 s period is 6 frames, and 126 is its last multiple within 130.
  const Case cases[] = {
      {"once game 0.5", false, 0.5, TimeKind::Game, 1.0f, {30}},
      {"once game 0.5 at half speed", false, 0.5, TimeKind::Game, 0.5f, {60}},
      {"once game paused", false, 0.5, TimeKind::Game, 0.0f, {}},
      {"once real paused", false, 0.5, TimeKind::Real, 0.0f, {30}},
      {"once now", false, 0.0, TimeKind::Game, 1.0f, {1}},
      {"every game 1 s", true, 1.0, TimeKind::Game, 1.0f, {60, 120}},
      {"every game 1 s at half speed", true, 1.0, TimeKind::Game, 0.5f, {120}},
      {"every real 1 s paused", true, 1.0, TimeKind::Real, 0.0f, {60, 120}},
      {"every 0.1 s", true, 0.1, TimeKind::Game, 1.0f, {6,  12, 18, 24, 30, 36,  42,  48,  54,  60, 66,
                                                        72, 78, 84, 90, 96, 102, 108, 114, 120, 126}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Time clock;
    clock.SetTimeScale(c.scale);
    TimerService service(clock);
    std::vector<int64_t> fired;
    auto callback = [&] { fired.push_back(clock.FrameCount()); };
    Disposable timer = c.periodic ? service.Every(c.seconds, c.clock, callback)
                                  : service.After(c.seconds, c.clock, callback);
    for (int frame = 0; frame < 130; ++frame) {
      clock.BeginFrame(kDt);
      for (const FramePhase p : kPhases) service.RunPhase(p, clock);
    }
    EXPECT_EQ(fired, c.frames);
    // A one-shot timer turns inactive once it has fired. Periodic timers and the paused one that
    // has not fired are still active.
    EXPECT_EQ(timer.IsActive(), c.periodic || c.frames.empty());
  }
}

TEST_F(TimerServiceTest, PerPhaseTimersRunFromTheNextFrame) {
  std::vector<std::string> trace;
  Disposable fixed = timers.EveryFixedStep([&] { trace.push_back(Stamp("fixed")); });
  Disposable update = timers.EveryUpdate([&] { trace.push_back(Stamp("update")); });
  Disposable late = timers.EveryLateUpdate([&] { trace.push_back(Stamp("late")); });
  Disposable end = timers.EveryEndOfFrame([&] { trace.push_back(Stamp("end")); });
  Frames(2);
  // Disposed between frames, so frame 3 shows only "update" and "end".
  fixed.Dispose();
  late.Dispose();
  Frame();
  EXPECT_EQ(trace, (std::vector<std::string>{"fixed@1:0", "update@1:1", "late@1:2", "end@1:3", "fixed@2:0",
                                             "update@2:1", "late@2:2", "end@2:3", "update@3:1", "end@3:3"}));
  EXPECT_EQ(timers.ActiveCount(), 2u);
}

TEST_F(TimerServiceTest, RearmingEveryStepAndChangesFromCallbacks) {
  // The shooter pattern: dispose and re-arm a one-shot timer every physics step; it never fires
  // while re-armed more often than its delay.
  int shots = 0;
  Disposable shot;
  Disposable step =
      timers.EveryFixedStep([&] { shot = timers.After(0.1, TimeKind::Game, [&] { ++shots; }); });
  // The delay of 0.1 s is 6 frames and starts anew in each FixedStep, so it never runs out.
  Frames(100);
  EXPECT_EQ(shots, 0);
  step.Dispose();
  // The last timer was armed in FixedStep of frame 100 and falls due in frame 106, the sixth of
  // these.
  Frames(6);
  EXPECT_EQ(shots, 1);
  EXPECT_EQ(timers.ActiveCount(), 0u);

  // A timer that stops itself, one that starts another, and a throwing one that keeps running.
  std::vector<std::string> failures;
  auto previous = Tasks::SetUnobservedFailureHook(
      [&](std::exception_ptr e) { failures.push_back(Tasks::DescribeFailure(e)); });
  int selfStopping = 0;
  // Declared before the assignment because the callback refers to it and disposes it while it is
  // running.
  Disposable self;
  self = timers.EveryUpdate([&] {
    if (++selfStopping == 2) self.Dispose();
  });
  std::vector<int64_t> chained;
  Disposable chain;
  Disposable starter = timers.After(0.0, TimeKind::Game, [&] {
    chained.push_back(time.FrameCount());
    // A zero delay armed during a pass waits for the next frame. `starter` fires in frame 107, the
    // first after the 106 above, and `chain` in 108.
    chain = timers.After(0.0, TimeKind::Game, [&] { chained.push_back(time.FrameCount()); });
  });
  int throws = 0;
  Disposable thrower = timers.EveryUpdate([&] {
    ++throws;
    throw std::runtime_error("tick failed");
  });
  Frames(4);
  // The hook refers to the local `failures`, so it must be taken out before this test ends.
  Tasks::SetUnobservedFailureHook(std::move(previous));
  EXPECT_EQ(selfStopping, 2);
  EXPECT_EQ(chained, (std::vector<int64_t>{107, 108}));
  // One throw in each of the four frames: a failing callback is reported but not unsubscribed.
  EXPECT_EQ(throws, 4);
  EXPECT_EQ(failures.size(), 4u);

  // Handles outliving the service are harmless.
  auto service = std::make_unique<TimerService>(time);
  Disposable orphan = service->EveryUpdate([] {});
  // Destroying the service ends its timers, so the handle reads inactive and disposing it
  // afterwards does nothing.
  service.reset();
  EXPECT_FALSE(orphan.IsActive());
  orphan.Dispose();
}

TEST_F(TimerServiceTest, FrameObservables) {
  std::vector<int64_t> ticks;
  Disposable interval = Reactive::Interval(timers, 0.5, TimeKind::Real).Subscribe([&](const int64_t& tick) {
    ticks.push_back(tick);
  });
  bool completed = false;
  std::vector<int64_t> once;
  Disposable timer =
      Reactive::Timer(timers, 0.25, TimeKind::Game)
          .Subscribe([&](const int64_t& v) { once.push_back(v); }, {}, [&] { completed = true; });
  int updates = 0;
  Disposable eachUpdate = Reactive::EveryUpdate(timers).Subscribe([&](const Reactive::Unit&) { ++updates; });
  time.SetTimeScale(0.0f);  // real-time interval goes on; the game-time timer waits
  Frames(60);
  // Ticks count from 0 and come at frames 30 and 60, although game time stood still.
  EXPECT_EQ(ticks, (std::vector<int64_t>{0, 1}));
  EXPECT_TRUE(once.empty());
  time.SetTimeScale(1.0f);
  // 0.25 s is 15 frames, counted from the moment game time moves again.
  Frames(15);
  EXPECT_EQ(once, std::vector<int64_t>{0});
  EXPECT_TRUE(completed);
  // 60 paused frames plus 15 running ones: the per-update stream ignores the time scale.
  EXPECT_EQ(updates, 75);
  interval.Dispose();
  // Enough for two more ticks if the subscription were still alive.
  Frames(60);
  EXPECT_EQ(ticks.size(), 2u);

  // A click throttle in real time ignores the time scale.
  Common::Reactive::Subject<int> clicks;
  std::vector<int> passed;
  Disposable throttled =
      Reactive::ThrottleFirst(clicks.AsObservable(), 1.0, TimeKind::Real, time).Subscribe([&](const int& v) {
        passed.push_back(v);
      });
  time.SetTimeScale(0.0f);
  clicks.OnNext(1);
  Frames(30);
  clicks.OnNext(2);
  Frames(30);
  clicks.OnNext(3);
  // Click 1 opens a window of one second. Click 2 comes 0.5 s later and is dropped; click 3 comes
  // at exactly 1.0 s, when the window has already closed.
  EXPECT_EQ(passed, (std::vector<int>{1, 3}));
}

}  // namespace
}  // namespace TW::RH::Engine::Timers
