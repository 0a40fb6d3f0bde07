// The keyboard's keys as the platform back-end reports them, by their lower-case names ("e", "space",
// "left shift", "left ctrl"): which are held now, and which went down during this frame. As a frame
// service it forgets the frame's presses at the frame's end. Main thread only.
#pragma once

#include <string>
#include <string_view>
#include <unordered_set>

#include "Engine/FrameService.h"

namespace TW::RH::Engine {

class Keyboard final : public IFrameService {
 public:
  // A key going down while it is up counts as pressed this frame; a repeat of a held key does not.
  void SetKey(std::string_view key, bool down);
  [[nodiscard]] bool IsHeld(std::string_view key) const;
  [[nodiscard]] bool WasPressed(std::string_view key) const;

  void RunPhase(FramePhase phase, const Time& time) override;

 private:
  std::unordered_set<std::string> held_;
  std::unordered_set<std::string> pressed_;
};

}  // namespace TW::RH::Engine
