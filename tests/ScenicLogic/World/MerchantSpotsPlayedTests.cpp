// The merchant spots of chapter_1, in the played game: the waiting spots' bodies and price tags by the
// hero's level, the purchase that turns a spot into its merchant, and a bought spot after a restart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/ShopSpawn/ShopSpawnsManager.h"
#include "Engine/GameObject.h"
#include "Engine/SceneLoader.h"
#include "PlayedWorldBed.h"
#include "ScenicLogic/ShopSpawn/ShopSpawnController.h"
#include "ScenicLogic/ShopSpawn/ShopSpawnsController.h"
#include "WindowPaths.h"

namespace TW::RH::Tests::World {
namespace {

using SL::ShopSpawn::ShopSpawnController;

// Enters the stage before each test. The tests find a spot by its type string, change the hero's
// level or buy through the rules service, run some frames and then read the result from the scene
// objects themselves.
class MerchantSpots : public PlayedWorldBed {
 protected:
  void SetUp() override {
    // The base set-up comes first because entering the stage needs the game it brings up. A failed
    // assertion here keeps the test body from running at all.
    PlayedWorldBed::SetUp();
    ASSERT_TRUE(EnterStage());
  }
  // Returns the first spot of the type, or null when there is none. The search is asked with true,
  // and the restart test relies on it to find a bought spot whose object is switched off.
  [[nodiscard]] ShopSpawnController* Spot(const std::string& type) const {
    std::vector<ShopSpawnController*> spots;
    host_->World().FindObjectsOfType(spots, true);
    for (ShopSpawnController* spot : spots)
      if (spot->ShopSpawnType() == type) return spot;
    return nullptr;
  }
  // Pays the spot's price into the wallet and buys it through the rules, as its window's card does.
  void Buy(const std::string& type, int64_t price) {
    // The full price is added first, so the purchase doesn't depend on what the wallet already
    // held. A failed assertion below ends only this helper; the calling test goes on.
    Service<CL::Currency::CurrencyManager>()->AddCurrencyAmount(CL::Currency::CurrencyType::Soft, price);
    ASSERT_TRUE(Service<CL::ShopSpawn::ShopSpawnsManager>()->TryToBuy(type));
  }
  // The zone counts as on only when the trigger exists, is enabled itself and has its whole chain
  // of parents active. Switching off the spot's object or just the trigger both read as off.
  [[nodiscard]] static bool ZoneOn(const ShopSpawnController& spot) {
    const auto* zone = spot.shopSpawnWindowTrigger.Get();
    return zone != nullptr && zone->Enabled() && zone->GetGameObject().ActiveInHierarchy();
  }
};

TEST_F(MerchantSpots, ASpotAboveTheHerosLevelHidesItsBodyAndShowsItWithItsPriceAtTheLevelThatReachesIt) {
  ShopSpawnController* smith = Spot("blacksmith");
  ShopSpawnController* alchemist = Spot("alchemist");
  ASSERT_NE(smith, nullptr);
  ASSERT_NE(alchemist, nullptr);
  EXPECT_TRUE(smith->body.Get()->ActiveSelf()) << "shown from level 1";
  EXPECT_EQ(smith->cost.Get()->text, "150");
  EXPECT_EQ(smith->costIcon.Get()->texture, "Textures/Battle/coin_soft.png");
  EXPECT_FALSE(alchemist->body.Get()->ActiveSelf()) << "shown from level 3";
  // Level 2 is one short of the alchemist's 3, so it checks the near side of the limit before the
  // next step reaches it. One frame is run after each change before the body is read.
  Battle()->Progression()->SetLevel(2);
  Run(1);
  EXPECT_FALSE(alchemist->body.Get()->ActiveSelf());
  Battle()->Progression()->SetLevel(3);
  Run(1);
  EXPECT_TRUE(alchemist->body.Get()->ActiveSelf());
  EXPECT_EQ(alchemist->cost.Get()->text, "300");
}

// The spot's hide and the merchant's show play together; the spot goes off only when its hide ends.
TEST_F(MerchantSpots, BuyingASpotPlaysBothAnimationsAndSwitchesTheSpotOffWhenItsHideEnds) {
  Battle()->Progression()->SetLevel(2);
  ShopSpawnController* smith = Spot("blacksmith");
  ASSERT_NE(smith, nullptr);
  ASSERT_TRUE(ZoneOn(*smith));
  // No frame is run between the purchase and the checks below, so the zone, both animations and
  // the merchant must all have changed within the call itself.
  Buy("blacksmith", 150);
  EXPECT_FALSE(ZoneOn(*smith)) << "the window's zone goes at once";
  EXPECT_TRUE(smith->GetGameObject().ActiveSelf()) << "while its hide plays";
  EXPECT_TRUE(smith->spawnAnimatorController.Get()->IsPlaying());
  TW::RH::Engine::GameObject* merchant = smith->Merchant();
  ASSERT_NE(merchant, nullptr);
  auto* show = merchant->GetComponent<SL::ShopSpawn::ObjectSpawnAnimatorController>();
  ASSERT_NE(show, nullptr);
  EXPECT_TRUE(show->IsPlaying());
  // Only x and z are compared with the spawn point; the height is left out.
  EXPECT_NEAR(merchant->GetTransform().Position().x, smith->spawnPoint.Get()->GetTransform().Position().x,
              1e-4f);
  EXPECT_NEAR(merchant->GetTransform().Position().z, smith->spawnPoint.Get()->GetTransform().Position().z,
              1e-4f);
  // Ten frames fall inside the hide, and the thirty after them, forty in all, reach past its end.
  Run(10);
  EXPECT_TRUE(smith->GetGameObject().ActiveSelf());
  Run(30);
  EXPECT_FALSE(smith->GetGameObject().ActiveSelf()) << "off once its hide has ended";
  EXPECT_FALSE(show->IsPlaying());
  EXPECT_NEAR(merchant->GetTransform().LocalScale().x, 1.0f, 1e-4f) << "the merchant stands at full size";
  EXPECT_TRUE(merchant->ActiveInHierarchy());
}

TEST_F(MerchantSpots, TwoSpotsOfOneTypeBothTurnIntoMerchantsOnOnePurchase) {
  Battle()->Progression()->SetLevel(2);
  // A second copy of the chapter's zones, whose blacksmith's spot joins the first list.
  auto* loader = Service<TW::RH::Engine::SceneLoader>().get();
  TW::RH::Engine::GameObject& copy =
      loader->Instantiate(*loader->LoadTemplate("Chapters/chapter_1/Stage1Zones"));
  copy.GetTransform().SetPosition({0.0f, 0.0f, 6.0f});
  Run(2);
  std::vector<SL::ShopSpawn::ShopSpawnsController*> lists;
  host_->World().FindObjectsOfType(lists);
  ASSERT_EQ(lists.size(), 2u);
  SL::ShopSpawn::ShopSpawnsController* second =
      copy.GetComponentInChildren<SL::ShopSpawn::ShopSpawnsController>();
  // The search promises no order, so the original list is whichever of the two is not the copy's.
  SL::ShopSpawn::ShopSpawnsController* first = lists[0] == second ? lists[1] : lists[0];
  ShopSpawnController* other = nullptr;
  for (const auto& handle : second->shopSpawnControllers)
    if (handle.Get() != nullptr && handle.Get()->ShopSpawnType() == "blacksmith") other = handle.Get();
  ASSERT_NE(other, nullptr);
  // The original list takes over the copy's blacksmith before the copy's own list is destroyed.
  // One list then holds two spots of the same type, and the copied spot itself lives on.
  first->shopSpawnControllers.emplace_back(*other);
  second->Destroy();
  Run(1);

  Buy("blacksmith", 150);
  Run(60);
  ShopSpawnController* smith = nullptr;
  // Both blacksmiths are now in this list, so leaving out the copied one yields the original.
  for (const auto& handle : first->shopSpawnControllers)
    if (handle.Get() != nullptr && handle.Get()->ShopSpawnType() == "blacksmith" && handle.Get() != other)
      smith = handle.Get();
  ASSERT_NE(smith, nullptr);
  for (ShopSpawnController* spot : {smith, other}) {
    EXPECT_FALSE(spot->GetGameObject().ActiveSelf());
    ASSERT_NE(spot->Merchant(), nullptr);
    EXPECT_EQ(spot->Merchant()->Name(), "Merchant_blacksmith");
  }
  // Each spot must have made a merchant of its own, not share one under the same name.
  EXPECT_NE(smith->Merchant(), other->Merchant());
  // The alchemist's zone is on at level 2 although its body shows only from level 3: the zone
  // doesn't follow the body.
  EXPECT_TRUE(ZoneOn(*Spot("alchemist"))) << "the other type waits on";
}

TEST_F(MerchantSpots, ASpotBoughtInAnEarlierRunShowsItsMerchantAtOnceAfterTheLoadWithItsZoneOff) {
  Battle()->Progression()->SetLevel(2);
  Buy("blacksmith", 150);
  // Sixty frames outlast the hide, so the purchase is complete before the game is stopped.
  Run(60);
  Stop();
  Start();
  ASSERT_TRUE(Tests::PlayFromHub(*host_, [this] { loop_->Step(); }));
  // The spot is looked up again because objects from before the restart can't be used any more.
  ShopSpawnController* smith = Spot("blacksmith");
  ASSERT_NE(smith, nullptr);
  EXPECT_FALSE(smith->GetGameObject().ActiveSelf());
  EXPECT_FALSE(ZoneOn(*smith));
  ASSERT_NE(smith->Merchant(), nullptr);
  const auto* show = smith->Merchant()->GetComponent<SL::ShopSpawn::ObjectSpawnAnimatorController>();
  EXPECT_FALSE(show->IsPlaying()) << "no animation after a load";
  EXPECT_NEAR(smith->Merchant()->GetTransform().LocalScale().x, 1.0f, 1e-4f);
  // The hero is put right on the spot and given thirty frames, so that a zone still working would
  // have time to open its window.
  Place(smith->GetTransform().Position());
  Run(30);
  TW::RH::Engine::Ui::UiTestDriver ui(host_->Ui());
  const std::string window = Tests::WindowPaths::ShopSpawnWindow::kWindow;
  // A window that doesn't exist counts as closed, so its activity is asked only once it is known
  // to exist.
  EXPECT_FALSE(ui.Exists(window) && ui.IsActive(window)) << "walking onto a bought spot opens nothing";
  EXPECT_TRUE(Service<CL::ShopSpawn::ShopSpawnsManager>()->GetShopSpawnStateByType("blacksmith").IsBought);
}

}  // namespace
}  // namespace TW::RH::Tests::World
