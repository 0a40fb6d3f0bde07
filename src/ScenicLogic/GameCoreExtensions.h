// One accessor per manager on the application root: each asks the rules container anew at every call
// (nothing is cached on the root) and gives none, after one error line, when the manager cannot be
// given. They may be used once the rules layer exists; earlier they give none.
//
// The list follows the managers' declared order; a manager that joins the game adds its line at its place.
#pragma once

#include <memory>

#include "CoreLogic/AppOpen/AppOpenManager.h"
#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/Defaults/DefsManager.h"
#include "CoreLogic/Haptic/HapticManager.h"
#include "CoreLogic/Inventory/InventoryManager.h"
#include "CoreLogic/Items/ItemsManager.h"
#include "CoreLogic/NoAds/NoAdsManager.h"
#include "CoreLogic/QuickSave/QuickSaveManager.h"
#include "CoreLogic/RateUs/RateUsManager.h"
#include "CoreLogic/Rewards/RewardsManager.h"
#include "CoreLogic/Shop/IAPManager.h"
#include "CoreLogic/Shop/ShopManager.h"
#include "CoreLogic/Shop/ShopViewManager.h"
#include "CoreLogic/ShopSpawn/ShopSpawnsManager.h"
#include "CoreLogic/Subscription/SubscriptionStateManager.h"
#include "CoreLogic/TimeManagement/PauseManager.h"
#include "ScenicLogic/GameCore.h"
#include "ScenicLogic/Tutorial/TutorialManager.h"

namespace TW::RH::ScenicLogic::GameCoreExtensions {

inline std::shared_ptr<CoreLogic::Subscription::SubscriptionStateManager> SubscriptionStateManager(
    const GameCore& core) {
  return core.GetManager<CoreLogic::Subscription::SubscriptionStateManager>();
}
inline std::shared_ptr<CoreLogic::ShopSpawn::ShopSpawnsManager> ShopSpawnsManager(const GameCore& core) {
  return core.GetManager<CoreLogic::ShopSpawn::ShopSpawnsManager>();
}
inline std::shared_ptr<CoreLogic::Shop::ShopViewManager> ShopViewManager(const GameCore& core) {
  return core.GetManager<CoreLogic::Shop::ShopViewManager>();
}
inline std::shared_ptr<CoreLogic::NoAds::NoAdsManager> NoAdsManager(const GameCore& core) {
  return core.GetManager<CoreLogic::NoAds::NoAdsManager>();
}
inline std::shared_ptr<CoreLogic::AppOpen::AppOpenManager> AppOpenManager(const GameCore& core) {
  return core.GetManager<CoreLogic::AppOpen::AppOpenManager>();
}
inline std::shared_ptr<CoreLogic::Shop::ShopManager> ShopManager(const GameCore& core) {
  return core.GetManager<CoreLogic::Shop::ShopManager>();
}
inline std::shared_ptr<CoreLogic::BattleLogic::BattleManager> BattleManager(const GameCore& core) {
  return core.GetManager<CoreLogic::BattleLogic::BattleManager>();
}
inline std::shared_ptr<CoreLogic::TimeManagement::PauseManager> PauseManager(const GameCore& core) {
  return core.GetManager<CoreLogic::TimeManagement::PauseManager>();
}
inline std::shared_ptr<CoreLogic::Inventory::InventoryManager> InventoryManager(const GameCore& core) {
  return core.GetManager<CoreLogic::Inventory::InventoryManager>();
}
inline std::shared_ptr<CoreLogic::Currency::CurrencyManager> CurrencyManager(const GameCore& core) {
  return core.GetManager<CoreLogic::Currency::CurrencyManager>();
}
inline std::shared_ptr<CoreLogic::Items::ItemsManager> ItemsManager(const GameCore& core) {
  return core.GetManager<CoreLogic::Items::ItemsManager>();
}
inline std::shared_ptr<CoreLogic::Rewards::RewardsManager> RewardsManager(const GameCore& core) {
  return core.GetManager<CoreLogic::Rewards::RewardsManager>();
}
inline std::shared_ptr<CoreLogic::Defaults::DefsManager> DefsManager(const GameCore& core) {
  return core.GetManager<CoreLogic::Defaults::DefsManager>();
}
inline std::shared_ptr<CoreLogic::RateUs::RateUsManager> RateUsManager(const GameCore& core) {
  return core.GetManager<CoreLogic::RateUs::RateUsManager>();
}
inline std::shared_ptr<CoreLogic::QuickSave::QuickSaveManager> QuickSaveManager(const GameCore& core) {
  return core.GetManager<CoreLogic::QuickSave::QuickSaveManager>();
}
inline std::shared_ptr<CoreLogic::Haptic::HapticManager> HapticManager(const GameCore& core) {
  return core.GetManager<CoreLogic::Haptic::HapticManager>();
}
inline std::shared_ptr<Tutorial::TutorialManager> TutorialManager(const GameCore& core) {
  return core.GetManager<Tutorial::TutorialManager>();
}

inline std::shared_ptr<CoreLogic::Shop::IAPManager> IAPManager(const GameCore& core) {
  return core.GetManager<CoreLogic::Shop::IAPManager>();
}

}  // namespace TW::RH::ScenicLogic::GameCoreExtensions
