// A new save through the test loop: the hero leaves the home base, the arrow leads him to the gates,
// which open by his level; he breaks a crate and buys the blacksmith's spot. After a restart from the save
// files five minutes later the arrow skips the opened gates, the spot shows its merchant, and the crate is
// still broken until the clock passes its cooldown.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Common/Events/EventManager.h"
#include "CoreLogic/BreakableObjects/BreakableObjectManager.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/ShopSpawn/ShopSpawnsManager.h"
#include "EventRecorder.h"
#include "PlayedWorldBed.h"
#include "ScenicLogic/Battle/WorldEvents.h"
#include "ScenicLogic/BreakableObjects/BreakableObjectController.h"
#include "ScenicLogic/BreakableObjects/BreakableObjectSpawner.h"
#include "ScenicLogic/ShopSpawn/ShopSpawnController.h"
#include "ScenicLogic/Tutorial/TutorialManager.h"
#include "ScenicLogic/UI/NavigationArrow.h"

namespace TW::RH::Tests::World {
namespace {

using SL::Battle::LeaveFromBaseEvent;
using SL::Battle::OpenGate;
using SL::Battle::ReturnToBaseEvent;

class ChapterWorldScenario : public PlayedWorldBed {
 protected:
  [[nodiscard]] SL::BreakableObjects::BreakableObjectSpawner* Crate() const {
    std::vector<SL::BreakableObjects::BreakableObjectSpawner*> spawners;
    host_->World().FindObjectsOfType(spawners);
    for (auto* spawner : spawners)
      if (spawner->objectContainerId == "crate") return spawner;
    return nullptr;
  }
  [[nodiscard]] SL::ShopSpawn::ShopSpawnController* Smith() const {
    std::vector<SL::ShopSpawn::ShopSpawnController*> spots;
    host_->World().FindObjectsOfType(spots, true);
    for (auto* spot : spots)
      if (spot->ShopSpawnType() == "blacksmith") return spot;
    return nullptr;
  }
  [[nodiscard]] int64_t Wallet(CL::Currency::CurrencyType type) const {
    return Service<CL::Currency::CurrencyManager>()->GetCurrencyAmount(type);
  }
};

TEST_F(ChapterWorldScenario, FromANewSaveTheArrowLeadsThroughTheGatesWhichStayVisitedAfterARestart) {
  ASSERT_TRUE(Tests::WaitForHub(*host_, [this] { loop_->Step(); }));
  auto recorder = std::make_unique<EventRecorder<ReturnToBaseEvent, LeaveFromBaseEvent, OpenGate>>(
      *Service<CL::Events::EventManager>());
  auto& bus = *recorder;
  ASSERT_TRUE(EnterStage());
  EXPECT_GE(bus.Of<ReturnToBaseEvent>().size(), 1u) << "he starts in the home base";
  const auto* arrow = host_->World().FindObjectOfType<SL::UI::NavigationArrow>();
  ASSERT_NE(arrow, nullptr);
  EXPECT_EQ(arrow->CurrentGateName().value_or(""), "GateRoot_1_1");

  // Out of the base and into the first gate, which he has the level for.
  SL::Gate* first = FindGate("GateRoot_1_1");
  ASSERT_NE(first, nullptr);
  Place(first->GetTransform().Position() + Vector3(3.5f, 0.0f, -1.0f));
  EXPECT_EQ(bus.Of<LeaveFromBaseEvent>().size(), 1u);
  Place(InFrontOf(*first));
  ASSERT_EQ(bus.Of<OpenGate>().size(), 1u);
  EXPECT_EQ(bus.Of<OpenGate>()[0].Name, "GateRoot_1_1");
  const auto tutorial = Service<SL::Tutorial::TutorialManager>();
  EXPECT_TRUE(tutorial->IsNpcVisited("GateRoot_1_1"));

  // The level-3 gate says what it needs until he has it, then opens.
  SL::Gate* second = FindGate("GateRoot_1_2");
  ASSERT_NE(second, nullptr);
  Place(InFrontOf(*second));
  EXPECT_EQ(PopupText(), "Reach level 3 to pass");
  EXPECT_FALSE(arrow->CurrentGateName().has_value() && arrow->Arrow.Get()->ActiveSelf())
      << "no gate within his level is left to point at";
  Battle()->Progression()->SetLevel(3);
  Run(1);
  EXPECT_EQ(PopupText(), "");
  EXPECT_EQ(arrow->CurrentGateName().value_or(""), "GateRoot_1_2");
  Place(InFrontOf(*second) + Vector3(0.0f, 0.0f, -3.0f));
  Place(InFrontOf(*second));
  ASSERT_EQ(bus.Of<OpenGate>().size(), 2u);
  EXPECT_EQ(bus.Of<OpenGate>()[1].Name, "GateRoot_1_2");

  // A crate beyond the first gate breaks as he walks in and pays its crystals.
  using CL::Currency::CurrencyType;
  auto* crate = Crate();
  ASSERT_NE(crate, nullptr);
  const std::string crateId = crate->SpawnerId();
  ASSERT_NE(crate->Controller(), nullptr) << "shown on the new save";
  const int64_t softBefore = Wallet(CurrencyType::Soft);
  Place(crate->GetTransform().Position());
  EXPECT_TRUE(crate->Controller()->IsBroken());
  EXPECT_GT(Wallet(CurrencyType::Soft), softBefore);
  Place(crate->GetTransform().Position() + Vector3(3.0f, 0.0f, 0.0f));

  // The blacksmith's spot, bought once: its price spent, the merchant there.
  Service<CL::Currency::CurrencyManager>()->AddCurrencyAmount(CurrencyType::Soft, 150);
  const int64_t softBeforeSpot = Wallet(CurrencyType::Soft);
  ASSERT_TRUE(Service<CL::ShopSpawn::ShopSpawnsManager>()->TryToBuy("blacksmith"));
  EXPECT_FALSE(Service<CL::ShopSpawn::ShopSpawnsManager>()->TryToBuy("blacksmith"));
  Run(60);
  EXPECT_EQ(Wallet(CurrencyType::Soft), softBeforeSpot - 150);
  ASSERT_NE(Smith(), nullptr);
  ASSERT_NE(Smith()->Merchant(), nullptr);
  const int64_t softAtQuit = Wallet(CurrencyType::Soft);

  // Five minutes later the gates stand closed again and the arrow points at neither; the spot shows its
  // merchant, and the crate is still broken until its ten minutes have passed.
  recorder.reset();
  Stop();
  StartLater(300'000);
  ASSERT_TRUE(EnterStage());
  EXPECT_EQ(Wallet(CurrencyType::Soft), softAtQuit) << "the crate and the spot were credited and paid once";
  ASSERT_NE(Smith(), nullptr);
  EXPECT_NE(Smith()->Merchant(), nullptr);
  EXPECT_FALSE(Smith()->GetGameObject().ActiveSelf());
  auto* brokenCrate = Crate();
  ASSERT_NE(brokenCrate, nullptr);
  ASSERT_EQ(brokenCrate->SpawnerId(), crateId);
  EXPECT_EQ(brokenCrate->Controller(), nullptr);
  EXPECT_FALSE(Service<CL::BreakableObjects::BreakableObjectManager>()->IsActive(crateId));
  loop_->WallClock().AdvanceSeconds(301.0);
  Run(2);
  ASSERT_NE(brokenCrate->Controller(), nullptr) << "back once the clock passed its cooldown";
  EXPECT_FALSE(brokenCrate->Controller()->IsBroken());
  EXPECT_TRUE(Service<CL::BreakableObjects::BreakableObjectManager>()->IsActive(crateId));
  ASSERT_NE(FindGate("GateRoot_1_1"), nullptr) << "closed again after the load";
  const auto* again = host_->World().FindObjectOfType<SL::UI::NavigationArrow>();
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(Service<SL::Tutorial::TutorialManager>()->IsNpcVisited("GateRoot_1_2"));
  EXPECT_FALSE(again->Arrow.Get()->ActiveSelf()) << "both opened gates are skipped";
}

}  // namespace
}  // namespace TW::RH::Tests::World
