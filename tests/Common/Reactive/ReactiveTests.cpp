/*
 * Exercises push-style streams: a Subject passes values, an error or a completion to its
 * observers, a ReactiveProperty adds a current value, and ThrottleFirst filters by time. Observers
 * append what they hear to a vector and the whole sequence is compared, so a missing, extra or
 * misplaced call shows up. Several tests re-enter the subject from inside a delivery by disposing,
 * subscribing or destroying it. Subscriptions are held in named Disposable variables because
 * dropping the handle ends the subscription.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Common/Reactive/ReactiveProperty.h"
#include "Common/Reactive/Subject.h"

namespace TW::RH::Common::Reactive {
namespace {

TEST(SubjectTest, DeliversToCurrentObserversUntilStopped) {
  Subject<int> subject;
  std::vector<std::string> heard;
  Disposable a = subject.Subscribe([&](int v) { heard.push_back("a" + std::to_string(v)); });
  // The handlers come in the order value, error, completion; the empty braces leave the error
  // handler out.
  Disposable b = subject.Subscribe([&](int v) { heard.push_back("b" + std::to_string(v)); }, {},
                                   [&] { heard.push_back("b done"); });
  subject.OnNext(1);
  a.Dispose();
  subject.OnNext(2);
  subject.OnCompleted();
  subject.OnNext(3);
  // a was disposed before 2, and 3 came after the completion, so neither leaves an entry.
  EXPECT_EQ(heard, (std::vector<std::string>{"a1", "b1", "b2", "b done"}));
  // b was never disposed: completion itself releases the observers.
  EXPECT_FALSE(subject.HasObservers());

  // A late subscriber hears the end at once.
  bool lateDone = false;
  Disposable late = subject.Subscribe([](int) {}, {}, [&] { lateDone = true; });
  EXPECT_TRUE(lateDone);

  Subject<int> failing;
  std::string error;
  Disposable c = failing.Subscribe([](int) {},
                                   [&](std::exception_ptr e) {
                                     try {
                                       // An exception_ptr cannot be read directly; rethrowing it
                                       // is the way to reach the message.
                                       std::rethrow_exception(e);
                                     } catch (const std::exception& ex) {
                                       error = ex.what();
                                     }
                                   });
  failing.OnError(std::make_exception_ptr(std::runtime_error("broken")));
  EXPECT_EQ(error, "broken");
}

// Dropping every observer from inside a delivery: the rest of that value reaches no one, the subject
// takes new observers, and the old subscriptions dispose as no-ops.
TEST(SubjectTest, RemovingAllObserversDuringADeliveryStopsItAndKeepsTheSubjectOpen) {
  Subject<int> subject;
  std::vector<std::string> heard;
  Disposable a = subject.Subscribe([&](int v) {
    heard.push_back("a" + std::to_string(v));
    // Runs while OnNext(1) is still going through the list, with b yet to be called.
    subject.RemoveAllObservers();
  });
  Disposable b = subject.Subscribe([&](int v) { heard.push_back("b" + std::to_string(v)); });
  subject.OnNext(1);
  EXPECT_FALSE(subject.HasObservers());
  Disposable c = subject.Subscribe([&](int v) { heard.push_back("c" + std::to_string(v)); });
  // c is already subscribed here, so disposing the old handles must not remove it; "c2" below
  // proves that.
  a.Dispose();
  b.Dispose();
  subject.OnNext(2);
  EXPECT_EQ(heard, (std::vector<std::string>{"a1", "c2"}));
}

TEST(SubjectTest, ObserversMayChangeTheListWhileHearing) {
  Subject<int> subject;
  std::vector<std::string> heard;
  // Both handles are declared ahead of the first observer because its lambda captures them by
  // reference; they stay empty until assigned.
  Disposable second;
  Disposable added;
  Disposable first = subject.Subscribe([&](int v) {
    heard.push_back("first" + std::to_string(v));
    second.Dispose();  // an observer later in the list: it must not hear this value
    // Subscribes once, during value 1. The new observer does not hear that value, so its first
    // entry is "added2".
    if (!added.IsActive())
      added = subject.Subscribe([&](int w) { heard.push_back("added" + std::to_string(w)); });
    // The handle is disposed while its own handler is running; the handler still finishes, and 3
    // no longer reaches it.
    if (v == 2) first.Dispose();  // itself
  });
  second = subject.Subscribe([&](int v) { heard.push_back("second" + std::to_string(v)); });
  subject.OnNext(1);
  subject.OnNext(2);
  subject.OnNext(3);
  EXPECT_EQ(heard, (std::vector<std::string>{"first1", "first2", "added2", "added3"}));

  // Dropping the handle ends the subscription; a handle outliving the subject is harmless.
  auto shortLived = std::make_unique<Subject<int>>();
  int count = 0;
  {
    // Leaving the block drops the handle, so the second OnNext(0) does not raise the count.
    Disposable scoped = shortLived->Subscribe([&](int) { ++count; });
    shortLived->OnNext(0);
  }
  shortLived->OnNext(0);
  EXPECT_EQ(count, 1);
  Disposable outliving = shortLived->Subscribe([&](int) { ++count; });
  // The view is taken while the subject lives and used after it is gone; subscribing then returns
  // an inactive handle.
  Observable<int> view = shortLived->AsObservable();
  shortLived.reset();
  outliving.Dispose();
  Disposable none = view.Subscribe([&](int) { ++count; });
  EXPECT_FALSE(none.IsActive());
}

TEST(SubjectTest, AnObserverMayDestroyTheSubjectWhenItEnds) {
  for (const bool fail : {false, true}) {
    SCOPED_TRACE(fail ? "error" : "completed");
    auto subject = std::make_unique<Subject<int>>();
    int ended = 0;
    // Destroys the subject from inside its own ending notification, while the second observer is
    // still waiting to be told.
    const auto end = [&] {
      ++ended;
      subject.reset();
    };
    Disposable first = subject->Subscribe([](int) {}, [&](std::exception_ptr) { end(); }, end);
    Disposable second =
        subject->Subscribe([](int) {}, [&](std::exception_ptr) { ++ended; }, [&] { ++ended; });
    if (fail) {
      subject->OnError(std::make_exception_ptr(std::runtime_error("broken")));
    } else {
      subject->OnCompleted();
    }
    EXPECT_EQ(subject, nullptr);
    // One count from each observer: the second hears the end although the first has already
    // destroyed the subject.
    EXPECT_EQ(ended, 2);
  }
}

TEST(CompositeDisposableTest, DisposesTogetherAndAfterwards) {
  Subject<int> subject;
  int heard = 0;
  CompositeDisposable all;
  all.Add(subject.Subscribe([&](int) { ++heard; }));
  all.Add(subject.Subscribe([&](int) { ++heard; }));
  std::vector<int> order;
  all.Add(Disposable::FromAction([&] { order.push_back(1); }));
  all.Add(Disposable::FromAction([&] { order.push_back(2); }));
  subject.OnNext(0);
  EXPECT_EQ(heard, 2);
  all.Dispose();
  subject.OnNext(0);
  EXPECT_EQ(heard, 2);
  // Actions run in the order they were added.
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  // A composite that is already disposed does not store a new item but disposes it at once, so 3
  // appears immediately and the count stays 0.
  all.Add(Disposable::FromAction([&] { order.push_back(3); }));
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(all.Count(), 0u);
}

TEST(ReactivePropertyTest, CurrentValueThenChanges) {
  ReactiveProperty<int> hp(10);
  std::vector<int> heard;
  std::vector<int> changes;
  // Subscribing to the property itself delivers the current value, 10, at once; Changes() on the
  // next line starts silent.
  Disposable all = hp.Subscribe([&](const int& v) { heard.push_back(v); });
  Disposable onlyChanges = hp.Changes().Subscribe([&](const int& v) { changes.push_back(v); });
  // Setting an equal value notifies no one, here and again at the second 7.
  hp.SetValue(10);
  hp.SetValue(7);
  hp.SetValue(7);
  hp.SetValue(0);
  EXPECT_EQ(heard, (std::vector<int>{10, 7, 0}));
  EXPECT_EQ(changes, (std::vector<int>{7, 0}));
  EXPECT_EQ(hp.Value(), 0);
}

TEST(ThrottleFirstTest, PassesFirstAndDropsWithinTheWindow) {
  Subject<int> clicks;
  double now = 0.0;
  std::vector<int> passed;
  // The clock is a function reading `now`, so the script below sets the time without waiting.
  Disposable d = ThrottleFirst(clicks.AsObservable(), 1.0, [&] { return now; }).Subscribe([&](const int& v) {
    passed.push_back(v);
  });
  // 1 passes at 0.0, and 2 and 3 fall inside its window. 4 arrives exactly 1.0 later and passes,
  // so the limit is inclusive. 5 is 0.5 after that and is dropped; 6 is 1.2 after and passes.
  const std::pair<double, int> script[] = {{0.0, 1}, {0.5, 2}, {0.99, 3}, {1.0, 4}, {1.5, 5}, {2.2, 6}};
  for (const auto& [t, v] : script) {
    now = t;
    clicks.OnNext(v);
  }
  // The window starts at the last click that passed, not at the last click.
  EXPECT_EQ(passed, (std::vector<int>{1, 4, 6}));
}

}  // namespace
}  // namespace TW::RH::Common::Reactive
