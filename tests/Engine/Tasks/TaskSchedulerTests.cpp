/*
 * Drives the task scheduler and the main thread queue by hand and checks when coroutines resume,
 * with what result, and on which thread. A task runs at once up to its first unfinished wait;
 * after that, it moves on when a phase is run, a token is cancelled, the scheduler is destroyed or
 * the queue is drained. The fixture plays the game loop: it advances the clock, then runs the
 * phases in order. Failures that nobody looks at go to a process-wide hook, which FailureLog
 * captures for the tests that count them.
 */
#include "Engine/Tasks/TaskScheduler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Engine/Tasks/MainThreadQueue.h"
#include "Engine/Tasks/WhenAll.h"

namespace TW::RH::Engine::Tasks {
namespace {

// Expected frame numbers follow from this step: 0.5 s is 30 frames and 0.1 s is 6.
constexpr double kDt = 1.0 / 60.0;
// The order within a frame. A wait for a later phase can end in the frame that began it, a wait
// for a phase already reached cannot.
constexpr FramePhase kPhases[] = {FramePhase::FixedStep, FramePhase::Update, FramePhase::LateUpdate,
                                  FramePhase::EndOfFrame};

// The default value, frame -1, doubles as "never resumed", because no frame of the clock has that
// number.
struct Moment {
  int64_t frame = -1;
  FramePhase phase = FramePhase::FixedStep;
  friend bool operator==(const Moment&, const Moment&) = default;
};

class TaskSchedulerTest : public ::testing::Test {
 protected:
  // One frame of the loop: the clock advances, then the services run phase by phase.
  void Frame(double dt = kDt) {
    time.BeginFrame(dt);
    for (const FramePhase phase : kPhases) {
      // Set before RunPhase, because tasks resume inside that call and read it through Now().
      phase_ = phase;
      scheduler.RunPhase(phase, time);
    }
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }
  [[nodiscard]] Moment Now() const { return {time.FrameCount(), phase_}; }

  Time time;
  // Built from `time`, so it must stay declared after it; members are destroyed in reverse, and
  // the scheduler goes first.
  TaskScheduler scheduler{time};
  FramePhase phase_ = FramePhase::FixedStep;
};

// Catches what the unobserved-failure hook receives for the life of the object.
class FailureLog {
 public:
  FailureLog() {
    // The hook holds `this`, so the object has to stay where it was built until its destructor
    // takes the hook out.
    previous_ = SetUnobservedFailureHook(
        [this](std::exception_ptr failure) { messages.push_back(DescribeFailure(failure)); });
  }
  // Puts back whatever hook was there before, so nested logs have to end in the reverse order of
  // their creation.
  ~FailureLog() { SetUnobservedFailureHook(std::move(previous_)); }
  std::vector<std::string> messages;

