// One accessor per manager on the application root: each asks the rules container anew at every call
// (nothing is cached on the root) and gives none, after one error line, when the manager cannot be
// given. They may be used once the rules layer exists; earlier they give none.
//
// The list follows the managers' declared order; a manager that joins the game adds its line at its place.
#pragma once

#include <memory>

#include "CoreLogic/Advertisement/AdvertisementManager.h"
#include "CoreLogic/AppOpen/AppOpenManager.h"
#include "CoreLogic/BattleLogic/Abilities/AbilitiesManager.h"
#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/Chapters/ChaptersManager.h"
#include "CoreLogic/Characteristics/CharacteristicsManager.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/Defaults/DefsManager.h"
#include "CoreLogic/Equipment/EquipmentManager.h"
#include "CoreLogic/Fusion/DeconstructManager.h"
#include "CoreLogic/Fusion/FusionManager.h"
#include "CoreLogic/Haptic/HapticManager.h"
#include "CoreLogic/Heroes/HeroesManager.h"
#include "CoreLogic/Heroes/HeroesSkinsManager.h"
#include "CoreLogic/Inventory/InventoryManager.h"
#include "CoreLogic/Items/ItemsManager.h"
#include "CoreLogic/NoAds/NoAdsManager.h"
#include "CoreLogic/QuickSave/QuickSaveManager.h"
#include "CoreLogic/RateUs/RateUsManager.h"
#include "CoreLogic/Rewards/RewardsManager.h"
#include "CoreLogic/Roulette/RouletteManager.h"
#include "CoreLogic/Shop/IAPManager.h"
#include "CoreLogic/Shop/ShopManager.h"
#include "CoreLogic/Shop/ShopViewManager.h"
#include "CoreLogic/ShopSpawn/ShopSpawnsManager.h"
#include "CoreLogic/Subscription/SubscriptionStateManager.h"
#include "CoreLogic/Talents/TalentManager.h"
#include "CoreLogic/TaroCards/TaroCardsManager.h"
#include "CoreLogic/TimeManagement/PauseManager.h"
#include "ScenicLogic/GameCore.h"
#include "ScenicLogic/Tutorial/TutorialManager.h"

