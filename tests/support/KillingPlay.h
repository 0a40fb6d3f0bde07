// One frame of a played stage that moves on by itself: a level-up choice is taken, and every half second
// the first live monster that is no boss falls, so a test that counts kills does not wait on the hero's aim.
#pragma once

#include <string>
#include <vector>

#include "Engine/World.h"
#include "EngineTesting/TestLoop.h"
#include "EngineTesting/Ui/UiTestDriver.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyController.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/LevelUpWindow.h"
#include "ScenicLogic/GameHost.h"
#include "WindowPaths.h"

namespace TW::RH::Tests {

inline void PlayKillingFrame(ScenicLogic::GameHost& host, Engine::TestLoop& loop, int frame) {
  namespace SL = TW::RH::ScenicLogic;
  Engine::Ui::UiTestDriver ui(host.Ui());
  const std::string levelUp = Tests::WindowPaths::LevelUpWindow::kWindow;
  if (ui.Exists(levelUp) && ui.IsActive(levelUp) && ui.IsActive(levelUp + "/Panel/Cards/Card0")) {
    const auto* window =
        host.World().FindObjectOfType<SL::Battle::UI::WindowManagement::Windows::LevelUpWindow>();
    if (window != nullptr && !window->IsWaitingForSpin()) ui.Click(levelUp + "/Panel/Cards/Card0");
  }
  if (frame % 30 == 0) {
    std::vector<SL::Battle::Entities::Enemies::EnemyController*> enemies;
    host.World().FindObjectsOfType(enemies);
    for (auto* enemy : enemies) {
      if (enemy->IsBoss() || enemy->Model() == nullptr ||
          !enemy->Model()->BaseHealthCharacteristic()->IsAlive())
        continue;
      enemy->Model()->BaseHealthCharacteristic()->SetHealth(0.0f);
      break;
    }
  }
  loop.Step();
}

}  // namespace TW::RH::Tests
