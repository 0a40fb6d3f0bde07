// Sums up the badges of several window buttons into one marker on a menu button: its own marker element,
// or, for the shop, ShopButtonNotificationEvent on the bus. A badge counts only once its button's unlock
// level is reached. A level-up alone does not refresh the group; the next badge change does.
// Template: {"type": "NotificationGroup", "useSceneNodeNotification": true, "notificationObject": "Marker",
//  "levelsToUnlockIcons": "Settings/LevelsToUnlockIcons",
//  "notifications": [{"button": "Quests", "badge": "Quests/Badge"}, ...]} (paths below the element).
#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "Engine/Ui/Fresh.h"
#include "Engine/Ui/Stream.h"
#include "Engine/Ui/Widget.h"
#include "ScenicLogic/Injection/IInjectableComponent.h"
#include "ScenicLogic/TamberWorks/NotificationIconColor.h"

namespace TW::RH::CoreLogic::Events {
class EventManager;
}
namespace TamberWorks {
class Notification;
}
namespace TW::RH::CoreLogic::BattleLogic {
class IBattleProgression;
}
namespace TW::RH::CoreLogic::Defaults {
class DefsManager;
}
namespace TW::RH::ScenicLogic::Battle::UI {
struct LevelsToUnlockIcons;
}

namespace TW::RH::ScenicLogic::Battle::UI::Controllers::BattleWindowButtons {
class ButtonOpenerWindow;
}

namespace TW::RH::ScenicLogic::Battle::UI::Controllers::BattleWindowButtons::Notifications {

class NotificationGroup final : public Engine::Ui::Widget, public Injection::IInjectableComponent {
 public:
  static constexpr const char* kTypeName = "NotificationGroup";

  struct Member {
    ButtonOpenerWindow* button = nullptr;
    ::TamberWorks::Notification* badge = nullptr;
  };

  NotificationGroup() = default;
  NotificationGroup(const NotificationGroup&) = default;
  NotificationGroup& operator=(const NotificationGroup&) = delete;
  [[nodiscard]] std::unique_ptr<Engine::Ui::Widget> Clone() const override {
    return std::make_unique<NotificationGroup>(*this);
  }
  // Keys: ScenicLogic/Battle/UI/UIFields.cpp
  static const Json::Fields<NotificationGroup>& JsonFields();
  void Read(const nlohmann::json& fields) override;
  // The first tick is the start: members are listened to and the marker is set.
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void Tick(float seconds) override;

  [[nodiscard]] bool IsActiveNotification(const Member& member) const;
  [[nodiscard]] bool HasActiveNotifications();
  [[nodiscard]] bool HasNotificationOfColor(::TamberWorks::NotificationIconColor color);
  void ToggleNotification();
  void OnNotificationChanged() { ToggleNotification(); }

 private:
  // Finds the services and the members once (the shop button may ask before the group's first tick).
  void Resolve();

  bool useSceneNodeNotification_ = true;
  std::string notificationObject_;
  std::string levelsToUnlockIconsPath_;
  std::vector<std::pair<std::string, std::string>> paths_;

  Engine::Ui::Fresh<bool> resolved_ = false;
  Engine::Ui::Fresh<bool> started_ = false;
  Engine::Ui::Fresh<std::vector<Member>> members_;
  Engine::Ui::Fresh<std::shared_ptr<CoreLogic::BattleLogic::IBattleProgression>> progression_;
  Engine::Ui::Fresh<std::shared_ptr<CoreLogic::Defaults::DefsManager>> defs_;
  Engine::Ui::Fresh<std::shared_ptr<CoreLogic::Events::EventManager>> bus_;
  Engine::Ui::Fresh<std::shared_ptr<const LevelsToUnlockIcons>> levelsToUnlockIcons_;
  Engine::Ui::Fresh<std::vector<Engine::Ui::Subscription>> changes_;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::Controllers::BattleWindowButtons::Notifications
