// The end of a widget's waits: a cancellation source the widget cancels when it is destroyed, shared with
// the tasks it starts, so that a task resuming after the widget is gone still sees the end. A copy of the
// widget has a source of its own, so a widget holding one can keep the default copy constructor.
//
// Like Engine::Ui::Fresh, the copy constructor is explicit: `auto x = lifetime_;` does not compile (it
// would make a new source); a task keeps the shared one with `Shared()`.
#pragma once

#include <memory>

#include "Engine/Tasks/Cancellation.h"

namespace TW::RH::ScenicLogic::Meta::UI {

class WidgetLifetime {
 public:
  WidgetLifetime() = default;
  explicit WidgetLifetime(const WidgetLifetime& /*other*/) {}
  WidgetLifetime& operator=(const WidgetLifetime&) = delete;
  ~WidgetLifetime() = default;

  [[nodiscard]] Engine::Tasks::CancellationSource* operator->() const { return source_.get(); }
  [[nodiscard]] std::shared_ptr<Engine::Tasks::CancellationSource> Shared() const { return source_; }

 private:
  std::shared_ptr<Engine::Tasks::CancellationSource> source_ =
      std::make_shared<Engine::Tasks::CancellationSource>();
};

}  // namespace TW::RH::ScenicLogic::Meta::UI
