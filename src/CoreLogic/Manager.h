// The base of every manager the rules container builds: it holds the event bus, the save store and the
// rules-side logger, and raises events on the bus.
//
// Set-up order and tick priority are static constants found through the nearest base: a manager that
// needs another value redeclares `kSetupOrder` (set-up runs in descending order) or
// `kCoreExecutionPriority` (ticks run in ascending order). Read them with SetupOrderOf<T>() and
// CoreExecutionPriorityOf<T>(), which give 0 for a class without them.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "Common/Events/EventManager.h"
#include "Common/Events/Receiver.h"
#include "CoreLogic/ILog.h"
#include "CoreLogic/IManager.h"
#include "CoreLogic/StateLoading/IStateProvider.h"

namespace TW::RH::CoreLogic {

class Manager : public IManager, public Events::Receiver {
 public:
  static constexpr int32_t kSetupOrder = 0;
  static constexpr int32_t kCoreExecutionPriority = 0;

  // `log` may be null; `state` and `eventManager` are kept as given.
  Manager(std::shared_ptr<StateLoading::IStateProvider> state, std::shared_ptr<ILog> log,
          std::shared_ptr<Events::EventManager> eventManager)
      : StateProvider(std::move(state)), Log(std::move(log)), EventManager(std::move(eventManager)) {}
  ~Manager() override = default;
  Manager(const Manager&) = delete;
  Manager& operator=(const Manager&) = delete;

  // Drops the manager's subscriptions and resources. The container calls it once before it lets go of
  // its managers; bus subscriptions also end by themselves when the manager is destroyed.
  virtual void Dispose() = 0;

 protected:
  template <Events::EventRecord T>
  void PushEvent(T eventData) {
    EventManager->PushEvent(std::move(eventData));
  }
  // Pushes a default T: every field zero or empty.
  template <Events::EventRecord T>
  void PushEvent() {
    EventManager->PushEvent<T>();
  }

  // Passes the value's text to the logger; silent without one.
  template <class T>
  void LogDebug(const T& value) const {
    if (!Log) return;
    if constexpr (std::is_convertible_v<const T&, std::string_view>) {
      Log->Log(std::string_view(value));
    } else {
      Log->Log(fmt::to_string(value));
    }
  }

  std::shared_ptr<StateLoading::IStateProvider> StateProvider;
  std::shared_ptr<ILog> Log;
  std::shared_ptr<Events::EventManager> EventManager;
};

template <class T>
[[nodiscard]] constexpr int32_t SetupOrderOf() {
  if constexpr (requires { T::kSetupOrder; }) {
    return T::kSetupOrder;
  } else {
    return 0;
  }
}

template <class T>
[[nodiscard]] constexpr int32_t CoreExecutionPriorityOf() {
  if constexpr (requires { T::kCoreExecutionPriority; }) {
    return T::kCoreExecutionPriority;
  } else {
    return 0;
  }
}

}  // namespace TW::RH::CoreLogic
