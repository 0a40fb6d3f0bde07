// The notice that the device's storage is low: a popup with a close button. It scales and fades in and
// out on real time; once it has been hidden it destroys itself, so one notice shows at most once.
//   {"type": "LowStorageSpaceNotificationWindow", "closeButton": "Panel/closeButton", "body": "Panel",
//    "animationSettings": {"duration": 0.2, "startScale": 0.85}}
// on the notice's root, beside its Canvas and CanvasGroup.
#pragma once

#include <memory>
#include <string>

#include "Engine/Ui/Fresh.h"
#include "Engine/Ui/Stream.h"
#include "ScenicLogic/Common/Animation/WindowFadeAnimation.h"
#include "ScenicLogic/Meta/UI/Windows/PopUpWindow.h"

namespace TW::RH::Engine::Tween {
class TweenManager;
}

namespace TW::RH::ScenicLogic::UI::Windows {

class LowStorageSpaceNotificationWindow final : public Meta::UI::Windows::PopUpWindow {
 public:
  static constexpr const char* kTypeName = "LowStorageSpaceNotificationWindow";

  LowStorageSpaceNotificationWindow() = default;
  LowStorageSpaceNotificationWindow(const LowStorageSpaceNotificationWindow&) = default;
  ~LowStorageSpaceNotificationWindow() override;
  [[nodiscard]] std::unique_ptr<Engine::Ui::Widget> Clone() const override {
    return std::make_unique<LowStorageSpaceNotificationWindow>(*this);
  }

  // Asks the notice to hide, whether it is shown or not.
  void OnCloseButtonClicked() { HideRequest(); }

  // Keys: ScenicLogic/UI/Windows/WindowsFields.cpp
  static const Json::Fields<LowStorageSpaceNotificationWindow>& JsonFields();
  void Read(const nlohmann::json& fields) override;

 protected:
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  // The animation's parts, then the notice is deactivated and its close button wired.
  void OnCreated() override;
  // Activates the notice and waits for its entrance.
  Engine::Tasks::Task<> ProcessShowAsync() override;
  // Waits for the exit, deactivates the notice and destroys it.
  Engine::Tasks::Task<> ProcessHideAsync() override;
  void OnClickBackButton() override { HideRequest(); }

 private:
  std::string closeButton_ = "Panel/closeButton";
  std::string body_ = "Panel";
  ScenicLogic::Common::Animation::WindowFadeAnimation animationSettings_;
  Engine::Ui::Fresh<std::shared_ptr<Engine::Tween::TweenManager>> tweens_;
  Engine::Ui::Fresh<Engine::Ui::Subscription> close_;
};

}  // namespace TW::RH::ScenicLogic::UI::Windows