namespace TW::RH::ScenicLogic::GameCoreExtensions {

// The function has the same name as the class it returns, so inside this namespace the bare name
// means the function. That is why the return type and the template argument are written with their
// namespace, here and in the accessors below. The core is taken as const, yet the manager that
// comes back can be changed.
inline std::shared_ptr<CoreLogic::Equipment::EquipmentManager> EquipmentManager(const GameCore& core) {
  return core.GetManager<CoreLogic::Equipment::EquipmentManager>();
}
inline std::shared_ptr<CoreLogic::Fusion::FusionManager> FusionManager(const GameCore& core) {
  return core.GetManager<CoreLogic::Fusion::FusionManager>();
}
// Deconstruction has a manager of its own, although it shares the Fusion namespace with the
// accessor above; asking for one does not give the other.
inline std::shared_ptr<CoreLogic::Fusion::DeconstructManager> DeconstructManager(const GameCore& core) {
  return core.GetManager<CoreLogic::Fusion::DeconstructManager>();
}
inline std::shared_ptr<CoreLogic::TaroCards::TaroCardsManager> TaroCardsManager(const GameCore& core) {
  return core.GetManager<CoreLogic::TaroCards::TaroCardsManager>();
}
// Abilities belong to the battle logic, hence the longer path than for the other managers around
// it.
inline std::shared_ptr<CoreLogic::BattleLogic::Abilities::AbilitiesManager> AbilitiesManager(
    const GameCore& core) {
  return core.GetManager<CoreLogic::BattleLogic::Abilities::AbilitiesManager>();
}
inline std::shared_ptr<CoreLogic::Characteristics::CharacteristicsManager> CharacteristicsManager(
    const GameCore& core) {
  return core.GetManager<CoreLogic::Characteristics::CharacteristicsManager>();
}
// Test the result before using it, as with each accessor here: the pointer may be empty, and
// calling through an empty one is undefined behaviour.
inline std::shared_ptr<CoreLogic::Talents::TalentManager> TalentManager(const GameCore& core) {
  return core.GetManager<CoreLogic::Talents::TalentManager>();
}
inline std::shared_ptr<CoreLogic::Roulette::RouletteManager> RouletteManager(const GameCore& core) {
  return core.GetManager<CoreLogic::Roulette::RouletteManager>();
}
inline std::shared_ptr<CoreLogic::Heroes::HeroesManager> HeroesManager(const GameCore& core) {
  return core.GetManager<CoreLogic::Heroes::HeroesManager>();
}
// Skins are served by a separate manager in the Heroes namespace, so code that needs both a hero
// and its skin makes two lookups.
inline std::shared_ptr<CoreLogic::Heroes::HeroesSkinsManager> HeroesSkinsManager(const GameCore& core) {
  return core.GetManager<CoreLogic::Heroes::HeroesSkinsManager>();
}
inline std::shared_ptr<CoreLogic::Chapters::ChaptersManager> ChaptersManager(const GameCore& core) {
  return core.GetManager<CoreLogic::Chapters::ChaptersManager>();
}
// This gives the rules' advertising manager, the same one InitRateUs puts into the placement. The
// provider made by MakeAdvertisementProvider is a different object and is not reached through
// here.
inline std::shared_ptr<CoreLogic::Advertisement::AdvertisementManager> AdvertisementManager(
    const GameCore& core) {
  return core.GetManager<CoreLogic::Advertisement::AdvertisementManager>();
}
// InitRateUs makes the same lookup and treats an empty result as "no subscription hook", so an
// absent manager is a case callers are expected to handle.
inline std::shared_ptr<CoreLogic::Subscription::SubscriptionStateManager> SubscriptionStateManager(
    const GameCore& core) {
  return core.GetManager<CoreLogic::Subscription::SubscriptionStateManager>();
}
// Lives in ShopSpawn, not in Shop: the similar name does not make it part of the shop manager
// further down.
inline std::shared_ptr<CoreLogic::ShopSpawn::ShopSpawnsManager> ShopSpawnsManager(const GameCore& core) {
  return core.GetManager<CoreLogic::ShopSpawn::ShopSpawnsManager>();
}
// One of three managers from the Shop namespace, next to ShopManager and IAPManager. Each has its
// own type, and the type alone decides which one is returned.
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
// The returned shared pointer takes part in the ownership. Keeping it in a long-lived object keeps
// the battle manager alive even after the container has let go of it, so short use and a fresh
// lookup are preferable.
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
// A manager that is present does not mean that its data is: the push priorities in
// SetupPushNotifications also test CommonData and the list inside it before reading them.
inline std::shared_ptr<CoreLogic::Defaults::DefsManager> DefsManager(const GameCore& core) {
  return core.GetManager<CoreLogic::Defaults::DefsManager>();
}
inline std::shared_ptr<CoreLogic::RateUs::RateUsManager> RateUsManager(const GameCore& core) {
  return core.GetManager<CoreLogic::RateUs::RateUsManager>();
}
// The analytics environment reaches this manager through the same GetManager call, made anew each
// time, because it is set up before the rules container.
inline std::shared_ptr<CoreLogic::QuickSave::QuickSaveManager> QuickSaveManager(const GameCore& core) {
  return core.GetManager<CoreLogic::QuickSave::QuickSaveManager>();
}
inline std::shared_ptr<CoreLogic::Haptic::HapticManager> HapticManager(const GameCore& core) {
  return core.GetManager<CoreLogic::Haptic::HapticManager>();
}
// The tutorial's manager comes from this scenic layer and not from CoreLogic, so its type is found
// through the enclosing ScenicLogic namespace.
inline std::shared_ptr<Tutorial::TutorialManager> TutorialManager(const GameCore& core) {
  return core.GetManager<Tutorial::TutorialManager>();
}

// Purchases with real money have their own manager, apart from ShopManager; the local store,
// receipt validator and purchase screen registered in AddStoreServices are offered in the same
// container it is resolved from.
inline std::shared_ptr<CoreLogic::Shop::IAPManager> IAPManager(const GameCore& core) {
  return core.GetManager<CoreLogic::Shop::IAPManager>();
}

}  // namespace TW::RH::ScenicLogic::GameCoreExtensions
