/*
 * Works out one colour for a shop badge from special packs, safes and crystals, and applies it
 * silently, with None meaning hidden. OnAttached and Use both end in Connect, which ties Recompute
 * to the badge's awakening and to level-ups and also runs it at once. The three group methods walk
 * the pack ids of their own table, skip packs above the player's level, and turn the way a pack
 * can be opened into a colour through ColorFor. UpdateRootNotification then ranks the three
 * answers.
 */
#include "ScenicLogic/TamberWorks/ShopNotificationsCollector.h"

#include <algorithm>
#include <exception>

#include "CoreLogic/BattleLogic/IBattleProgression.h"
#include "CoreLogic/Debug.h"
#include "CoreLogic/Shop/ShopManager.h"
#include "CoreLogic/Shop/State/PackTimerData.h"
#include "Engine/Ui/Element.h"
#include "ScenicLogic/Common/UI/WidgetPaths.h"
#include "ScenicLogic/Injection/ScenicInjector.h"
#include "ScenicLogic/TamberWorks/Notification.h"

namespace TamberWorks {

namespace CL = TW::RH::CoreLogic;
using CL::Shop::Data::ChestFreeOpenType;
using CL::Shop::Data::CrystalOpenType;

// The first entry for the buy type wins. Without one the answer is None, so such a pack does not
// light the badge.
NotificationIconColor ShopPacksTable::ColorFor(PackBuyType buyType) const {
  const auto entry = std::find_if(
      NotificationsSettings.begin(), NotificationsSettings.end(),
      [buyType](const ShopPackNotificationsSettings& settings) { return settings.BuyType == buyType; });
  return entry == NotificationsSettings.end() ? NotificationIconColor::None : entry->Color;
}

void ShopNotificationsCollector::InjectServices(TW::RH::CoreLogic::Container::IServiceProvider& provider) {
  shop_ = provider.GetService<CL::Shop::ShopManager>();
  progression_ = provider.GetService<CL::BattleLogic::IBattleProgression>();
}

void ShopNotificationsCollector::OnAttached() {
  TW::RH::ScenicLogic::Injection::ScenicInjector::Inject(*this);
  Connect();
}

void ShopNotificationsCollector::Use(std::shared_ptr<CL::Shop::ShopManager> shop,
                                     std::shared_ptr<CL::BattleLogic::IBattleProgression> progression) {
  shop_ = std::move(shop);
  progression_ = std::move(progression);
  Connect();
}

void ShopNotificationsCollector::Connect() {
  // The old connections go first, so calling Use after OnAttached does not leave two
  // recomputations per event.
  awaken_.Dispose();
  levelUp_.Disconnect();
  // The badge applies its authored start state and colour when it is attached, and silent setters
  // do not cancel that. A result set earlier would be overwritten, so it is worked out again once
  // the badge has awakened.
  if (Notification* badge = Badge()) awaken_ = badge->OnAwaken().Subscribe([this] { Recompute(); });
  if (progression_) levelUp_ = progression_->LevelUp().Connect([this](int32_t) { Recompute(); });
  Recompute();
}

void ShopNotificationsCollector::Recompute() {
  if (!shop_) return;
  try {
    UpdateRootNotification();
  } catch (const std::exception& error) {
    // The badge is touched only after all colours are known, so a failed pack lookup leaves it as
    // it was.
    CL::Debug::LogError("The shop badge " + Owner().Path() + " was not recomputed: " + error.what());
  }
}

Notification* ShopNotificationsCollector::Badge() const {
  return TW::RH::ScenicLogic::Common::UI::WidgetAt<Notification>(Owner(), notificationPath_);
}

const ShopPacksTable* ShopNotificationsCollector::TableOf(ShopPackType type) const {
  const auto table = std::find_if(packs_.begin(), packs_.end(),
                                  [type](const ShopPacksTable& entry) { return entry.PackType == type; });
  return table == packs_.end() ? nullptr : &*table;
}

int32_t ShopNotificationsCollector::Level() const {
  // Without a progression the level is 0, and packs with a higher unlock level are skipped.
  return progression_ ? progression_->ProgressionLevel() : 0;
}

void ShopNotificationsCollector::UpdateRootNotification() {
  Notification* badge = Badge();
  if (badge == nullptr || !shop_) return;
  NotificationIconColor result = GetSpecialPacksNotificationIconColor();
  // Red from any group wins, and the groups after it are not asked. Otherwise crystals come before
  // safes and safes before special packs: special Green, safes None and crystals None give Green,
  // while special Green, safes Green and crystals Red give Red.
  if (result != NotificationIconColor::Red) {
    const NotificationIconColor special = result;
    const NotificationIconColor safes = GetSafesNotificationIconColor();
    if (safes == NotificationIconColor::Red) {
      result = safes;
    } else {
      const NotificationIconColor crystals = GetCrystalsNotificationColor();
      result = crystals != NotificationIconColor::None ? crystals
               : safes != NotificationIconColor::None  ? safes
                                                       : special;
    }
  }
  // The colour goes first because its entry brings the press limit that SetActiveSilently checks.
  // None is passed on like any other colour, so the badge needs an entry for it too.
  badge->SetViewColorSilently(result);
  badge->SetActiveSilently(result != NotificationIconColor::None);
}

NotificationIconColor ShopNotificationsCollector::GetSpecialPacksNotificationIconColor() const {
  NotificationIconColor color = NotificationIconColor::None;
  const ShopPacksTable* table = TableOf(ShopPackType::SpecialPacks);
  if (table == nullptr) return color;
  for (const std::string& id : table->PackIds) {
    // Red ends the search; until then a later eligible pack replaces the colour found so far. With
    // Free as Red and Ads as Green, an ad pack followed by a free one gives Green, then Red.
    if (color == NotificationIconColor::Red) break;
    const auto& pack = shop_->SpecialPacks().GetData(id);
    // A special pack counts only while it has not been opened.
    if (Level() < pack.Data.UnlockLevel || shop_->GetSpecialPackOpenCount(pack) != 0) continue;
    if (pack.Data.OpenType == ChestFreeOpenType::Free)
      color = table->ColorFor(PackBuyType::Free);
    else if (pack.Data.OpenType == ChestFreeOpenType::Ads)
      color = table->ColorFor(PackBuyType::Ads);
  }
  return color;
}

NotificationIconColor ShopNotificationsCollector::GetSafesNotificationIconColor() const {
  NotificationIconColor color = NotificationIconColor::None;
  const ShopPacksTable* table = TableOf(ShopPackType::Safes);
  if (table == nullptr) return color;
  for (const std::string& id : table->PackIds) {
    if (color == NotificationIconColor::Red) break;
    const auto& pack = shop_->ChestPacks().GetData(id);
    if (Level() < pack.UnlockLevel) continue;
    // Owning a key of the pack's kind counts as being able to open it for free. The checks run in
    // sequence, and the last one that holds sets the colour.
    if (pack.Key != CL::Shop::ChestKeyType::None && shop_->GetChestKeyAmount(pack.Key) > 0)
      color = table->ColorFor(PackBuyType::Free);
    if (shop_->CanBuyChestPackForFree(pack)) color = table->ColorFor(PackBuyType::Free);
    if (shop_->CanBuyChestPackForAds(pack)) color = table->ColorFor(PackBuyType::Ads);
  }
  return color;
}

NotificationIconColor ShopNotificationsCollector::GetCrystalsNotificationColor() const {
  NotificationIconColor color = NotificationIconColor::None;
  const ShopPacksTable* table = TableOf(ShopPackType::Crystals);
  if (table == nullptr) return color;
  for (const std::string& id : table->PackIds) {
    if (color == NotificationIconColor::Red) break;
    // The row is the pack's current progression step, and the level, timer and open type below are
    // all read from it. An id that is not in the pack list makes at() throw, which Recompute logs.
    const auto& row = shop_->CrystalPacks().GetCurrentProgressionData(shop_->CrystalPacks().Packs().at(id));
    // A row with no openings available now is passed over, even when the level is high enough.
    if (Level() < row.PlayerLevel || shop_->GetCrystalPackTimer(row).AvailableCount <= 0) continue;
    if (row.OpenType == CrystalOpenType::Free)
      color = table->ColorFor(PackBuyType::Free);
    else if (row.OpenType == CrystalOpenType::Ads)
      color = table->ColorFor(PackBuyType::Ads);
  }
  return color;
}

}  // namespace TamberWorks
