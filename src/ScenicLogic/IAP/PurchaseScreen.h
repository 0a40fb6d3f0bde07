// What a purchase does to the game while the store has it: the world's time stands still, interface input
// goes off and the modal blocker covers every window until the purchase ends.
#pragma once

#include <memory>

#include "Common/Events/EventManager.h"
#include "Common/Events/IEvent.h"
#include "CoreLogic/Shop/IPurchaseScreen.h"
#include "Engine/Time.h"

namespace TW::RH::ScenicLogic::IAP {

// The purchase blocker goes up (Shown) or down; the modal blocker window follows it.
struct ModalBlockerEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  bool Shown = false;

  bool operator==(const ModalBlockerEvent&) const = default;
};

class PurchaseScreen final : public CoreLogic::Shop::IPurchaseScreen {
 public:
  // `time` must outlive the screen.
  PurchaseScreen(Engine::Time& time, std::shared_ptr<CoreLogic::Events::EventManager> bus)
      : time_(time), bus_(std::move(bus)) {}

  [[nodiscard]] float TimeScale() const override { return time_.TimeScale(); }
  void SetTimeScale(float scale) override { time_.SetTimeScale(scale); }
  void ShowBlocker() override;
  void HideBlocker() override;
  [[nodiscard]] bool IsBlocking() const { return blocking_; }

 private:
  Engine::Time& time_;
  std::shared_ptr<CoreLogic::Events::EventManager> bus_;
  bool blocking_ = false;
};

}  // namespace TW::RH::ScenicLogic::IAP
