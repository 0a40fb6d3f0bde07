// Draws the debug console as a Dear ImGui window: its categories with number fields (step buttons where
// an option has a step), the currency type picker and the operation buttons. Call only inside the window
// back-end's ImGui frame.
#pragma once

#include <memory>

#include "Common/Math/Vector.h"
#include "Common/Signal.h"
#include "DebugModule/DebugConsoleOptions.h"
#include "Engine/Rendering/DebugWindows.h"
#include "Engine/Time.h"

namespace TW::RH::Project::Scripts::Debug {

void DrawDebugConsole(DebugConsoleOptions& options, const DebugConsoleRootMover& mover, double gameSeconds);

// The application's console: its options over the rules' services and its window among the debug windows,
// drawn while it lives. `time` must outlive it.
class DebugConsole {
 public:
  DebugConsole(std::shared_ptr<CoreLogic::Container::IServiceProvider> rules,
               Engine::Rendering::DebugWindows& windows, const Engine::Time& time, Common::Vector2 pivot);
  DebugConsole(const DebugConsole&) = delete;
  DebugConsole& operator=(const DebugConsole&) = delete;
  [[nodiscard]] DebugConsoleOptions& Options() { return options_; }
  [[nodiscard]] const DebugConsoleRootMover& Mover() const { return mover_; }

 private:
  DebugConsoleOptions options_;
  DebugConsoleRootMover mover_;
  Common::Connection window_;
};

}  // namespace TW::RH::Project::Scripts::Debug
