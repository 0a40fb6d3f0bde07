/*
 * Tracks held keys and the frame's presses in two sets, the second emptied at EndOfFrame.
 */
#include "Engine/Keyboard.h"

namespace TW::RH::Engine {

void Keyboard::SetKey(std::string_view key, bool down) {
  std::string name(key);
  if (!down) {
    // The press is left in pressed_, so a key tapped down and up within one frame still counts.
    held_.erase(name);
    return;
  }
  if (held_.insert(name).second) pressed_.insert(std::move(name));
}

bool Keyboard::IsHeld(std::string_view key) const {
  return held_.contains(std::string(key));
}

bool Keyboard::WasPressed(std::string_view key) const {
  return pressed_.contains(std::string(key));
}

void Keyboard::RunPhase(FramePhase phase, const Time& /*time*/) {
  if (phase == FramePhase::EndOfFrame) pressed_.clear();
}

}  // namespace TW::RH::Engine
