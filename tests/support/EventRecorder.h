// Records every bus event of the listed types, in order, for rules-layer tests.
#pragma once

#include <tuple>
#include <vector>

#include "Common/Events/EventManager.h"
#include "Common/Events/Receiver.h"

namespace TW::RH::Tests {

// Subscribes one handler per listed type and appends a copy of each event to that type's own
// vector, so order holds within a type but not between types.
template <class... Events>
class EventRecorder : public TW::RH::CoreLogic::Events::Receiver {
 public:
  explicit EventRecorder(TW::RH::CoreLogic::Events::EventManager& bus) {
    (bus.SubscribeTo<&EventRecorder::template On<Events>>(this), ...);
  }

  template <class E>
  [[nodiscard]] const std::vector<E>& Of() const {
    // Found by type, so listing the same event type twice does not compile here.
    return std::get<std::vector<E>>(events_);
  }
  [[nodiscard]] size_t Count() const { return (Of<Events>().size() + ... + 0); }

 private:
  template <class E>
  void On(const E& event) {
    std::get<std::vector<E>>(events_).push_back(event);
  }

  std::tuple<std::vector<Events>...> events_;
};

}  // namespace TW::RH::Tests
