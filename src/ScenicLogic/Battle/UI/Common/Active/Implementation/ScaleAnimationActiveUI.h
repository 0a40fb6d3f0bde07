// Shows and hides its element by tweening its scale (on the game's scaled time): to showParameters on
// Show, to hideParameters on Hide. The element stays active; GetActive is the last call's answer.
//   {"type": "ScaleAnimationActiveUI", "showParameters": {"scale": 1, "duration": 0.2},
//    "hideParameters": {"scale": 0, "duration": 0.15}}
#pragma once

#include <memory>

#include "Engine/Tween/Tween.h"
#include "Engine/Ui/Fresh.h"
#include "ScenicLogic/Battle/UI/Common/Active/BaseActiveUI.h"
#include "ScenicLogic/Injection/IInjectableComponent.h"

namespace TW::RH::ScenicLogic::Battle::UI::Common::Active::Implementation {

struct TweenScale {
  float scale = 1.0f;
  float duration = 0.0f;  // seconds
  // Keys: ScenicLogic/Battle/UI/UIFields.cpp
  static const Json::Fields<TweenScale>& JsonFields();
};

class ScaleAnimationActiveUI final : public BaseActiveUI, public Injection::IInjectableComponent {
 public:
  static constexpr const char* kTypeName = "ScaleAnimationActiveUI";
  ScaleAnimationActiveUI() = default;
  // A copy starts with no tween of its own.
  ScaleAnimationActiveUI(const ScaleAnimationActiveUI&) = default;
  ~ScaleAnimationActiveUI() override;
  [[nodiscard]] std::unique_ptr<Engine::Ui::Widget> Clone() const override {
    return std::make_unique<ScaleAnimationActiveUI>(*this);
  }

  // Each stops the other's tween still running, so a quick toggle ends where the last call asked.
  void Show() override;
  void Hide() override;
  [[nodiscard]] bool GetActive() const override { return isActive_; }

  // Keys: ScenicLogic/Battle/UI/UIFields.cpp
  static const Json::Fields<ScaleAnimationActiveUI>& JsonFields();
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void OnAttached() override;

  TweenScale showParameters;
  TweenScale hideParameters{0.0f, 0.0f};

 private:
  Engine::Tween::Tween ScaleTo(const TweenScale& parameters);

  std::shared_ptr<Engine::Tween::TweenManager> tweens_;
  bool isActive_ = false;
  Engine::Ui::Fresh<Engine::Tween::Tween> showTween_;
  Engine::Ui::Fresh<Engine::Tween::Tween> hideTween_;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::Common::Active::Implementation
