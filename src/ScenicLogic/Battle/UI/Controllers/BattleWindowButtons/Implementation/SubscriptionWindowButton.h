// The HUD's subscription button: opens the subscription window. While a subscription is active it
// collects the subscription's daily reward (when due) and hides; it looks again after each purchase and
// each time the application is paused or comes back.
#pragma once

#include <memory>

#include "Common/Events/Receiver.h"
#include "Common/Signal.h"
#include "Engine/Ui/Fresh.h"
#include "ScenicLogic/Battle/UI/Controllers/BattleWindowButtons/OpenBattleWindowButton.h"

namespace TW::RH::CoreLogic {
struct GameCorePauseEvent;
}
namespace TW::RH::CoreLogic::Subscription {
class SubscriptionStateManager;
}

namespace TW::RH::ScenicLogic::Battle::UI::Controllers::BattleWindowButtons::Implementation {

class SubscriptionWindowButton final : public OpenBattleWindowButton {
 public:
  static constexpr const char* kTypeName = "SubscriptionWindowButton";

  SubscriptionWindowButton() = default;
  // A copy wires itself to the rules anew on its first frame.
  SubscriptionWindowButton(const SubscriptionWindowButton&) = default;
  SubscriptionWindowButton& operator=(const SubscriptionWindowButton&) = delete;
  ~SubscriptionWindowButton() override;

  [[nodiscard]] std::unique_ptr<Engine::Ui::Widget> Clone() const override {
    return std::make_unique<SubscriptionWindowButton>(*this);
  }
  [[nodiscard]] std::shared_ptr<Types::IWindowData> WindowData() const override;
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void Tick(float seconds) override;

  // With an active subscription: the daily reward when due, and the button hides.
  void HandleSubscription();

 private:
  struct PauseListener final : CoreLogic::Events::Receiver {
    SubscriptionWindowButton* owner = nullptr;
    void OnPause(const CoreLogic::GameCorePauseEvent& e);
  };
  void Wire();

  Engine::Ui::Fresh<std::shared_ptr<CoreLogic::Subscription::SubscriptionStateManager>> subscription_;
  Engine::Ui::Fresh<std::unique_ptr<PauseListener>> listener_;
  Engine::Ui::Fresh<Connection> purchased_;
  Engine::Ui::Fresh<bool> wired_ = false;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::Controllers::BattleWindowButtons::Implementation
