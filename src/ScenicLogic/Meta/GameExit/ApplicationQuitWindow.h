// The quit hint: the back key pressed while a main hub page is the tracked window grows a hint from
// `startScale` and fades it away; it quits nothing. A press while the hint shows does not restart it.
// On an element with a CanvasGroup (and the hint's graphics below it); times are seconds of real time:
//   {"type": "ApplicationQuitWindow", "duration": 1.5, "startScale": 0.5, "fadeDelay": 1, "fadeDuration": 1}
#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "Engine/Tween/Tween.h"
#include "Engine/Ui/Fresh.h"
#include "Engine/Ui/Stream.h"
#include "Engine/Ui/Widget.h"
#include "ScenicLogic/Injection/IInjectableComponent.h"

namespace TW::RH::ScenicLogic::Meta::GameExit {

class ApplicationQuitWindow final : public Engine::Ui::WidgetOf<ApplicationQuitWindow>,
                                    public Injection::IInjectableComponent {
 public:
  static constexpr const char* kTypeName = "ApplicationQuitWindow";
  // The tracked windows over which the back key shows the hint.
  static constexpr std::array<std::string_view, 5> kAvailableWindow = {
      "Shop_Screen", "Inventory_Screen", "Main_Screen", "Settings_Screen", "Main_Talents"};

  ApplicationQuitWindow() = default;
  // A copy keeps the authored timings and takes its own services when attached.
  ApplicationQuitWindow(const ApplicationQuitWindow&) = default;
  ~ApplicationQuitWindow() override { sequence_.Kill(); }

  // Keys: ScenicLogic/Meta/GameExit/GameExitFields.cpp
  static const Json::Fields<ApplicationQuitWindow>& JsonFields();
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void OnAttached() override;

  void Show();
  // Visible at once, without the animation.
  void EnableView();
  void DisableView();
  [[nodiscard]] bool IsVisible() const { return isVisible_; }

  float duration = 1.5f;
  float startScale = 0.5f;
  float fadeDelay = 1.0f;
  float fadeDuration = 1.0f;

 private:
  void OnBack();

  Engine::Ui::Fresh<std::shared_ptr<Engine::Tween::TweenManager>> tweens_;
  Engine::Ui::Fresh<Engine::Tween::Sequence> sequence_;
  Engine::Ui::Fresh<Engine::Ui::Subscription> back_;
  Engine::Ui::Fresh<bool> isVisible_ = false;
};

}  // namespace TW::RH::ScenicLogic::Meta::GameExit
