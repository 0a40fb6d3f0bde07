// Developer windows drawn by the window back-end's immediate-mode layer over the interface. Each entry is
// called once per drawn frame, inside that layer's frame; headless nothing calls them.
#pragma once

#include <cstddef>
#include <functional>

#include "Common/Signal.h"

namespace TW::RH::Engine::Rendering {

class DebugWindows {
 public:
  // `draw` issues the window's immediate-mode calls; it is drawn while the connection is kept.
  [[nodiscard]] Common::Connection Add(std::function<void()> draw) { return draws_.Connect(std::move(draw)); }
  void DrawAll() const { draws_.Emit(); }
  [[nodiscard]] size_t Count() const { return draws_.ListenerCount(); }

 private:
  Common::Signal<> draws_;
};

}  // namespace TW::RH::Engine::Rendering
