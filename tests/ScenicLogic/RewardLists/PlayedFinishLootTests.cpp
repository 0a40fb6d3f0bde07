// The finish window's loot in the played game, headless: the hero dies, the revive window's advert fails
// and the toast says so, a second one raises him; then the run's loot as tiles in kind order with the
// run's amounts, a failed bonus advert shown by the toast, a paid one counted up on the tiles and held by
// the wallet and the inventory after a restart; an item tile's info button opens that item.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Common/Events/EventManager.h"
#include "CoreLogic/Advertisement/IAdvertisementProvider.h"
#include "CoreLogic/BattleLogic/BattleInventorySystem.h"
#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/BattleLogic/ResurrectionManager.h"
#include "CoreLogic/Container/GlobalServiceProvider.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/Inventory/InventoryManager.h"
#include "CoreLogic/Items/ItemsManager.h"
#include "Engine/Ui/Graphic.h"
#include "EngineTesting/Ui/UiTestDriver.h"
#include "HeadlessGame.h"
#include "ScenicLogic/Advertisement/LocalAdNetwork.h"
#include "ScenicLogic/GameCore.h"
#include "ScenicLogic/Meta/MetaEvents.h"
#include "ScenicLogic/Windows/LootView.h"
#include "WindowPaths.h"

namespace TW::RH::Tests::RewardLists {
namespace {

namespace CL = TW::RH::CoreLogic;
namespace SL = TW::RH::ScenicLogic;

constexpr const char* kFinish = Tests::WindowPaths::FinishBattleWindow::kWindow;

struct InfoRequests final : CL::Events::Receiver {
  void On(const SL::Meta::ShopEquipmentInfoViewEvent& event) { opened.push_back(event.InventoryData); }
  std::vector<const CL::Items::IInventoryItemData*> opened;
};

// The shown tiles of the finish window: icon and text in slot order.
std::vector<std::pair<std::string, std::string>> Tiles(SL::GameHost& host) {
  std::vector<std::pair<std::string, std::string>> tiles;
  const auto* content = host.Ui().Find(std::string(kFinish) + "/FinishView/loot/list/content");
  if (content == nullptr) return tiles;
  for (const auto& child : content->Children()) {
    const auto* view = child->Get<SL::Windows::LootView>();
    if (view == nullptr || !child->ActiveSelf()) continue;
    const auto* icon = view->IsMaterial() ? view->BigIcon() : view->FramedImage(view->frameIconIcon);
    tiles.emplace_back(icon->Sprite(), view->TextFiled());
  }
  return tiles;
}

TEST(PlayedFinishLoot, TheRunsLootShowsAsTilesCountsUpAfterThePaidAdvertAndIsHeldAfterARestart) {
  HeadlessGame game;
  ASSERT_NO_FATAL_FAILURE(game.WaitForStage());
  auto provider = CL::Container::GlobalServiceProvider::GetProvider();
  auto battle = provider->GetService<CL::BattleLogic::BattleManager>();
  auto wallet = provider->GetService<CL::Currency::CurrencyManager>();
  auto inventory = provider->GetService<CL::Inventory::InventoryManager>();
  const auto items = provider->GetService<CL::Items::ItemsManager>();
  auto* network = game.Host().Core().AdNetwork();
  ASSERT_TRUE(battle && wallet && inventory && items && network);
  const auto ironHeldNow = [&inventory] {
    for (const auto& material : inventory->GetMaterials())
      if (material.State && material.State->ID == "material_iron") return material.State->Quantity;
    return 0;
  };
  // A run whose roll offers the advert: the session's next draw is one that passes.
  const auto offerTheAdvert = [&battle] {
    auto& random = *battle->Random();
    for (TW::RH::Common::SystemRandom peek = random; peek.NextDouble() >= 0.5; peek = random)
      (void)random.NextDouble();
  };

  battle->CollectNpcLoot(40, 0);
  const auto iron =
      std::dynamic_pointer_cast<const CL::Items::MaterialData>(items->GetItemDataById("material_iron"));
  const auto revolvers =
      std::dynamic_pointer_cast<const CL::Equipment::EquipmentData>(items->GetItemDataById("revolvers_1"));
  ASSERT_TRUE(iron && revolvers);
  battle->InventorySystem()->AddMaterials(iron, 7);
  battle->InventorySystem()->AddEquipment(revolvers);
  Engine::Ui::UiTestDriver ui(game.Host().Ui());

  // He dies, in the home base where the stage began. A player who has died before is offered the ways
  // back (the very first death offers none).
  auto revive = provider->GetService<CL::BattleLogic::ResurrectionManager>();
  ASSERT_TRUE(revive);
  revive->SetIsFirstResurrection(false);
  const auto health = battle->Player()->HealthCharacteristic();
  health->SetHealth(0.0f);
  ASSERT_FALSE(health->IsAlive());
  const std::string reviveAdvert = Tests::WindowPaths::ReviveWindow::kPanelAdsButton;
  const std::string toast = "SystemMessages/Toast";
  const auto shown = [&ui](const std::string& path) { return ui.Exists(path) && ui.IsActive(path); };
  ASSERT_TRUE(game.RunUntil([&] { return shown(reviveAdvert) && ui.Interactable(reviveAdvert); }))
      << "no revive offer";
  EXPECT_FALSE(ui.IsActive(toast));
  network->SetOutcome(SL::Advertisement::LocalAdOutcome::HiddenWithoutReward);
  ASSERT_TRUE(ui.Click(reviveAdvert));
  EXPECT_TRUE(game.RunUntil([&] { return ui.IsActive(toast); })) << "no toast over the revive window";
  EXPECT_EQ(ui.Text(toast + "/text"), "No connection. Try again later.");
  EXPECT_FALSE(health->IsAlive()) << "an advert that does not pay raises nobody";
  EXPECT_TRUE(shown(Tests::WindowPaths::ReviveWindow::kPanel)) << "the offer stays";
  // The next advert pays: he is back, and the battle goes on.
  network->SetOutcome(SL::Advertisement::LocalAdOutcome::RewardThenHidden);
  ASSERT_TRUE(game.RunUntil(
      [&] { return shown(reviveAdvert) && ui.Interactable(reviveAdvert) && ui.Click(reviveAdvert); }));
  ASSERT_TRUE(game.RunUntil([&] {
    return health->IsAlive() && !shown(Tests::WindowPaths::ReviveWindow::kPanel);
  })) << "not revived";
  EXPECT_TRUE(game.RunUntil([&] { return !ui.IsActive(toast); }, 300)) << "the toast goes";
  game.Run(60);

  const int64_t runSoft = battle->CurrencySystem()->SoftCurrencyAmount();
  const int32_t runIron = battle->InventorySystem()->Materials().at(iron);
  ASSERT_GT(runSoft, 1);
  ASSERT_TRUE(ui.Click(Tests::WindowPaths::BattleHud::kPauseButton));
  const std::string exit = Tests::WindowPaths::PauseWindow::kPanelExitButton;
  const std::string ok = Tests::WindowPaths::PauseWindow::kPanelExitPanelOkButton;
  // Each press goes through once the window has come in and takes input.
  ASSERT_TRUE(game.RunUntil(
      [&] { return ui.Exists(exit) && ui.IsActive(exit) && ui.Interactable(exit) && ui.Click(exit); }));
  ASSERT_TRUE(
      game.RunUntil([&] { return ui.Exists(ok) && ui.IsActive(ok) && ui.Interactable(ok) && ui.Click(ok); }));
  ASSERT_TRUE(game.RunUntil([&] {
    offerTheAdvert();
    return ui.Exists(kFinish) && ui.IsActive(kFinish);
  })) << "no results";
  game.Run(30);

  // Soft currency first (hero progress from the kills may follow), then the materials, then the items.
  auto tiles = Tiles(game.Host());
  ASSERT_GE(tiles.size(), 3u);
  EXPECT_EQ(tiles.front(), std::make_pair(std::string("Items/Soft"), "x" + std::to_string(runSoft)));
  EXPECT_EQ(tiles[tiles.size() - 2],
            std::make_pair(std::string("Items/Material_iron"), "x" + std::to_string(runIron)));
  EXPECT_EQ(tiles.back(), std::make_pair(std::string("Items/revolvers"), std::string()));

  // The item tile's info button opens the item; the gold tile's opens nothing.
  auto requests = std::make_shared<InfoRequests>();
  game.Host().Bus()->SubscribeTo<&InfoRequests::On>(requests.get());
  const std::string content = std::string(kFinish) + "/FinishView/loot/list/content/";
  ui.Press(content + "Loot0");
  ui.Press(content + "Loot" + std::to_string(tiles.size() - 1));
  EXPECT_EQ(requests->opened, std::vector<const CL::Items::IInventoryItemData*>{revolvers.get()});
  game.Host().Bus()->UnSubscribeFrom<&InfoRequests::On>(requests.get());

  // An advert that does not pay: the toast says so and nothing is granted.
  const int64_t softBefore = wallet->GetCurrencyAmount(CL::Currency::CurrencyType::Soft);
  const int32_t ironBefore = ironHeldNow();
  const std::string advert = std::string(kFinish) + "/FinishView/buttons/ads";
  ASSERT_TRUE(game.RunUntil([&] { return ui.IsActive(advert) && ui.Interactable(advert); }))
      << "no advert offered";
  network->SetOutcome(SL::Advertisement::LocalAdOutcome::HiddenWithoutReward);
  ui.Press(advert);
  EXPECT_TRUE(game.RunUntil([&] { return ui.IsActive("SystemMessages/Toast"); })) << "no toast";
  EXPECT_EQ(ui.Text("SystemMessages/Toast/text"), "No connection. Try again later.");
  EXPECT_EQ(wallet->GetCurrencyAmount(CL::Currency::CurrencyType::Soft), softBefore);

  // A paid one: the tiles count up to what the wallet and the inventory got.
  network->SetOutcome(SL::Advertisement::LocalAdOutcome::RewardThenHidden);
  ASSERT_TRUE(game.RunUntil([&] { return ui.IsActive(advert) && ui.Interactable(advert); }))
      << "no second advert";
  ui.Press(advert);
  EXPECT_TRUE(game.RunUntil([&] {
    const auto now = Tiles(game.Host());
    return !now.empty() && now.front().second == std::to_string(2 * runSoft);
  })) << "the gold never counted up";
  const int32_t roundedIron = runIron % 10 < 5 ? runIron : runIron / 10 * 10 + 10;
  tiles = Tiles(game.Host());
  ASSERT_GE(tiles.size(), 2u);
  EXPECT_EQ(tiles[tiles.size() - 2].second, std::to_string(roundedIron));
  EXPECT_EQ(wallet->GetCurrencyAmount(CL::Currency::CurrencyType::Soft), softBefore + runSoft);
  EXPECT_EQ(ironHeldNow(), ironBefore + roundedIron - runIron);
  EXPECT_TRUE(game.RunUntil([&] { return !ui.IsActive(kFinish); })) << "the results close after the count";

  const int64_t soft = wallet->GetCurrencyAmount(CL::Currency::CurrencyType::Soft);
  const int32_t ironHeld = ironHeldNow();
  game.Restart();
  game.Run(120);
  provider = CL::Container::GlobalServiceProvider::GetProvider();
  wallet = provider->GetService<CL::Currency::CurrencyManager>();
  inventory = provider->GetService<CL::Inventory::InventoryManager>();
  EXPECT_EQ(wallet->GetCurrencyAmount(CL::Currency::CurrencyType::Soft), soft) << "credited once, kept";
  EXPECT_EQ(ironHeldNow(), ironHeld);
}

}  // namespace
}  // namespace TW::RH::Tests::RewardLists
