// The packed battle scene on a mini-boss stage: the boss falls, the rules ask for the demon, he appears on
// his cell, the hero walks into him, his window opens and its ability is paid for with health.
#include <gtest/gtest.h>

#include <algorithm>

#include "CoreLogic/BattleLogic/BattleManagerState.h"
#include "CoreLogic/BattleLogic/Events/BattleLogicEvents.h"
#include "ScenicLogic/Battle/Entities/Npcs/NpcMetaController.h"
#include "ScenicLogic/Battle/PositionConverter.h"
#include "ScenicLogic/Battle/UI/WindowManagement/BattleWindowManagementController.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/FinishBattleWindow.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/OfferingCharacterWindows.h"
#include "ScenicLogic/BattleSceneBed.h"
#include "WindowPaths.h"

namespace TW::RH::Tests::Hero {
namespace {

namespace Npcs = SL::Battle::Entities::Npcs;
using CL::BattleLogic::NpcManagement::NpcType;
using SL::Battle::UI::WindowManagement::BattleWindowManagementController;
using SL::Battle::UI::WindowManagement::Windows::DemonWindow;
using SL::Battle::UI::WindowManagement::Windows::FinishBattleWindow;

class DemonScenario : public ::testing::Test {
 protected:
  void SetUp() override {
    bed.LoadBattle();
    bed.StepUntilLoaded();
    bed.scene.loop.Advance(2.0);  // past the entrance
    npcs = bed.scene.world.FindObjectOfType<Npcs::NpcMetaController>();
    windows = bed.scene.world.FindObjectOfType<BattleWindowManagementController>();
    ASSERT_NE(npcs, nullptr);
    ASSERT_NE(windows, nullptr);
  }
  [[nodiscard]] const std::vector<std::string>& Taken() const {
    return bed.session.battle->State()->AbilityState.AppliedAbilities;
  }
  // Puts the hero on `position` and lets the physics see him there.
  void PlaceHero(const Vector3& position) {
    bed.heroObject->GetTransform().SetPosition(position);
    bed.scene.loop.Step(3);
  }

  BattleSceneBed bed{true, CL::Chapters::StageType::MiniBoss};
  Npcs::NpcMetaController* npcs = nullptr;
  BattleWindowManagementController* windows = nullptr;
};

TEST_F(DemonScenario, AfterTheMiniBossTheDemonAppearsOnHisCellAndHisDealCostsHealth) {
  Npcs::NpcController* demon = npcs->Npc(NpcType::Demon);
  ASSERT_NE(demon, nullptr);
  EXPECT_FALSE(demon->GetGameObject().ActiveSelf()) << "no request yet";

  bed.scene.bus->PushEvent(CL::BattleLogic::Events::MonsterKilledEvent("boss", true, false));
  ASSERT_TRUE(demon->GetGameObject().ActiveSelf()) << "the fallen mini-boss brings the demon at once";
  // The packed level has 21 rows: the demon's offset (6, 3) is the cell (5, 18).
  EXPECT_EQ(demon->SpawnPosition(), (TW::RH::Common::Vector2Int{5, 18}));
  const Vector3 cell = SL::Battle::PositionConverter::Int2PosToVector3({5, 18});
  EXPECT_NEAR(glm::distance(demon->GetTransform().Position(), cell), 0.0f, 1e-4f);
  for (NpcType other : {NpcType::Angel, NpcType::FortuneTeller, NpcType::Engineer})
    EXPECT_FALSE(npcs->Npc(other)->GetGameObject().ActiveSelf());

  bed.journal->lines.clear();
  PlaceHero(cell);
  EXPECT_NE(
      std::find(bed.journal->lines.begin(), bed.journal->lines.end(), "BattleShowWindowEvent DemonWindow"),
      bed.journal->lines.end());
  EXPECT_FALSE(demon->IsInteractable()) << "touched once, he leaves";
  bed.scene.loop.Step(3);
  auto* window = dynamic_cast<DemonWindow*>(windows->ActiveWindow());
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(bed.scene.pause->IsPaused());

  const float maxBefore = bed.session.battle->Player()->MaxHP();
  const size_t before = Taken().size();
  bed.scene.loop.Advance(0.5);  // the body has faded in
  ASSERT_TRUE(bed.scene.driver.Click(Tests::WindowPaths::DemonWindow::kPanelCardsCard0));
  bed.scene.loop.Step(3);
  EXPECT_EQ(std::vector<std::string>(Taken().begin() + static_cast<std::ptrdiff_t>(before), Taken().end()),
            (std::vector<std::string>{"keen_edge", "decrease_maxHP"}))
      << "the chosen ability and its price";
  EXPECT_LT(bed.session.battle->Player()->MaxHP(), maxBefore);
  // The mini-boss's fall ended the stage: its results waited for the deal and follow it.
  EXPECT_NE(dynamic_cast<FinishBattleWindow*>(windows->ActiveWindow()), nullptr);

  // Taken on this stage: a reload of the stage does not bring him back.
  EXPECT_TRUE(npcs->AlreadyShow(NpcType::Demon, 1));
  npcs->HideAllNpc();
  npcs->OnStageLoaded(1);
  EXPECT_FALSE(demon->GetGameObject().ActiveSelf());
}

TEST_F(DemonScenario, DecliningTheDealAppliesNothing) {
  bed.scene.bus->PushEvent(CL::BattleLogic::Events::MonsterKilledEvent("boss", true, false));
  PlaceHero(npcs->Npc(NpcType::Demon)->GetTransform().Position());
  bed.scene.loop.Step(3);
  ASSERT_NE(dynamic_cast<DemonWindow*>(windows->ActiveWindow()), nullptr);
  const size_t before = Taken().size();
  ASSERT_TRUE(bed.scene.driver.Click(Tests::WindowPaths::DemonWindow::kPanelDeclineButton));
  bed.scene.loop.Step(3);
  EXPECT_EQ(Taken().size(), before);
  EXPECT_NE(dynamic_cast<FinishBattleWindow*>(windows->ActiveWindow()), nullptr);
}

}  // namespace
}  // namespace TW::RH::Tests::Hero
