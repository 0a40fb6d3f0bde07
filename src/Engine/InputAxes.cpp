/*
 * Keeps a raw and a smoothed value per axis name: SetRaw writes the first, and the Update phase
 * moves the second towards it.
 */
#include "Engine/InputAxes.h"

#include <algorithm>

namespace TW::RH::Engine {

void InputAxes::SetRaw(std::string_view axis, float value) {
  axes_[std::string(axis)].raw = std::clamp(value, -1.0f, 1.0f);
}

float InputAxes::GetAxisRaw(std::string_view axis) const {
  const auto it = axes_.find(std::string(axis));
  return it == axes_.end() ? 0.0f : it->second.raw;
}

float InputAxes::GetAxis(std::string_view axis) const {
  const auto it = axes_.find(std::string(axis));
  return it == axes_.end() ? 0.0f : it->second.value;
}

void InputAxes::Smooth(float seconds) {
  const float step = kSensitivity * std::max(seconds, 0.0f);
  for (auto& [name, axis] : axes_) {
    // Negative only when the signs are opposite: at value 0.8 and raw -1, a 1/60 s frame resets to
    // 0, then steps by 0.05 to -0.05.
    if (axis.raw * axis.value < 0.0f) axis.value = 0.0f;
    if (axis.value < axis.raw) {
      axis.value = std::min(axis.value + step, axis.raw);
    } else {
      axis.value = std::max(axis.value - step, axis.raw);
    }
  }
}

void InputAxes::RunPhase(FramePhase phase, const Time& time) {
  if (phase == FramePhase::Update) Smooth(time.UnscaledDeltaTime());
}

}  // namespace TW::RH::Engine
