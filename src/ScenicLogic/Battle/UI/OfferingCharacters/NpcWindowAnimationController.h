// The opening of a character's window: the title drops in and bounces back, the backdrop fades in, and
// `animationStartDelay` seconds of real time later (0.4 unless the template says otherwise) the body
// grows and fades in. Real time, so a paused game does not hold it back; the pending delay dies with the
// controller.
#pragma once

#include <memory>

#include "Common/Json/JsonFields.h"
#include "Common/Math/Vector.h"
#include "Common/Reactive/Disposable.h"
#include "Engine/Timers/TimerService.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Graphic.h"
#include "ScenicLogic/Common/Animation/WindowFadeAnimation.h"

namespace TW::RH::ScenicLogic::Battle::UI::OfferingCharacters {

// The title falls from `drop` interface units above its place, overshoots a quarter of that below, and
// settles.
class LabelDownUpAnimation {
 public:
  float drop = 40.0f;
  float downDuration = 0.15f;  // seconds
  float upDuration = 0.1f;

  LabelDownUpAnimation() = default;
  LabelDownUpAnimation(const LabelDownUpAnimation&) = delete;
  LabelDownUpAnimation& operator=(const LabelDownUpAnimation&) = delete;
  ~LabelDownUpAnimation() { sequence_.Kill(); }

  // The first call takes the label's place as its resting place.
  void Play(Engine::Tween::TweenManager& tweens, Engine::Ui::Element& label);

 private:
  Engine::Tween::Sequence sequence_;
  bool hasRest_ = false;
  TW::RH::Common::Vector2 rest_{0.0f};
};

// The backdrop's colour fades from clear to the alpha it was authored with.
class BackgroundFadeAnimation {
 public:
  float duration = 0.2f;

  BackgroundFadeAnimation() = default;
  BackgroundFadeAnimation(const BackgroundFadeAnimation&) = delete;
  BackgroundFadeAnimation& operator=(const BackgroundFadeAnimation&) = delete;
  ~BackgroundFadeAnimation() { tween_.Kill(); }

  void Play(Engine::Tween::TweenManager& tweens, Engine::Ui::Graphic& background);

 private:
  Engine::Tween::Tween tween_;
  bool hasAlpha_ = false;
  float alpha_ = 1.0f;
};

// The parts of a window the opening moves; the backdrop and the title may be missing.
struct NpcWindowAnimationTargets {
  Engine::Ui::Element* label = nullptr;
  Engine::Ui::Graphic* background = nullptr;
  Engine::Ui::Element* body = nullptr;
  Engine::Ui::CanvasGroup* group = nullptr;
};

class NpcWindowAnimationController {
 public:
  static constexpr float DefaultStartDelay = 0.4f;

  // Template fields of the windows that own one ("animation": {...}).
  struct Settings {
    float animationStartDelay = DefaultStartDelay;  // seconds of real time
    TW::RH::ScenicLogic::Common::Animation::WindowFadeAnimation windowFadeAnimation;

    static const auto& JsonFields() {
      using namespace TW::RH::Common::Json;
      static const auto fields =
          MakeFields<Settings>(Field("animationStartDelay", &Settings::animationStartDelay),
                               Field("windowFadeAnimation", &Settings::windowFadeAnimation));
      return fields;
    }
  };

  // `timers` may be none: the body then shows at once.
  NpcWindowAnimationController(Engine::Tween::TweenManager& tweens,
                               std::shared_ptr<Engine::Timers::TimerService> timers,
                               NpcWindowAnimationTargets targets, const Settings& settings);
  NpcWindowAnimationController(const NpcWindowAnimationController&) = delete;
  NpcWindowAnimationController& operator=(const NpcWindowAnimationController&) = delete;
  ~NpcWindowAnimationController() { delay_.Dispose(); }

  void StartSAnimations();
  // Shows the body at once.
  void DelayedAnimation();

  [[nodiscard]] bool IsDelayPending() const { return delay_.IsActive(); }

 private:
  Engine::Tween::TweenManager& tweens_;
  std::shared_ptr<Engine::Timers::TimerService> timers_;
  NpcWindowAnimationTargets targets_;
  float animationStartDelay_;
  LabelDownUpAnimation labelDownUpAnimation_;
  BackgroundFadeAnimation backgroundFadeAnimation_;
  TW::RH::ScenicLogic::Common::Animation::WindowFadeAnimation windowFadeAnimation_;
  TW::RH::Common::Reactive::Disposable delay_;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::OfferingCharacters
