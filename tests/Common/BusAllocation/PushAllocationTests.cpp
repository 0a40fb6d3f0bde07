// A push to live subscribers must not touch the heap. This program replaces the global operator new to count
// allocations, which is why it is a program of its own.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <utility>

#include "Common/Events/EventManager.h"

namespace {

std::size_t allocations = 0;

}  // namespace

// All kept out of line: inlined, malloc() and free() next to new- and delete-expressions read to the compiler
// as mismatched pairs.
[[gnu::noinline]] void* operator new(std::size_t size) {
  ++allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
  std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

namespace {

namespace Events = TW::RH::CoreLogic::Events;

struct Heavy {
  using event_tag = Events::IEvent;
  std::string Title;
  std::string Detail;
  std::function<void(int)> Callback;
  int Depth = 0;
};
struct Empty {
  using event_tag = Events::IEvent;
};

class Listener : public TW::RH::CoreLogic::Events::Receiver {
 public:
  explicit Listener(TW::RH::CoreLogic::Events::EventManager& bus) : bus_(bus) {}
  void OnHeavy(const Heavy& e) {
    length += e.Title.size() + e.Detail.size();
    if (e.Callback) e.Callback(e.Depth);
    if (e.Depth == 1) bus_.PushEvent(Heavy{.Title = {}, .Detail = {}, .Callback = {}, .Depth = 2});
  }
  void OnEmpty(const Empty&) { ++empties; }
  std::size_t length = 0;
  int empties = 0;

 private:
  TW::RH::CoreLogic::Events::EventManager& bus_;
};

TEST(BusAllocation, PushToLiveSubscribersAllocatesNothing) {
  TW::RH::CoreLogic::Events::EventManager bus;
  Listener a(bus), b(bus);
  auto gone = std::make_unique<Listener>(bus);
  bus.SubscribeTo<&Listener::OnHeavy>(&a);
  bus.SubscribeTo<&Listener::OnHeavy>(gone.get());
  bus.SubscribeTo<&Listener::OnHeavy>(&b);
  gone.reset();  // dropped, and the list compacted, during the first push
  bus.SubscribeTo<&Listener::OnEmpty>(&a);
  int calls = 0;
  Heavy record{.Title = std::string(64, 't'),
               .Detail = std::string(64, 'd'),
               .Callback = [&calls, big = std::string(64, 'c')](int) { calls += big.empty() ? 0 : 1; },
               .Depth = 1};

  const std::size_t before = allocations;
  bus.PushEvent(std::move(record));  // long strings, a callback with a big capture, a nested push of the type
  bus.PushEvent<Empty>();
  bus.PushEvent<Heavy>();
  struct Unheard {
    using event_tag = Events::IEvent;
  };
  bus.PushEvent<Unheard>();
  EXPECT_EQ(allocations - before, 0u);

  EXPECT_EQ(a.length, 128u);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(a.empties, 1);
}

}  // namespace
