// One accessor per manager on the application root: each asks the rules container anew at every call
// (nothing is cached on the root) and gives none, after one error line, when the manager cannot be
// given. They may be used once the rules layer exists; earlier they give none.
//
// The list follows the managers' declared order; a manager that joins the game adds its line at its place.
#pragma once

#include <memory>

#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/Defaults/DefsManager.h"
#include "CoreLogic/Haptic/HapticManager.h"
#include "CoreLogic/Inventory/InventoryManager.h"
#include "CoreLogic/Items/ItemsManager.h"
#include "CoreLogic/QuickSave/QuickSaveManager.h"
#include "CoreLogic/RateUs/RateUsManager.h"
#include "CoreLogic/Rewards/RewardsManager.h"
#include "CoreLogic/TimeManagement/PauseManager.h"
#include "ScenicLogic/GameCore.h"
#include "ScenicLogic/Tutorial/TutorialManager.h"

namespace TW::RH::ScenicLogic::GameCoreExtensions {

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

}  // namespace TW::RH::ScenicLogic::GameCoreExtensions
