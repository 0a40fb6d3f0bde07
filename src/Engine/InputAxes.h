// The platform's named input axes (each -1..1): the back-end sets each axis's raw value as keys and
// sticks change; the smoothed value follows the raw one at `kSensitivity` units per second of real
// time, snapping through 0 when the raw value turns the other way, as keyboard axes do.
// As a frame service it smooths in the Update phase. Main thread only.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "Engine/FrameService.h"

namespace TW::RH::Engine {

class InputAxes final : public IFrameService {
 public:
  // The keyboard's axes: arrows or A/D, W/S.
  static constexpr std::string_view kHorizontal = "Horizontal";
  static constexpr std::string_view kVertical = "Vertical";
  // The steering stick as the back-end reads it: keys, else a drag off the interface, else a game
  // controller's left stick (the length of the pair at most 1).
  static constexpr std::string_view kStickHorizontal = "StickHorizontal";
  static constexpr std::string_view kStickVertical = "StickVertical";
  static constexpr float kSensitivity = 3.0f;

  // Clamped to -1..1.
  void SetRaw(std::string_view axis, float value);
  // 0 for an axis never set.
  [[nodiscard]] float GetAxisRaw(std::string_view axis) const;
  [[nodiscard]] float GetAxis(std::string_view axis) const;

  // Moves every smoothed value towards its raw value by `seconds` of smoothing.
  void Smooth(float seconds);
  void RunPhase(FramePhase phase, const Time& time) override;

 private:
  struct Axis {
    float raw = 0.0f;
    float value = 0.0f;
  };
  std::unordered_map<std::string, Axis> axes_;
};

}  // namespace TW::RH::Engine
