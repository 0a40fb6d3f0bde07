/*
 * Runs chains of three GameTask steps and checks their order, the final value and the way an error
 * travels. The test starts the last step, which awaits the wrapper, which in turn awaits the
 * source. The source waits for the scheduler's next frame, so the chain stays unfinished until
 * RunFrame drives the Update phase. The steps write to one shared trace, held by reference, which
 * has to outlive them along with the scheduler.
 */
#include "ScenicLogic/GameTask.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Tasks/TaskScheduler.h"
#include "Engine/Time.h"

namespace {

using TW::RH::Engine::Time;
using TW::RH::Engine::Tasks::Task;
using TW::RH::Engine::Tasks::TaskScheduler;
using TW::RH::ScenicLogic::GameTask;

// The first step of a chain: waits a frame, then yields its value (or fails).
class SourceTask : public GameTask<int> {
 public:
  SourceTask(TaskScheduler& scheduler, std::vector<std::string>& trace, bool fail)
      : scheduler_(scheduler), trace_(trace), fail_(fail) {}

 protected:
  Task<int> OnRunAsync() override {
    trace_.push_back("source starts");
    co_await scheduler_.NextFrame();
    // Thrown after the wait, so the error arises during a frame and not in the call that started
    // the chain.
    if (fail_) throw std::runtime_error("bundle manifest missing");
    trace_.push_back("source ends");
    co_return 1;
  }

 private:
  TaskScheduler& scheduler_;
  std::vector<std::string>& trace_;
  bool fail_;
};

// A later step: awaits the step it was built with, then wraps its result.
class WrappingTask : public GameTask<std::string> {
 public:
  WrappingTask(std::shared_ptr<GameTask<int>> previous, std::vector<std::string>& trace)
      : previous_(std::move(previous)), trace_(trace) {}

 protected:
  Task<std::string> OnRunAsync() override {
    trace_.push_back("wrapper starts");
    // If the source throws, the error leaves from here and "wrapper ends" is not recorded.
    const int value = co_await previous_->RunAsync();
    trace_.push_back("wrapper ends");
    co_return "loader(" + std::to_string(value) + ")";
  }

 private:
  std::shared_ptr<GameTask<int>> previous_;
  std::vector<std::string>& trace_;
};

// The last step records nothing at its start, so the expected traces begin with "wrapper starts".
class OuterTask : public GameTask<std::string> {
 public:
  OuterTask(std::shared_ptr<GameTask<std::string>> previous, std::vector<std::string>& trace)
      : previous_(std::move(previous)), trace_(trace) {}

 protected:
  Task<std::string> OnRunAsync() override {
    const std::string loader = co_await previous_->RunAsync();
    trace_.push_back("outer ends");
    co_return "data[" + loader + "]";
  }

 private:
  std::shared_ptr<GameTask<std::string>> previous_;
  std::vector<std::string>& trace_;
};

// Time moves on by one sixtieth of a second before the waiting tasks are resumed.
void RunFrame(Time& time, TaskScheduler& scheduler) {
  time.BeginFrame(1.0 / 60.0);
  scheduler.RunPhase(TW::RH::Engine::FramePhase::Update, time);
}

TEST(GameTask, TheLastStepPullsTheChainInDependencyOrder) {
  Time time;
  TaskScheduler scheduler(time);
  std::vector<std::string> trace;
  auto source = std::make_shared<SourceTask>(scheduler, trace, false);
  auto wrapper = std::make_shared<WrappingTask>(source, trace);
  OuterTask outer(wrapper, trace);

  auto run = outer.RunAsync();
  EXPECT_FALSE(run.IsDone());
  // One frame completes all three steps: the source resumes with 1, and the strings are wrapped
  // around it from the inside out.
  RunFrame(time, scheduler);
  ASSERT_TRUE(run.IsDone());
  EXPECT_EQ(run.Result(), "data[loader(1)]");
  EXPECT_EQ(trace, (std::vector<std::string>{"wrapper starts", "source starts", "source ends", "wrapper ends",
                                             "outer ends"}));
}

TEST(GameTask, AFailingStepFailsEveryStepThatAwaitsIt) {
  Time time;
  TaskScheduler scheduler(time);
  std::vector<std::string> trace;
  auto source = std::make_shared<SourceTask>(scheduler, trace, true);
  OuterTask outer(std::make_shared<WrappingTask>(source, trace), trace);

  auto run = outer.RunAsync();
  RunFrame(time, scheduler);
  ASSERT_TRUE(run.IsFailed());
  try {
    (void)run.Result();
    // Reached only if Result() returns normally; it has to rethrow the source's own error.
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "bundle manifest missing");
  }
  EXPECT_EQ(trace, (std::vector<std::string>{"wrapper starts", "source starts"}));
}

}  // namespace