 private:
  UnobservedFailureHook previous_;
};

TEST_F(TaskSchedulerTest, WaitsEndAtTheirFrameAndPhase) {
  enum class Wait { NextFixedStep, NextFrame, EndOfFrame, GameDelay, RealDelay };
  struct Case {
    Wait wait;
    double seconds;
    float timeScale;
    Moment expected;  // frame -1: still waiting after 200 frames
  };
  // Scale 0.5 gives game time 1/120 s per frame, so 0.5 s takes 60 frames, while real time still
  // needs 30. At scale 0 game time stands still and the expected moment equals the untouched
  // default. A delay of zero and one of a single step both end in the Update of frame 1.
  const Case cases[] = {
      {Wait::NextFixedStep, 0, 1.0f, {1, FramePhase::FixedStep}},
      {Wait::NextFrame, 0, 1.0f, {1, FramePhase::Update}},
      {Wait::EndOfFrame, 0, 1.0f, {1, FramePhase::EndOfFrame}},
      {Wait::GameDelay, 0.0, 1.0f, {1, FramePhase::Update}},
      {Wait::GameDelay, kDt, 1.0f, {1, FramePhase::Update}},
      {Wait::GameDelay, 0.5, 1.0f, {30, FramePhase::Update}},
      {Wait::GameDelay, 0.15, 1.0f, {9, FramePhase::Update}},
      {Wait::GameDelay, 0.5, 0.5f, {60, FramePhase::Update}},
      {Wait::GameDelay, 0.5, 0.0f, {-1, FramePhase::FixedStep}},
      {Wait::RealDelay, 0.5, 1.0f, {30, FramePhase::Update}},
      {Wait::RealDelay, 0.5, 0.5f, {30, FramePhase::Update}},
      {Wait::RealDelay, 0.5, 0.0f, {30, FramePhase::Update}},
      {Wait::RealDelay, 1.0, 0.0f, {60, FramePhase::Update}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "wait " << static_cast<int>(c.wait) << " seconds " << c.seconds
                                    << " scale " << c.timeScale);
    Time clock;
    clock.SetTimeScale(c.timeScale);
    TaskScheduler s(clock);
    Moment resumed;
    FramePhase phase = FramePhase::FixedStep;
    // A coroutine lambda reaches its captures through the closure object, not through its own
    // frame. `run` therefore has to be a named local that lives as long as the task may use them;
    // the same holds for the other coroutine lambdas here.
    auto run = [&]() -> Task<> {
      switch (c.wait) {
        case Wait::NextFixedStep:
          co_await s.NextFixedStep();
          break;
        case Wait::NextFrame:
          co_await s.NextFrame();
          break;
        case Wait::EndOfFrame:
          co_await s.EndOfFrame();
          break;
        case Wait::GameDelay:
          co_await s.Delay(c.seconds, TimeKind::Game);
          break;
        case Wait::RealDelay:
          co_await s.Delay(c.seconds, TimeKind::Real);
          break;
      }
      resumed = {clock.FrameCount(), phase};
    };
    Task<> task = run();
    // The limit of 200 leaves ample room over the longest finite wait, 60 frames, and ends the row
    // that stays waiting.
    for (int frame = 0; frame < 200 && !task.IsDone(); ++frame) {
      clock.BeginFrame(kDt);
      for (const FramePhase p : kPhases) {
        phase = p;
        s.RunPhase(p, clock);
      }
    }
    EXPECT_EQ(resumed, c.expected);
    // A finished wait must leave no entry behind; only the paused game delay is still registered.
    EXPECT_EQ(s.WaitingCount(), c.expected.frame < 0 ? 1u : 0u);
  }
}

TEST_F(TaskSchedulerTest, WaitsAwaitedInsideAPhaseGoToTheNextFrame) {
  std::vector<Moment> trace;
  auto run = [&]() -> Task<> {
    co_await scheduler.NextFixedStep();
    trace.push_back(Now());
    co_await scheduler.NextFixedStep();  // awaited during FixedStep of frame 1
    trace.push_back(Now());
    co_await scheduler.EndOfFrame();  // same frame
    trace.push_back(Now());
    co_await scheduler.EndOfFrame();  // awaited during EndOfFrame: the next one
    trace.push_back(Now());
    // Asked for in EndOfFrame of frame 3, so it ends in Update of frame 4.
    co_await scheduler.NextFrame();
    trace.push_back(Now());
    co_await scheduler.Delay(0.0);  // awaited during Update: not this pass
    trace.push_back(Now());
  };
  Task<> task = run();
  // Exactly enough: the waits end in frames 1, 2, 2, 3, 4 and 5.
  Frames(5);
  EXPECT_TRUE(task.IsDone());
  const std::vector<Moment> expected = {{1, FramePhase::FixedStep},  {2, FramePhase::FixedStep},
                                        {2, FramePhase::EndOfFrame}, {3, FramePhase::EndOfFrame},
                                        {4, FramePhase::Update},     {5, FramePhase::Update}};
  EXPECT_EQ(trace, expected);
}

TEST_F(TaskSchedulerTest, WaitUntilIsPolledOncePerFrame) {
  int polls = 0;
  bool open = false;
  auto run = [&]() -> Task<int64_t> {
    co_await scheduler.WaitUntil([&] {
      ++polls;
      return open;
    });
    co_return time.FrameCount();
  };
  Task<int64_t> task = run();
  EXPECT_EQ(polls, 1);  // checked once when the wait begins
  Frames(3);
  // The check at the start plus one for each of the three frames, although every frame runs four
  // phases.
  EXPECT_EQ(polls, 4);
  open = true;
  Frame();
  ASSERT_TRUE(task.IsDone());
  // The condition opened between frames 3 and 4, so the fifth poll, in frame 4, is the first to
  // see it.
  EXPECT_EQ(task.Result(), 4);
  EXPECT_EQ(polls, 5);

  // Already true: no suspension at all.
  auto immediate = [&]() -> Task<> { co_await scheduler.WaitUntil([] { return true; }); };
  // Done before any frame has run. The temporary task may go at once because its coroutine has
  // already ended.
  EXPECT_TRUE(immediate().IsDone());

  // A throwing condition fails the waiting task.
  bool throwNow = false;
  auto failing = [&]() -> Task<> {
    co_await scheduler.WaitUntil([&]() -> bool {
      if (throwNow) throw std::runtime_error("condition broke");
      return false;
    });
  };
  Task<> broken = failing();
  // Set only after the first check has returned false, so the throw comes from a poll inside
  // Frame(). It has to land in the task and not escape from RunPhase.
  throwNow = true;
  Frame();
  ASSERT_TRUE(broken.IsFailed());
  EXPECT_EQ(DescribeFailure(broken.Failure()), "condition broke");
}

// The condition cancels the wait's own token (say, by ending the object that owns the work).
struct SelfCancelCase {
  const char* name;
  int64_t cancelAtFrame;  // 0: the check made when the wait begins
  // What the condition returns from the very call that cancelled the token.
  bool holdsAfterCancel;
};

TEST_F(TaskSchedulerTest, AConditionThatCancelsItsOwnWaitEndsItCanceled) {
  const SelfCancelCase cases[] = {
      {"when the wait begins, then false", 0, false},
      {"when the wait begins, then true", 0, true},
      {"at a later poll, then false", 2, false},
      {"at a later poll, then true", 2, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CancellationSource source;
    bool canceled = false;
    // The fixture's clock runs on from row to row, so frames are counted from here.
    const int64_t start = time.FrameCount();
    auto run = [&]() -> Task<> {
      try {
        co_await scheduler.WaitUntil(
            [&] {
              // With cancelAtFrame 0 this is already false in the first check, so the cancel
              // happens before the task has suspended.
              if (time.FrameCount() < start + c.cancelAtFrame) return false;
              source.Cancel();
              return c.holdsAfterCancel;
            },
            source.Token());
      } catch (const TaskCanceled&) {
        canceled = true;
      }
    };
    Forget(run());  // its frame is gone once it ends
    while (time.FrameCount() < start + 4) Frame();
    // Only one row ends normally: a condition that holds in the first check finishes the wait
    // without suspending, cancelled or not. In a later poll the cancel wins, even when the
    // condition returns true.
    EXPECT_EQ(canceled, !(c.cancelAtFrame == 0 && c.holdsAfterCancel));
    EXPECT_EQ(scheduler.WaitingCount(), 0u);
  }
}

TEST_F(TaskSchedulerTest, ATaskItsOwnerDropsWhileAnotherAwaitsItIsFreedWhenItEnds) {
  for (const bool fails : {false, true}) {
    SCOPED_TRACE(fails ? "failing" : "succeeding");
    // The parameter lives in the coroutine frame, so the shared_ptr in it shows how long the frame
    // exists.
    auto inner = [&](std::shared_ptr<int> inFrame) -> Task<int> {
      co_await scheduler.NextFrame();
      if (fails) throw std::runtime_error("inner broke");
      co_return *inFrame;
    };
    auto value = std::make_shared<int>(5);
    // `value` is moved into the call below, which leaves the frame as the only owner. The weak
    // pointer then expires exactly when the frame is destroyed.
    const std::weak_ptr<int> frameAlive = value;
    auto held = std::make_unique<Task<int>>(inner(std::move(value)));
    int got = 0;
    auto outer = [&]() -> Task<> { got = co_await *held; };
    Task<> waiting = outer();
    // Drops the owner while `outer` is suspended on the task. The frame must survive until the
    // inner task ends and its result or failure has been handed over.
    held.reset();
    Frame();
    ASSERT_TRUE(waiting.IsDone());
    EXPECT_EQ(waiting.Failure() != nullptr, fails);
    // In the failing pass the co_await throws before the assignment, so `got` keeps its 0.
    EXPECT_EQ(got, fails ? 0 : 5);
    EXPECT_TRUE(frameAlive.expired());
  }
}

TEST_F(TaskSchedulerTest, CancellingResumesTheWaitingTaskAtOnce) {
  using Start = std::function<SchedulerAwaitable(TaskScheduler&, CancellationToken)>;
  // Each entry takes its token as an argument because every row makes a new source, and the same
  // entry is started again later with the cancelled one.
  const std::pair<const char*, Start> waits[] = {
      {"next fixed step", [](TaskScheduler& s, CancellationToken t) { return s.NextFixedStep(t); }},
      {"next frame", [](TaskScheduler& s, CancellationToken t) { return s.NextFrame(t); }},
      {"end of frame", [](TaskScheduler& s, CancellationToken t) { return s.EndOfFrame(t); }},
      {"game delay", [](TaskScheduler& s, CancellationToken t) { return s.Delay(10.0, TimeKind::Game, t); }},
      {"real delay", [](TaskScheduler& s, CancellationToken t) { return s.Delay(10.0, TimeKind::Real, t); }},
      {"wait until",
       [](TaskScheduler& s, CancellationToken t) { return s.WaitUntil([] { return false; }, t); }},
  };
  FailureLog log;
  for (const auto& [name, start] : waits) {
    SCOPED_TRACE(name);
    CancellationSource source;
    bool reachedEnd = false;
    bool sawCancel = false;
    auto run = [&, start = start]() -> Task<> {
      // Loops so that the frame-bound waits are still waiting when the token cancels.
      try {
        for (;;) co_await start(scheduler, source.Token());
      } catch (const TaskCanceled&) {
        sawCancel = true;
        // Rethrowing is what makes the task end as canceled. Swallowing the exception would carry
        // on to `reachedEnd` and end as a success.
        throw;
      }
      reachedEnd = true;
    };
    Task<> task = run();
    auto wait = [&]() -> Task<> { co_await scheduler.Delay(0.05); };
    // An unrelated wait on the same scheduler, which the cancel must not disturb. Its 0.05 s is 3
    // frames: one passes before the cancel and three more after it.
    Task<> bystander = wait();
    Frame();
    EXPECT_FALSE(task.IsDone());
    // The task resumes inside this call; no frame is run before the checks that follow.
    source.Cancel();
    EXPECT_TRUE(sawCancel);
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_FALSE(reachedEnd);
    EXPECT_FALSE(bystander.IsDone());
    Frames(3);
    EXPECT_TRUE(bystander.IsDone());
    EXPECT_EQ(scheduler.WaitingCount(), 0u);

    // A wait begun on a cancelled token fails without waiting.
    auto late = [&, start = start]() -> Task<> { co_await start(scheduler, source.Token()); };
    Task<> lateTask = late();
    EXPECT_TRUE(lateTask.IsCanceled());
  }
  EXPECT_TRUE(log.messages.empty());  // cancellations are not unobserved failures
}

TEST_F(TaskSchedulerTest, LinkedSourcesAndShutdown) {
  CancellationSource owner;
  CancellationSource operation = CancellationSource::LinkedTo({owner.Token()});
  auto run = [&]() -> Task<> { co_await scheduler.Delay(5.0, TimeKind::Game, operation.Token()); };
  Task<> task = run();
  // Cancels only the outer source. The request reaches `operation` through the link and ends the
  // delay that holds its token.
  owner.Cancel();
  EXPECT_TRUE(operation.IsCancellationRequested());
  EXPECT_TRUE(task.IsCanceled());

  // Destroying the scheduler releases every waiting task, even one that tries to wait again.
  int canceled = 0;
  std::vector<Task<>> tasks;
  {
    Time clock;
    auto s = std::make_unique<TaskScheduler>(clock);
    // Catches the first cancel and waits again, so its second NextFrame is called while the
    // scheduler is being destroyed. That wait has to fail as well, or the task would be left
    // suspended for good.
    auto stubborn = [&](TaskScheduler& sched) -> Task<> {
      for (int i = 0; i < 2; ++i) {
        try {
          co_await sched.NextFrame();
        } catch (const TaskCanceled&) {
          ++canceled;
        }
      }
    };
    tasks.push_back(stubborn(*s));
    tasks.push_back(stubborn(*s));
    // Has to happen inside this block: the resumed tasks reach `canceled` through the closure of
    // `stubborn`, which is still alive here.
    s.reset();
  }
  // Two tasks, each canceled in both rounds of its loop.
  EXPECT_EQ(canceled, 4);
  for (auto& t : tasks) EXPECT_TRUE(t.IsDone());
}

TEST_F(TaskSchedulerTest, UnobservedFailuresReachTheHook) {
  FailureLog log;
  auto failAfterAFrame = [&](std::string message) -> Task<int> {
    co_await scheduler.NextFrame();
    throw std::runtime_error(message);
  };
  Forget(failAfterAFrame("forgotten"));
  { Task<int> dropped = failAfterAFrame("dropped while running"); }
  // This handle is still held when the task fails, so the failure is not reported until the handle
  // lets go of it.
  Task<int> heldAndDropped = failAfterAFrame("finished then dropped");
  Task<int> observed = failAfterAFrame("observed");
  Task<int> awaited = failAfterAFrame("awaited");
  auto awaiter = [&]() -> Task<> {
    try {
      (void)co_await awaited;
    } catch (const std::runtime_error&) {
    }
  };
  Task<> awaiting = awaiter();
  EXPECT_TRUE(log.messages.empty());
  Frame();
  // Only the two tasks without an owner are reported at once, in the order they were started. The
  // other three may still be looked at.
  EXPECT_EQ(log.messages, (std::vector<std::string>{"forgotten", "dropped while running"}));
  // Result() rethrows the failure, and that counts as observing it.
  EXPECT_THROW((void)observed.Result(), std::runtime_error);
  // Assigning an empty task drops the finished one. This is the moment its unseen failure goes to
  // the hook; the next two drops stay silent because their failures were seen.
  heldAndDropped = Task<int>();
  observed = Task<int>();
  awaited = Task<int>();
  EXPECT_EQ(log.messages,
            (std::vector<std::string>{"forgotten", "dropped while running", "finished then dropped"}));
}

TEST_F(TaskSchedulerTest, WhenAllGathersResultsAndTheFirstFailure) {
  FailureLog log;
  auto after = [&](double seconds, int value) -> Task<int> {
    co_await scheduler.Delay(seconds);
    if (value < 0) throw std::runtime_error("failed " + std::to_string(value));
    co_return value;
  };
  // The three tasks finish in the order 3, 1, 2, at frames 1, 6 and 30, yet the results keep the
  // order of the arguments. One frame short of 30 the gathering is still open.
  Task<std::vector<int>> all = WhenAll(after(0.1, 1), after(0.5, 2), after(0.0, 3));
  Frames(29);
  EXPECT_FALSE(all.IsDone());
  Frame();
  ASSERT_TRUE(all.IsDone());
  EXPECT_EQ(all.Result(), (std::vector<int>{1, 2, 3}));

  // The gathering waits for the slowest even after an early failure.
  Task<std::vector<int>> failing = WhenAll(after(0.5, 1), after(0.1, -2), after(0.2, -3));
  // By frame 12 both failures have happened, at frames 6 and 12, but the first task still needs
  // until frame 30.
  Frames(12);
  EXPECT_FALSE(failing.IsDone());
  Frames(18);
  ASSERT_TRUE(failing.IsFailed());
  // The earliest failure wins; the later "failed -3" is dropped.
  EXPECT_EQ(DescribeFailure(failing.Failure()), "failed -2");

  auto nothing = [&](double seconds) -> Task<> { co_await scheduler.Delay(seconds); };
  Task<> voids = WhenAll(nothing(0.05), nothing(0.1));
  Frames(6);
  EXPECT_TRUE(voids.IsDone());
  // With nothing to wait for, the gathering is complete at once and needs no frame.
  EXPECT_TRUE(WhenAll(std::vector<Task<>>{}).IsDone());
  // The failure that lost to the first one must not turn up here as unobserved.
  EXPECT_TRUE(log.messages.empty());
}

TEST(MainThreadQueueTest, WorkersHandResultsBackToTheMainThread) {
  MainThreadQueue queue;
  const auto mainThread = std::this_thread::get_id();
  // Neither vector has a lock. That works because workers only post; the items that write here run
  // later, in Drain on this thread.
  std::vector<int> ran;
  std::vector<std::thread::id> threads;
  {
    // The jthreads join at the end of this block, so all 400 posts have happened before anything
    // is counted.
    std::vector<std::jthread> workers;
    for (int w = 0; w < 4; ++w) {
      workers.emplace_back([&queue, &ran, &threads, w] {
        for (int i = 0; i < 100; ++i) {
          // The value names its origin: 2057 is item 57 of worker 2, and dividing by 1000 gives
          // the worker again. This holds while a worker posts fewer than 1000 items.
          queue.Post([&ran, &threads, value = w * 1000 + i] {
            ran.push_back(value);
            threads.push_back(std::this_thread::get_id());
          });
        }
      });
    }
  }
  EXPECT_TRUE(ran.empty());
  EXPECT_EQ(queue.PendingCount(), 400u);
  EXPECT_EQ(queue.Drain(), 400u);
  ASSERT_EQ(ran.size(), 400u);
  for (const auto id : threads) EXPECT_EQ(id, mainThread);
  // Each worker's items keep their order.
  for (int w = 0; w < 4; ++w) {
    int last = -1;
    for (const int v : ran) {
      if (v / 1000 != w) continue;
      // Workers may interleave freely; only the order within one worker is promised.
      EXPECT_GT(v, last);
      last = v;
    }
  }

  // Work posted while draining waits for the next drain; a throwing item does not stop the rest.
  FailureLog log;
  int later = 0;
  queue.Post([&] { queue.Post([&] { ++later; }); });
  queue.Post([] { throw std::runtime_error("posted item failed"); });
  queue.Post([&] { ++later; });
  // Counts the outer item, the throwing one and the last one. The item posted from inside the
  // first is left for the next drain, so `later` is 1 here and 2 after it.
  EXPECT_EQ(queue.Drain(), 3u);
  EXPECT_EQ(later, 1);
  EXPECT_EQ(queue.Drain(), 1u);
  EXPECT_EQ(later, 2);
  EXPECT_EQ(log.messages, std::vector<std::string>{"posted item failed"});
}

TEST(MainThreadQueueTest, CompletionResumesTheTaskInDrain) {
  MainThreadQueue queue;
  // Tied to the queue, so a result set on another thread resumes the awaiting task in Drain and
  // not on the thread that set it.
  Completion<std::string> text(queue);
  Completion<int> failed(queue);
  std::thread::id resumedOn;
  auto run = [&]() -> Task<std::string> {
    std::string value = co_await text;
    resumedOn = std::this_thread::get_id();
    try {
      (void)co_await failed;
    } catch (const std::runtime_error& error) {
      value += std::string(" / ") + error.what();
    }
    co_return value;
  };
  Task<std::string> task = run();
  // The worker gets copies of both completions, and what it sets on them still reaches the
  // originals that the task awaits.
  std::jthread([text, failed] {
    text.SetResult("from worker");
    // Set while the task is still waiting for `text`, so the failure has to be kept until the task
    // gets round to awaiting it.
    failed.SetFailure(std::make_exception_ptr(std::runtime_error("worker failed")));
  }).join();
  EXPECT_FALSE(task.IsDone());
  // A single drain carries the task through both awaits to its end.
  queue.Drain();
  ASSERT_TRUE(task.IsDone());
  EXPECT_EQ(resumedOn, std::this_thread::get_id());
  EXPECT_EQ(task.Result(), "from worker / worker failed");
}

}  // namespace
}  // namespace TW::RH::Engine::Tasks
