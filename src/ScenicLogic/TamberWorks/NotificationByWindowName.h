// A badge that hides as soon as one of its windows is asked for; its owner shows it again.
//   {"type": "NotificationByWindowName", "windowNames": ["LootBoxShopWindow"], ...the Notification fields}
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Common/Events/Receiver.h"
#include "Engine/Ui/Fresh.h"
#include "ScenicLogic/TamberWorks/Notification.h"

namespace TW::RH::ScenicLogic::Battle {
struct BattleShowWindowEvent;
}

namespace TamberWorks {

class NotificationByWindowName : public Notification, public TW::RH::CoreLogic::Events::Receiver {
 public:
  static constexpr const char* kTypeName = "NotificationByWindowName";

  NotificationByWindowName() = default;
  // A copy keeps the window names and subscribes when attached.
  NotificationByWindowName(const NotificationByWindowName&) = default;
  ~NotificationByWindowName() override { UnsubscribeWindows(); }
  [[nodiscard]] std::unique_ptr<TW::RH::Engine::Ui::Widget> Clone() const override {
    return std::make_unique<NotificationByWindowName>(*this);
  }
  // Keys: ScenicLogic/TamberWorks/TamberWorksFields.cpp
  static const TW::RH::Common::Json::Fields<NotificationByWindowName>& JsonFields();

  [[nodiscard]] const std::vector<std::string>& WindowNames() const { return windowNames_; }
  void OnShowWindow(const TW::RH::ScenicLogic::Battle::BattleShowWindowEvent& e);

 protected:
  void Subscribe() override;
  void Unsubscribe() override { UnsubscribeWindows(); }

 private:
  void UnsubscribeWindows();

  std::vector<std::string> windowNames_;
  TW::RH::Engine::Ui::Fresh<std::shared_ptr<TW::RH::CoreLogic::Events::EventManager>> subscribedBus_;
};

}  // namespace TamberWorks
