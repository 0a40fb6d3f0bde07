// Colours a shop badge from what the shop offers without payment: each table lists the packs of one group
// (special packs, safes, crystal packs) and the colour for each way of opening one for nothing (free, or
// for an advert). A red special pack or safe wins; otherwise the crystals' colour, then the safes', then
// the special packs'. Nothing on offer hides the badge. Recomputed when the badge wakes and on level-ups.
//   {"type": "ShopNotificationsCollector", "notification": "",
//    "packs": [{"packType": "Safes", "packIds": ["chest_1"],
//               "notificationsSettings": [{"buyType": "Free", "color": "Red"}, {"buyType": "Ads", "color":
//               "Green"}]}]}
// "notification" is the badge's path from this element ("" this element). Every pack id must be one the
// shop knows: an unknown id fails the recompute, which is logged and leaves the badge as it was.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Common/EnumNames.h"
#include "Common/Json/Fields.h"
#include "Common/Signal.h"
#include "Engine/Ui/Fresh.h"
#include "Engine/Ui/Stream.h"
#include "Engine/Ui/Widget.h"
#include "ScenicLogic/Injection/IInjectableComponent.h"
#include "ScenicLogic/TamberWorks/NotificationIconColor.h"

namespace TW::RH::CoreLogic::BattleLogic {
class IBattleProgression;
}
namespace TW::RH::CoreLogic::Shop {
class ShopManager;
}

namespace TamberWorks {

class Notification;

enum class ShopPackType : int32_t { None = 0, SpecialPacks = 1, Crystals = 2, Safes = 3 };
enum class PackBuyType : int32_t { None = 0, Ads = 1, Free = 2 };

}  // namespace TamberWorks

namespace TW::RH::Common {
template <>
inline constexpr bool kNamedEnum<::TamberWorks::ShopPackType> = true;
template <>
inline constexpr bool kNamedEnum<::TamberWorks::PackBuyType> = true;
}  // namespace TW::RH::Common

namespace TamberWorks {

struct ShopPackNotificationsSettings {
  PackBuyType BuyType = PackBuyType::None;
  NotificationIconColor Color = NotificationIconColor::None;

  // Keys: ScenicLogic/TamberWorks/TamberWorksFields.cpp
  static const TW::RH::Common::Json::Fields<ShopPackNotificationsSettings>& JsonFields();
};

struct ShopPacksTable {
  ShopPackType PackType = ShopPackType::None;
  std::vector<std::string> PackIds;
  std::vector<ShopPackNotificationsSettings> NotificationsSettings;

  // The colour of the first entry for that way of opening; None without one.
  [[nodiscard]] NotificationIconColor ColorFor(PackBuyType buyType) const;

  // Keys: ScenicLogic/TamberWorks/TamberWorksFields.cpp
  static const TW::RH::Common::Json::Fields<ShopPacksTable>& JsonFields();
};

class ShopNotificationsCollector final : public TW::RH::Engine::Ui::Widget,
                                         public TW::RH::ScenicLogic::Injection::IInjectableComponent {
 public:
  static constexpr const char* kTypeName = "ShopNotificationsCollector";

  ShopNotificationsCollector() = default;
  // A copy keeps the authored tables and takes its services when attached.
  ShopNotificationsCollector(const ShopNotificationsCollector&) = default;
  ShopNotificationsCollector& operator=(const ShopNotificationsCollector&) = delete;
  [[nodiscard]] std::unique_ptr<TW::RH::Engine::Ui::Widget> Clone() const override {
    return std::make_unique<ShopNotificationsCollector>(*this);
  }
  // Keys: ScenicLogic/TamberWorks/TamberWorksFields.cpp
  static const TW::RH::Common::Json::Fields<ShopNotificationsCollector>& JsonFields();
  void InjectServices(TW::RH::CoreLogic::Container::IServiceProvider& provider) override;
  void OnAttached() override;
  // Services instead of the application root's (tests); recomputes.
  void Use(std::shared_ptr<TW::RH::CoreLogic::Shop::ShopManager> shop,
           std::shared_ptr<TW::RH::CoreLogic::BattleLogic::IBattleProgression> progression);

  [[nodiscard]] const std::vector<ShopPacksTable>& Packs() const { return packs_; }
  // Gives the badge its colour and shows it silently unless the colour is None. Throws
  // std::out_of_range for a pack id the shop does not know.
  void UpdateRootNotification();
  [[nodiscard]] NotificationIconColor GetSpecialPacksNotificationIconColor() const;
  [[nodiscard]] NotificationIconColor GetSafesNotificationIconColor() const;
  [[nodiscard]] NotificationIconColor GetCrystalsNotificationColor() const;

 private:
  void Connect();
  // The recompute of the badge's wake-up and of level-ups: a failure is logged, not passed on.
  void Recompute();
  [[nodiscard]] Notification* Badge() const;
  [[nodiscard]] const ShopPacksTable* TableOf(ShopPackType type) const;
  [[nodiscard]] int32_t Level() const;

  std::string notificationPath_;
  std::vector<ShopPacksTable> packs_;
  TW::RH::Engine::Ui::Fresh<std::shared_ptr<TW::RH::CoreLogic::Shop::ShopManager>> shop_;
  TW::RH::Engine::Ui::Fresh<std::shared_ptr<TW::RH::CoreLogic::BattleLogic::IBattleProgression>> progression_;
  TW::RH::Engine::Ui::Fresh<TW::RH::Engine::Ui::Subscription> awaken_;
  TW::RH::Engine::Ui::Fresh<TW::RH::Common::Connection> levelUp_;
};

}  // namespace TamberWorks
