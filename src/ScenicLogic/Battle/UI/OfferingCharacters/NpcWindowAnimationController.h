// The opening of a character's window: the title rises into place, the backdrop fades in, and
// `animationStartDelay` seconds of real time later (0.4 unless the template says otherwise) the body
// grows and fades in. Real time, so a paused game does not hold it back; the pending delay dies with the
// controller.
#pragma once

#include <memory>

#include "Common/Json/Fields.h"
#include "Common/Math/Vector.h"
#include "Common/Reactive/Disposable.h"
#include "Engine/Timers/TimerService.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Graphic.h"
#include "ScenicLogic/Common/Animation/WindowFadeAnimation.h"
#include "ScenicLogic/Meta/UIAnimation.h"

namespace TW::RH::ScenicLogic::Battle::UI::OfferingCharacters {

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

    // Keys: ScenicLogic/Battle/UI/OfferingCharacters/OfferingCharactersFields.cpp
    static const Json::Fields<Settings>& JsonFields();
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
  std::unique_ptr<TW::RH::ScenicLogic::Meta::LabelDownUpAnimation> labelDownUpAnimation_;
  std::unique_ptr<TW::RH::ScenicLogic::Meta::BackgroundFadeAnimation> backgroundFadeAnimation_;
  TW::RH::ScenicLogic::Common::Animation::WindowFadeAnimation windowFadeAnimation_;
  TW::RH::Common::Reactive::Disposable delay_;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::OfferingCharacters
