// Easing curves: progress t in [0, 1] to eased progress (0 at 0, 1 at 1; back and elastic go
// beyond [0, 1] on the way).
#pragma once

#include <cstdint>
#include <optional>

namespace TW::RH::Engine::Tween {

enum class Ease : uint8_t {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
  // Flashes back and forth between start and end: each flash is a rise or a fall. An odd count
  // ends at the end value, an even count back at the start.
  Flash,
  InFlash,
  OutFlash,
  InOutFlash,
};

// What a tween gets unless it sets its own.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The shape of back, elastic and flash curves; unset values take each curve's own default.
//   back:    overshootOrAmplitude is the overshoot (default 1.70158, about 10%)
//   elastic: overshootOrAmplitude is the amplitude (default 1; below 1 counts as 1), period the
//            period (0: 0.3)
//   flash:   overshootOrAmplitude is the number of flashes (default 1; rounded, at least 1)
struct EaseShape {
  std::optional<float> overshootOrAmplitude;
  float period = 0.0f;
};

[[nodiscard]] float Evaluate(Ease ease, float t, EaseShape shape = {});

}  // namespace TW::RH::Engine::Tween
