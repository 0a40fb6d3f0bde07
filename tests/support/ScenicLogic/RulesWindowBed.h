// A window of the mercenaries or the merchants over the real progression rules and the game's own
// definitions, with the local advert stand-in and the window manager, driven like a player.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "CoreLogic/Advertisement/AdvertisementManager.h"
#include "CoreLogic/BattleLogic/Mercenary/MercenaryManager.h"
#include "CoreLogic/BattleLogic/UpgradeStats/UpgradeStatsManager.h"
#include "CoreLogic/ShopSpawn/ShopSpawnsManager.h"
#include "EventRecorder.h"
#include "ProgressionRules.h"
#include "ScenicLogic/Advertisement/LocalAdvertisementProvider.h"
#include "ScenicLogic/Battle/UI/WindowManagement/BattleWindowManagementController.h"
#include "ScenicLogic/Battle/WindowEvents.h"
#include "ScenicLogic/Meta/MetaEvents.h"
#include "ScenicTestWorld.h"
#include "TestPaths.h"

namespace TW::RH::Tests::OfferWindows {

namespace CL = TW::RH::CoreLogic;
using CL::BattleLogic::Mercenary::MercenaryManager;
using CL::Currency::CurrencyType;
using ScenicLogic::Battle::UI::WindowManagement::BattleWindowManagementController;

// Reads the whole file into one string. If the file cannot be opened, the result is empty text and
// nothing is reported here.
inline std::string GameDefinitions() {
  std::ifstream in(ContentDir() / "Definitions" / "Definitions.json");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class RulesWindowBed {
 public:
  explicit RulesWindowBed(std::string definitions = GameDefinitions())
      : definitions_(std::move(definitions)) {
    // Must come before the rules are built from the device, so that they start with the same
    // provider the test holds in `ads`.
    device.ads = ads;
    rules = std::make_unique<ProgressionRules>(definitions_, store, device);
    scenic.AddLocalization();
    // The scene is handed the managers of the rules, not ones of its own, and all of them are
    // registered before Install() and before the window manager is created.
    scenic.services.AddInstance(rules->Get<CL::Currency::CurrencyManager>());
    scenic.services.AddInstance(rules->Get<CL::BattleLogic::BattleManager>());
    scenic.services.AddInstance(rules->Get<MercenaryManager>());
    scenic.services.AddInstance(rules->Get<CL::Advertisement::AdvertisementManager>());
    scenic.services.AddInstance(rules->Get<CL::BattleLogic::UpgradeStats::UpgradeStatsManager>());
    scenic.services.AddInstance(rules->Get<CL::BattleLogic::UpgradeStats::UpgradeShopManager>());
    scenic.services.AddInstance(rules->Get<CL::ShopSpawn::ShopSpawnsManager>());
    scenic.Install();
    manager =
        &scenic.world.CreateGameObject("BattleWindows").AddComponent<BattleWindowManagementController>();
    scenic.loop.Step(2);
  }

  // Runs three frames after the request, so a test can ask Window() right after this returns.
  void Open(std::shared_ptr<ScenicLogic::Battle::Types::IWindowData> data) {
    scenic.bus->PushEvent(ScenicLogic::Battle::BattleShowWindowEvent(std::move(data), true));
    scenic.loop.Step(3);
  }
  template <class W>
  [[nodiscard]] W* Window() const {
    // Null when no window is active or when the active one is not a W, so the result also tells
    // which window is open.
    return dynamic_cast<W*>(manager->ActiveWindow());
  }
  [[nodiscard]] MercenaryManager& Mercenaries() const { return *rules->Get<MercenaryManager>(); }
  [[nodiscard]] CL::Currency::CurrencyManager& Wallet() const { return rules->Wallet(); }
  // Adds to the wallet, it does not spend: Pay(currency, 100) credits 100. It can be const because
  // the change lands in the manager, not in the bed.
  void Pay(CurrencyType currency, int64_t amount) const { Wallet().AddCurrencyAmount(currency, amount); }

  ProgressionDevice device;
  std::shared_ptr<TextStateProvider> store = std::make_shared<TextStateProvider>();
  std::shared_ptr<ScenicLogic::Advertisement::LocalAdvertisementProvider> ads =
      std::make_shared<ScenicLogic::Advertisement::LocalAdvertisementProvider>();
  // Empty until the constructor's body, which first fills in the device. Declared before `scenic`,
  // so the scene is destroyed while the rules still exist.
  std::unique_ptr<ProgressionRules> rules;
  ScenicTestWorld scenic{ContentDir()};
  // Borrowed: the component belongs to the scene's world, so the pointer must not be deleted or
  // used after `scenic` is gone.
  BattleWindowManagementController* manager = nullptr;

 private:
  std::string definitions_;
};

}  // namespace TW::RH::Tests::OfferWindows
