// links: Common PkgConfig::SIGCPP
// One push delivered to 1, 10 and 100 subscribers: our bus against Boost.Signals2, libsigc++ and a plain loop
// over std::function. Every contender but the plain loop checks each receiver's liveness per delivery:
// Signals2 through a tracked weak_ptr, libsigc++ through sigc::trackable, the bus through its Receiver token.
#include <benchmark/benchmark.h>

#include <sigc++/sigc++.h>
#include <boost/signals2.hpp>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Common/Events/EventManager.h"

namespace {

namespace Events = TW::RH::CoreLogic::Events;

// Every contender delivers this same struct. The event_tag alias is a type only and adds nothing
// to its size.
struct DamageEvent {
  using event_tag = Events::IEvent;
  // Each push sets it to 1, so a receiver's total equals the number of deliveries it got.
  std::int32_t Amount = 0;
};

// The base supplies whatever liveness support a contender needs, while the handler stays one
// addition for all of them. Differences in time therefore come from the dispatch and not from the
// receiver's work.
template <class Base>
struct Counter : Base {
  std::int64_t total = 0;
  void OnDamage(const DamageEvent& e) { total += e.Amount; }
};
struct NoBase {};

// Reading every total after the loop gives the additions a visible result. It takes vectors of
// unique_ptr as well as of shared_ptr.
template <class Receivers>
std::int64_t Sum(const Receivers& receivers) {
  std::int64_t sum = 0;
  for (const auto& r : receivers) sum += r->total;
  return sum;
}

// Call it after the timed loop, when the iteration count is final. An inverted rate is seconds per
// delivery: 1,000 pushes to 100 receivers make 100,000 deliveries, and if they took 1 ms the
// counter shows 10 ns.
void ReportPerDelivery(benchmark::State& state) {
  const auto deliveries = static_cast<double>(state.iterations() * state.range(0));
  state.SetItemsProcessed(static_cast<std::int64_t>(deliveries));
  state.counters["per_delivery"] =
      benchmark::Counter(deliveries, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void EventManagerPush(benchmark::State& state) {
  Events::EventManager bus;
  std::vector<std::unique_ptr<Counter<Events::Receiver>>> receivers;
  for (std::int64_t i = 0; i < state.range(0); ++i) {
    // Each receiver has its own heap block, so the pointer given to the bus stays valid when the
    // vector grows.
    receivers.push_back(std::make_unique<Counter<Events::Receiver>>());
    bus.SubscribeTo<&Counter<Events::Receiver>::OnDamage>(receivers.back().get());
  }
  for (auto _ : state) bus.PushEvent(DamageEvent{.Amount = 1});
  benchmark::DoNotOptimize(Sum(receivers));
  ReportPerDelivery(state);
}

// Signals2 without a lock; `tracked` makes each slot check its receiver's weak_ptr like the bus does.
void Signals2Push(benchmark::State& state, bool tracked) {
  using Signal =
      boost::signals2::signal_type<void(const DamageEvent&),
                                   boost::signals2::keywords::mutex_type<boost::signals2::dummy_mutex>>::type;
  Signal signal;
  std::vector<std::shared_ptr<Counter<NoBase>>> receivers;
  for (std::int64_t i = 0; i < state.range(0); ++i) {
    receivers.push_back(std::make_shared<Counter<NoBase>>());
    // The slot binds a raw pointer and so neither owns the receiver nor notices its death. Binding
    // the shared_ptr instead would keep the receiver alive for as long as the connection.
    Signal::slot_type slot(&Counter<NoBase>::OnDamage, receivers.back().get(), boost::placeholders::_1);
    // Tracking must be set before connect, which copies the slot. The foreign variant is needed
    // because the receivers are held by std::shared_ptr, not boost::shared_ptr.
    if (tracked) slot.track_foreign(std::weak_ptr<Counter<NoBase>>(receivers.back()));
    signal.connect(slot);
  }
  for (auto _ : state) signal(DamageEvent{.Amount = 1});
  benchmark::DoNotOptimize(Sum(receivers));
  ReportPerDelivery(state);
}

// Deriving from sigc::trackable lets the slot made by mem_fun become invalid when its receiver is
// destroyed, with no weak_ptr involved.
void SigcPush(benchmark::State& state) {
  sigc::signal<void(const DamageEvent&)> signal;
  std::vector<std::unique_ptr<Counter<sigc::trackable>>> receivers;
  for (std::int64_t i = 0; i < state.range(0); ++i) {
    receivers.push_back(std::make_unique<Counter<sigc::trackable>>());
    signal.connect(sigc::mem_fun(*receivers.back(), &Counter<sigc::trackable>::OnDamage));
  }
  for (auto _ : state) signal.emit(DamageEvent{.Amount = 1});
  benchmark::DoNotOptimize(Sum(receivers));
  ReportPerDelivery(state);
}

// The floor for the others: an indirect call per handler and no liveness check, so the receivers
// must live as long as handlers are called.
void StdFunctionLoop(benchmark::State& state) {
  std::vector<std::function<void(const DamageEvent&)>> handlers;
  std::vector<std::unique_ptr<Counter<NoBase>>> receivers;
  for (std::int64_t i = 0; i < state.range(0); ++i) {
    receivers.push_back(std::make_unique<Counter<NoBase>>());
    Counter<NoBase>* r = receivers.back().get();
    // Captures the pointer by value; a reference to the local r would dangle after this pass of
    // the loop.
    handlers.emplace_back([r](const DamageEvent& e) { r->OnDamage(e); });
  }
  for (auto _ : state) {
    // Built once per pass, just as the other contenders build one event per push.
    const DamageEvent e{.Amount = 1};
    for (const auto& handler : handlers) handler(e);
  }
  benchmark::DoNotOptimize(Sum(receivers));
  ReportPerDelivery(state);
}

BENCHMARK(EventManagerPush)->Arg(1)->Arg(10)->Arg(100);
// Both variants run the same code, so their difference is the price of tracking.
BENCHMARK_CAPTURE(Signals2Push, Tracked, true)->Arg(1)->Arg(10)->Arg(100);
BENCHMARK_CAPTURE(Signals2Push, Untracked, false)->Arg(1)->Arg(10)->Arg(100);
BENCHMARK(SigcPush)->Arg(1)->Arg(10)->Arg(100);
BENCHMARK(StdFunctionLoop)->Arg(1)->Arg(10)->Arg(100);

}  // namespace
