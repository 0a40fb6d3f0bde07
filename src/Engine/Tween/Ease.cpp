/*
 * Computes easing curves as pure functions of progress, with no state between calls. Evaluate
 * first settles the shape defaults, then picks the formula. Many curves are derived from one base
 * form: an out-curve is the in-curve turned half round, 1 - in(1 - t), and the in-out curves
 * mostly go through InOut. Flash curves instead fold progress into repeated rises and falls in
 * FlashWave.
 */
#include "Engine/Tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace TW::RH::Engine::Tween {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Four arcs of one parabola, each shifted to its own low point and lifted so that it peaks at 1.
// As k is d squared, the first arc reaches 1 exactly at t = 1 / d. For t = 0.5 the second arc
// applies: 0.5 - 1.5 / 2.75 is about -0.045, giving 0.0156 + 0.75 = 0.7656.
float OutBounce(float t) {
  constexpr float k = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1.0f / d) return k * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return k * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return k * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return k * t * t + 0.984375f;
}

float InElastic(float t, float amplitude, float period) {
  // The ends are pinned because the formula still leaves a small swing at 0, scaled by 2^-10.
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  // The phase shift that makes the sine term reach exactly 1 at t = 1. It needs an amplitude of at
  // least 1 for asin and a period above 0; Evaluate ensures both.
  const float s = period / (2.0f * kPi) * std::asin(1.0f / amplitude);
  const float u = t - 1.0f;
  return -(amplitude * std::exp2(10.0f * u) * std::sin((u - s) * 2.0f * kPi / period));
}

float OutElastic(float t, float amplitude, float period) {
  return 1.0f - InElastic(1.0f - t, amplitude, period);
}

// Mirrors an in-curve into the matching in-out curve.
template <class In>
float InOut(float t, In in) {
  // Each half runs the curve at double speed and half height. With quad, 0.25 gives 0.125 and 0.75
  // gives 0.875.
  return t < 0.5f ? in(2.0f * t) * 0.5f : 1.0f - in(2.0f - 2.0f * t) * 0.5f;
}

float InBack(float t, float s) {
  // Negative until t passes s / (s + 1), about 0.63 for the default overshoot; that dip is the
  // pull back.
  return t * t * ((s + 1.0f) * t - s);
}

// A triangle wave of `count` rises and falls, each shaped by `shape`.
template <class Shape>
float FlashWave(float t, float count, Shape shape) {
  // The parity test expects a whole count, which Evaluate provides by rounding.
  if (t >= 1.0f) return std::fmod(count, 2.0f) == 1.0f ? 1.0f : 0.0f;
  const float scaled = std::max(t, 0.0f) * count;
  const float segment = std::floor(scaled);
  const float u = shape(scaled - segment);
  // Odd segments run downwards. With count 3 and a linear shape, t = 0.4 scales to 1.2: segment 1,
  // u = 0.2, result 0.8.
  return std::fmod(segment, 2.0f) == 0.0f ? u : 1.0f - u;
}

}  // namespace

float Evaluate(Ease ease, float t, EaseShape shape) {
  // One optional field is read in three ways, as overshoot, amplitude or flash count; the chosen
  // curve decides which reading is used.
  const float s = shape.overshootOrAmplitude.value_or(1.70158f);
  const float amplitude = std::max(shape.overshootOrAmplitude.value_or(1.0f), 1.0f);
  const float period = shape.period > 0.0f ? shape.period : 0.3f;
  const float flashes = std::max(1.0f, std::round(shape.overshootOrAmplitude.value_or(1.0f)));
  const auto quadIn = [](float u) { return u * u; };
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1.0f - std::cos(t * kPi * 0.5f);
    case Ease::OutSine:
      return std::sin(t * kPi * 0.5f);
    case Ease::InOutSine:
      return -0.5f * (std::cos(kPi * t) - 1.0f);
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return t * (2.0f - t);
    case Ease::InOutQuad:
      return InOut(t, quadIn);
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic:
      return 1.0f - std::pow(1.0f - t, 3.0f);
    case Ease::InOutCubic:
      return InOut(t, [](float u) { return u * u * u; });
    case Ease::InQuart:
      return std::pow(t, 4.0f);
    case Ease::OutQuart:
      return 1.0f - std::pow(1.0f - t, 4.0f);
    case Ease::InOutQuart:
      return InOut(t, [](float u) { return std::pow(u, 4.0f); });
    case Ease::InQuint:
      return std::pow(t, 5.0f);
    case Ease::OutQuint:
      return 1.0f - std::pow(1.0f - t, 5.0f);
    case Ease::InOutQuint:
      return InOut(t, [](float u) { return std::pow(u, 5.0f); });
    case Ease::InExpo:
      return t <= 0.0f ? 0.0f : std::exp2(10.0f * (t - 1.0f));
    case Ease::OutExpo:
      return t >= 1.0f ? 1.0f : 1.0f - std::exp2(-10.0f * t);
    case Ease::InOutExpo:
      return InOut(t, [](float u) { return u <= 0.0f ? 0.0f : std::exp2(10.0f * (u - 1.0f)); });
    case Ease::InCirc:
      // The max keeps sqrt off a negative argument, and so off NaN, if t strays slightly past 1.
      return 1.0f - std::sqrt(std::max(0.0f, 1.0f - t * t));
    case Ease::OutCirc:
      return std::sqrt(std::max(0.0f, 1.0f - (t - 1.0f) * (t - 1.0f)));
    case Ease::InOutCirc:
      return InOut(t, [](float u) { return 1.0f - std::sqrt(std::max(0.0f, 1.0f - u * u)); });
    case Ease::InBack:
      return InBack(t, s);
    case Ease::OutBack:
      return 1.0f - InBack(1.0f - t, s);
    case Ease::InOutBack:
      // InOut halves the height and with it the dip. The larger factor makes up for that, so the
      // default overshoot still dips about 10%.
      return InOut(t, [s](float u) { return InBack(u, s * 1.525f); });
    case Ease::InElastic:
      return InElastic(t, amplitude, period);
    case Ease::OutElastic:
      return OutElastic(t, amplitude, period);
    case Ease::InOutElastic:
      return InOut(t, [&](float u) { return InElastic(u, amplitude, period); });
    case Ease::InBounce:
      return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      return InOut(t, [](float u) { return 1.0f - OutBounce(1.0f - u); });
    case Ease::Flash:
      return FlashWave(t, flashes, [](float u) { return u; });
    case Ease::InFlash:
      return FlashWave(t, flashes, quadIn);
    case Ease::OutFlash:
      return FlashWave(t, flashes, [](float u) { return u * (2.0f - u); });
    case Ease::InOutFlash:
      return FlashWave(t, flashes, [&](float u) { return InOut(u, quadIn); });
  }
  // Reached only by a value outside the enumerators, which then behaves as linear.
  return t;
}

}  // namespace TW::RH::Engine::Tween
