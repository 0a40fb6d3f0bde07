// The HUD's shop button: shown once at least one shop section is unlocked at the player's level, it opens
// the shop window with the unlocked sections and carries a badge, fed by a badge group or switched on by
// the level-ups that unlock sections. The shop window gets its own copy of the sections.
//
// Template (beside the button's ButtonOpenerWindow): {"type": "LootBoxWindowOpenerByLevelWithNotification",
//  "hasEventNotification": false, "hasNotification": true, "notification": "Badge",
//  "shopButtonSettings": "Settings/ShopButtonSettings", "notificationGroup": ""}
// ("notification" is a path below the button, "notificationGroup" a path from the root of its tree).
#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "Common/Events/Receiver.h"
#include "Common/Json/Fields.h"
#include "Common/Signal.h"
#include "CoreLogic/Shop/ShopType.h"
#include "Engine/Ui/Stream.h"
#include "Engine/Ui/Widget.h"
#include "ScenicLogic/Injection/IInjectableComponent.h"

namespace TamberWorks {
class Notification;
}
namespace TW::RH::CoreLogic::BattleLogic {
class IBattleProgression;
}
namespace TW::RH::CoreLogic::Defaults {
class DefsManager;
}
namespace TW::RH::CoreLogic::Events {
class EventManager;
}
namespace TW::RH::ScenicLogic::Battle::UI::Controllers::BattleWindowButtons::Notifications {
class NotificationGroup;
struct ShopButtonNotificationEvent;
}  // namespace TW::RH::ScenicLogic::Battle::UI::Controllers::BattleWindowButtons::Notifications

namespace TW::RH::ScenicLogic::UI::HUD::Advertising {

struct ShopTypeWithLevelToUnlock {
  CoreLogic::Shop::ShopType shopType{};
  std::string levelToUnlockKey;

  // Keys: ScenicLogic/UI/UIFields.cpp
  static const Json::Fields<ShopTypeWithLevelToUnlock>& JsonFields();
};

// The shop's sections and the unlock key of each, in order.
struct ShopButtonSettings {
  std::vector<ShopTypeWithLevelToUnlock> shopTypeWithLevelToUnlocks;

  // Keys: ScenicLogic/UI/UIFields.cpp
  static const Json::Fields<ShopButtonSettings>& JsonFields();
};

class LootBoxWindowOpenerByLevelWithNotification final : public Engine::Ui::Widget,
                                                         public CoreLogic::Events::Receiver,
                                                         public Injection::IInjectableComponent {
 public:
  static constexpr const char* kTypeName = "LootBoxWindowOpenerByLevelWithNotification";

  LootBoxWindowOpenerByLevelWithNotification() = default;
  LootBoxWindowOpenerByLevelWithNotification(const LootBoxWindowOpenerByLevelWithNotification& other);
  LootBoxWindowOpenerByLevelWithNotification& operator=(const LootBoxWindowOpenerByLevelWithNotification&) =
      delete;
  ~LootBoxWindowOpenerByLevelWithNotification() override;
  [[nodiscard]] std::unique_ptr<Engine::Ui::Widget> Clone() const override {
    return std::make_unique<LootBoxWindowOpenerByLevelWithNotification>(*this);
  }
  void Read(const nlohmann::json& fields) override;
  // The first tick is the start step.
  void Tick(float seconds) override;
  // The managers and the shop button's settings.
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;

  // Re-reads the unlocked sections and shows the button when there is one; true when the list grew.
  bool TryUpdateShopButtonView();
  void RefreshNotification();
  void OnShopButtonNotificationEvent(
      const Battle::UI::Controllers::BattleWindowButtons::Notifications::ShopButtonNotificationEvent& e);
  void OnLevelUp(int32_t level);
  void SetActiveNotification(bool enable);
  void OnButtonClick();

  [[nodiscard]] const std::vector<CoreLogic::Shop::ShopType>& ActiveShopTypes() const {
    return activeShopTypes_;
  }

 private:
  void Start();
  void Subscribe();
  void Unsubscribe();
  [[nodiscard]] ::TamberWorks::Notification* Badge() const;
  [[nodiscard]] Battle::UI::Controllers::BattleWindowButtons::Notifications::NotificationGroup* Group() const;

  bool hasEventNotification_ = false;
  bool hasNotification_ = true;
  std::string notification_;
  std::string shopButtonSettingsPath_;
  std::string notificationGroup_;

  bool started_ = false;
  ShopButtonSettings shopButtonSettings_;
  std::vector<CoreLogic::Shop::ShopType> activeShopTypes_;
  std::shared_ptr<CoreLogic::BattleLogic::IBattleProgression> progression_;
  std::shared_ptr<CoreLogic::Defaults::DefsManager> defsManager_;
  std::shared_ptr<CoreLogic::Events::EventManager> eventManager_;
  Connection levelUp_;
  Engine::Ui::Subscription click_;
};

}  // namespace TW::RH::ScenicLogic::UI::HUD::Advertising
