// The level-up window's entrance (title and cards fade in one after another, the cards with a squeeze)
// and the banner that names the chosen ability for a few seconds after the window has closed.
#pragma once

#include <string>

#include "Common/Math/Vector.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Graphic.h"
#include "ScenicLogic/Common/Animation/WindowFadeAnimation.h"

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows {

// The cards' entrance: they pop past their size and settle while their group fades in, on real time.
class LevelUpAbilityFadeAnimation {
 public:
  float startScale = 0.9f;               // 0..2
  float animationStartDuration = 0.15f;  // seconds, 0..0.5
  float finishScale = 1.1f;              // 0..2
  float animationFinishDuration = 0.15f;

  LevelUpAbilityFadeAnimation() = default;
  LevelUpAbilityFadeAnimation(const LevelUpAbilityFadeAnimation&) = delete;
  LevelUpAbilityFadeAnimation& operator=(const LevelUpAbilityFadeAnimation&) = delete;
  ~LevelUpAbilityFadeAnimation() { Stop(); }

  void ProcessShow(Engine::Tween::TweenManager& tweens, Engine::Ui::CanvasGroup& group,
                   Engine::Ui::Element& target);
  // Stops the running entrance; the target gets back the scale it had before it.
  void Stop();

 private:
  Engine::Tween::Sequence squeeze_;
  Engine::Tween::Tween fade_;
  Engine::Ui::Element* target_ = nullptr;
  std::weak_ptr<const void> targetLife_;
  Vector3 startScale_{1.0f};
};

// The window's parts the entrance moves; any may be missing from a template.
struct LevelUpAnimationTargets {
  Engine::Ui::Graphic* background = nullptr;
  Engine::Ui::Element* label = nullptr;
  Engine::Ui::CanvasGroup* labelGroup = nullptr;
  Engine::Ui::Element* abilities = nullptr;
  Engine::Ui::CanvasGroup* abilitiesGroup = nullptr;
};

// The title drops in and the background fades in at once; 0.1 s later (real time) the title's group
// fades in, 0.1 s after that the cards' group runs its entrance.
class LevelUpAnimationController {
 public:
  static constexpr double StepDelay = 0.1;   // seconds of real time
  static constexpr float LabelDrop = 40.0f;  // interface units the title falls from

  TW::RH::ScenicLogic::Common::Animation::WindowFadeAnimation labelFadeAnimation;
  LevelUpAbilityFadeAnimation abilitiesFadeAnimation;

  LevelUpAnimationController(Engine::Tween::TweenManager& tweens, LevelUpAnimationTargets targets);
  LevelUpAnimationController(const LevelUpAnimationController&) = delete;
  LevelUpAnimationController& operator=(const LevelUpAnimationController&) = delete;
  ~LevelUpAnimationController();

  void StartSAnimations();
  // The cards' entrance at once.
  void AfterAnimation();

 private:
  Engine::Tween::TweenManager& tweens_;
  LevelUpAnimationTargets targets_;
  TW::RH::Common::Vector2 labelPosition_{0.0f};
  float backgroundAlpha_ = 1.0f;
  Engine::Tween::Sequence labelDownUp_;
  Engine::Tween::Tween backgroundFade_;
  Engine::Tween::Sequence animationDelay_;
};

// The banner naming the chosen ability: it sweeps in from the left, rests 4 s, and sweeps out to the
// right, then its canvas is switched off. It outlives the window's hiding, so it lives beside it.
class AbilityInfo {
 public:
  static constexpr double RestSeconds = 4.0;

  // `screenWidth` is the width of the interface in its own units: the banner enters and leaves that
  // far off its place.
  AbilityInfo(Engine::Ui::Element& banner, Engine::Tween::TweenManager& tweens, float screenWidth);
  AbilityInfo(const AbilityInfo&) = delete;
  AbilityInfo& operator=(const AbilityInfo&) = delete;
  ~AbilityInfo();

  // Shows the translated name and description ("Name" and "Description" texts) with the animation.
  void ProcessShow(const std::string& name, const std::string& description);
  void Show();
  void Hide();
  // Ends a running show at once, hidden.
  void Stop();
  [[nodiscard]] bool IsVisible() const;
  [[nodiscard]] Engine::Ui::Element& Banner() const { return *banner_; }

 private:
  Engine::Ui::Element* banner_;
  Engine::Tween::TweenManager& tweens_;
  Engine::Ui::Canvas* canvas_ = nullptr;
  TW::RH::Common::Vector2 position_{0.0f};
  TW::RH::Common::Vector2 startPosition_{0.0f};
  TW::RH::Common::Vector2 finishPosition_{0.0f};
  Vector3 scale_{1.0f};
  Engine::Tween::Sequence sequence_;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows
