// Small reusable animations of one interface element, all on real time (a paused game does not hold
// them): a backdrop fading in, a label rising into place, a squeeze-and-release pulse. Each is bound to
// its element when made; its tweens die, without completing, with the animation or with the element.
// Callers read `Duration` to time what follows a play.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "Common/Math/Vector.h"
#include "Engine/Tween/Tween.h"

namespace TW::RH::Engine::Ui {
class Element;
class Graphic;
}  // namespace TW::RH::Engine::Ui

namespace TW::RH::ScenicLogic::Meta {

class UIAnimation {
 public:
  UIAnimation(const UIAnimation&) = delete;
  UIAnimation& operator=(const UIAnimation&) = delete;
  virtual ~UIAnimation();

  // Seconds one play lasts; the base lasts none.
  [[nodiscard]] virtual float Duration() const { return 0.0f; }
  // Plays once; `completed` (may be empty) runs at its end for the members that say so. The base does
  // nothing. Nothing happens once the element is gone.
  virtual void Play(std::function<void()> completed = {});

 protected:
  UIAnimation(Engine::Tween::TweenManager& tweens, Engine::Ui::Element& target);
  // The element, or none once it is freed.
  [[nodiscard]] Engine::Ui::Element* Target() const;

  Engine::Tween::TweenManager& tweens_;
  Engine::Tween::Tween tween_;
  Engine::Tween::Sequence sequence_;

 private:
  Engine::Ui::Element* target_;
  std::weak_ptr<const void> targetLife_;
};

// The graphics of the element and of its active descendants (collected when made) appear from clear to
// the alpha they were authored with, together, over 0.2 s. The callback is not called.
class BackgroundFadeAnimation final : public UIAnimation {
 public:
  static constexpr float kDuration = 0.2f;

  BackgroundFadeAnimation(Engine::Tween::TweenManager& tweens, Engine::Ui::Element& target);
  [[nodiscard]] float Duration() const override { return kDuration; }
  void Play(std::function<void()> completed = {}) override;

 private:
  std::vector<std::pair<Engine::Ui::Graphic*, float>> images_;
};

// The element jumps `downIndent` units below the place it had when made and rises back over 0.2 s. The
// callback is not called.
class LabelDownUpAnimation final : public UIAnimation {
 public:
  static constexpr float kDuration = 0.2f;
  float downIndent = 10.0f;

  LabelDownUpAnimation(Engine::Tween::TweenManager& tweens, Engine::Ui::Element& target);
  [[nodiscard]] float Duration() const override { return kDuration; }
  void Play(std::function<void()> completed = {}) override;

 private:
  TW::RH::Common::Vector2 finishPosition_;
};

// The element's uniform scale goes from its current x scale to `squeezedScale` over 0.3 s, then back to 1
// over 0.3 s; then the callback runs.
class SqueezeAnimation final : public UIAnimation {
 public:
  static constexpr float kDuration = 0.3f;
  float squeezedScale = 1.0f;

  SqueezeAnimation(Engine::Tween::TweenManager& tweens, Engine::Ui::Element& target)
      : UIAnimation(tweens, target) {}
  [[nodiscard]] float Duration() const override { return kDuration; }
  void Play(std::function<void()> completed = {}) override;

 private:
  std::function<void()> onComplete_;
};

}  // namespace TW::RH::ScenicLogic::Meta
