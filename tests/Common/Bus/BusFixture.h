// Records and receivers shared by the bus tests: receivers write (id, value) to one log so that a test reads
// who got what, in which order.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "Common/Events/EventManager.h"

namespace BusTests {

namespace Events = TW::RH::CoreLogic::Events;

struct Ping {
  using event_tag = Events::IEvent;
  int Value = 0;
};
struct Pong {
  using event_tag = Events::IEvent;
  int Value = 0;
};

using Log = std::vector<std::pair<int, int>>;

// Logs every Ping and Pong; runs `once` the first time it handles a Ping, after logging it.
class Recorder : public TW::RH::CoreLogic::Events::Receiver {
 public:
  Recorder(int id, Log& log) : id_(id), log_(log) {}

  void OnPing(const Ping& e) {
    log_.emplace_back(id_, e.Value);
    if (!once) return;
    auto action = std::move(once);
    once = nullptr;
    action(*this);
  }
  void OnPong(const Pong& e) { log_.emplace_back(id_, e.Value); }
  void OnPingTwice(const Ping& e) { log_.emplace_back(id_ * 10, e.Value); }
  void Destroy() { MarkDestroyed(); }

  std::function<void(Recorder&)> once;

 private:
  int id_;
  Log& log_;
};

class BusTest : public ::testing::Test {
 protected:
  Recorder& Add(int id) {
    recorders_.push_back(std::make_unique<Recorder>(id, log_));
    return *recorders_.back();
  }
  Recorder& AddSubscribed(int id) {
    Recorder& r = Add(id);
    bus_.SubscribeTo<&Recorder::OnPing>(&r);
    return r;
  }
  void Kill(Recorder& r) {
    for (auto& owned : recorders_) {
      if (owned.get() == &r) owned.reset();
    }
  }
  Log TakeLog() { return std::exchange(log_, {}); }

  TW::RH::CoreLogic::Events::EventManager bus_;
  Log log_;
  std::vector<std::unique_ptr<Recorder>> recorders_;
};

}  // namespace BusTests
