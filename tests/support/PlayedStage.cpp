// The played tests' helpers that reach the battle's root, compiled once rather than in every played test.
#include <gtest/gtest.h>

#include "HeadlessGame.h"
#include "HubPlay.h"
#include "ScenicLogic/Battle/BattleController.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/LevelUpWindowTrigger.h"

namespace TW::RH::Tests {

// False while the world has no battle root, so it can be asked before the battle exists.
bool StageIsLoaded(ScenicLogic::GameHost& host) {
  const auto* root = host.World().FindObjectOfType<ScenicLogic::Battle::BattleController>();
  return root != nullptr && root->IsStageLoaded();
}

// A failed ASSERT_TRUE returns from this method alone, skipping the run below; the calling test
// goes on unless it checks HasFatalFailure.
void HeadlessGame::WaitForStage(bool noLevelUps, bool closeOffer) {
  ASSERT_TRUE(PlayFromHub(
      *host_, [this] { loop_->Step(); }, 900, closeOffer));
  // Destroyed ahead of Run, so the trigger is gone for that stretch; a world without one is
  // accepted.
  if (noLevelUps)
    if (auto* levelUps =
            host_->World()
                .FindObjectOfType<ScenicLogic::Battle::UI::WindowManagement::Windows::LevelUpWindowTrigger>(
                    true))
      levelUps->Destroy();
  Run(120);
}

// Null when the world holds no battle root.
ScenicLogic::Battle::BattleController* HeadlessGame::Root() const {
  return host_->World().FindObjectOfType<ScenicLogic::Battle::BattleController>();
}

}  // namespace TW::RH::Tests
