// The credits: a popup whose list scrolls by itself from the top to the bottom over 25 s (real time,
// linear) each time it is shown, until the player drags it; from then on it scrolls by hand only. It
// grows in and shrinks out like the language list.
//   {"type": "CreatorsWindow", "scrollRect": "Panel/Scroll", "animationTarget": "Panel",
//    "animationSettings": {"duration": 0.2, "scale": [0.2, 0.2, 1]}, "closeButton": "Panel/closeButton"}
#pragma once

#include <memory>
#include <string>

#include "Engine/Tween/Tween.h"
#include "Engine/Ui/Fresh.h"
#include "Engine/Ui/Stream.h"
#include "ScenicLogic/Meta/UI/Windows/PopUpWindow.h"
#include "ScenicLogic/Meta/WindowShowHideAnimation.h"

namespace TW::RH::ScenicLogic::Meta::Settings {

class CreatorsScrollRect;

class CreatorsWindow final : public UI::Windows::PopUpWindow {
 public:
  static constexpr const char* kTypeName = "CreatorsWindow";
  static constexpr float kScrollSeconds = 25.0f;

  CreatorsWindow() = default;
  CreatorsWindow(const CreatorsWindow&) = default;
  ~CreatorsWindow() override;
  [[nodiscard]] std::unique_ptr<Engine::Ui::Widget> Clone() const override {
    return std::make_unique<CreatorsWindow>(*this);
  }
  // Keys: ScenicLogic/Meta/Settings/SettingsFields.cpp
  static const Json::Fields<CreatorsWindow>& JsonFields();
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;

  // True while the list scrolls by itself.
  [[nodiscard]] bool IsAutoScrolling() const { return scrollMove_.IsActive(); }

 protected:
  void OnCreated() override;
  Engine::Tasks::Task<> ProcessShowAsync() override;
  Engine::Tasks::Task<> ProcessHideAsync() override;
  void FinalizeHiding() override;

 private:
  [[nodiscard]] CreatorsScrollRect* ScrollRect() const;
  void StartScroll();
  void StopScroll();
  void OnScrollDragged();

  std::string scrollRect_;
  std::string closeButton_;
  std::string animationTarget_;
  ImmersionShowHideAnimation::Settings animationSettings_;
  Engine::Ui::Fresh<std::shared_ptr<Engine::Tween::TweenManager>> tweens_;
  Engine::Ui::Fresh<std::unique_ptr<WindowShowHideAnimation>> showHideAnimation_;
  Engine::Ui::Fresh<Engine::Tween::Tween> scrollMove_;
  Engine::Ui::Fresh<Engine::Ui::Subscription> drag_;
  Engine::Ui::Fresh<Engine::Ui::Subscription> closeClick_;
};

}  // namespace TW::RH::ScenicLogic::Meta::Settings
