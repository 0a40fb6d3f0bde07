// The toast that shows every system message of the game ("Window_shop_system_connection" when an advert
// or the store did not answer, "Window_shop_system_gold" when the wallet runs short): the translated text
// grows and slides in, then fades out, on real time so that a paused game still shows it. The newest
// message wins; there is no queue.
//
// On the template's root beside a CanvasGroup: {"type": "ConnectionErrorWindow", "messageText": path,
// "duration": 1.5, "startScale": 0.5, "startAnchored": [x, y], "endAnchored": [x, y], "fadeDelay": 1,
// "fadeDuration": 1}.
#pragma once

#include <memory>
#include <string>

#include "Common/Math/Vector.h"
#include "Engine/Ui/Fresh.h"
#include "ScenicLogic/Battle/UI/WindowManagement/FlowBattleWindow.h"
#include "ScenicLogic/Meta/MetaEvents.h"

namespace TW::RH::Engine::Tween {
class TweenManager;
}

namespace TW::RH::ScenicLogic::Meta::ShopScreen {

class ConnectionErrorWindow final : public Battle::UI::WindowManagement::FlowBattleWindow {
 public:
  static constexpr const char* kTypeName = "ConnectionErrorWindow";
  ConnectionErrorWindow() = default;
  ConnectionErrorWindow(const ConnectionErrorWindow&) = default;
  ConnectionErrorWindow& operator=(const ConnectionErrorWindow&) = delete;
  ~ConnectionErrorWindow() override;

  [[nodiscard]] std::unique_ptr<Engine::Ui::Widget> Clone() const override {
    return std::make_unique<ConnectionErrorWindow>(*this);
  }
  void Read(const nlohmann::json& fields) override;
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;

  void OnSystemMessageEvent(const Meta_SystemMessageEvent& event);
  void Show();

 protected:
  void Subscribe() override;
  void UnSubscribe() override;

 private:
  std::string messageText_ = "text";
  float duration_ = 1.5f;
  float startScale_ = 0.5f;
  TW::RH::Common::Vector2 startAnchored_{0.0f};
  TW::RH::Common::Vector2 endAnchored_{0.0f};
  float fadeDelay_ = 1.0f;
  float fadeDuration_ = 1.0f;

  Engine::Ui::Fresh<std::shared_ptr<Engine::Tween::TweenManager>> tweens_;
};

}  // namespace TW::RH::ScenicLogic::Meta::ShopScreen
