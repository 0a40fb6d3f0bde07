// The fortune teller of chapter_1's first stage met with the stick held: his wheel's window takes the game
// and lets the stick go, the hero stands still while it is up, and once the wheel has turned and the window
// has closed the stick steers him again at the next press.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "Engine/Ui/UiSystem.h"
#include "PlayedWorldBed.h"
#include "ScenicLogic/Battle/Entities/Npcs/NpcCharacters.h"
#include "ScenicLogic/Battle/UI/Joystick.h"
#include "ScenicLogic/Battle/UI/WindowManagement/BattleWindowManagementController.h"
#include "WindowPaths.h"

namespace TW::RH::Tests::World {
namespace {

using TW::RH::Common::Vector2;

class FortuneTellerPlayed : public PlayedWorldBed {
 protected:
  [[nodiscard]] std::string Active() const {
    const auto* windows =
        host_->World().FindObjectOfType<SL::Battle::UI::WindowManagement::BattleWindowManagementController>();
    const auto* window = windows != nullptr ? windows->ActiveWindow() : nullptr;
    return window != nullptr ? window->GetGameObject().Name() : std::string("none");
  }
  // The pointer held on the stick, pushed `by` canvas units from its centre for `frames` frames.
  void Hold(Vector2 centre, Vector2 by, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      host_->Ui().Events().PointerMove(centre + by + Vector2(static_cast<float>(frame % 2), 0.0f));
      Run(1);
    }
  }
};

TEST_F(FortuneTellerPlayed, HisWheelLetsTheHeldStickGoAndOnceItHasTurnedTheStickSteersAgain) {
  ASSERT_TRUE(EnterStage());
  auto* teller = host_->World().FindObjectOfType<SL::Battle::Entities::Npcs::FortuneTellerController>(true);
  ASSERT_NE(teller, nullptr);
  ASSERT_TRUE(teller->IsInteractable()) << "the first stage's teller waits for the hero";
  auto& ui = host_->Ui();
  auto* stick = ui.Find(Tests::WindowPaths::BattleHud::kControlsJoystick);
  ASSERT_NE(stick, nullptr);
  const auto* joystick = stick->Get<SL::Battle::UI::Joystick>();
  const Vector2 centre = stick->WorldCenter();

  // Walking with the stick held, he is put onto the teller.
  ui.Events().PointerDown(centre);
  Hold(centre, {0.0f, -100.0f}, 30);
  ASSERT_TRUE(joystick->IsPressed());
  Hero().SetPosition(teller->GetTransform().Position());
  ASSERT_TRUE(RunUntil([&] { return Active() == "FortuneTellerWindow"; }, 120));
  const Vector3 at = Hero().Position();
  Hold(centre, {0.0f, -100.0f}, 60);
  EXPECT_FALSE(joystick->IsPressed()) << "the window let the stick go";
  EXPECT_LT(glm::length(Hero().Position() - at), 0.01f) << "he stands while the wheel is up";
  ui.Events().PointerUp(centre + Vector2(0.0f, -100.0f));

  TW::RH::Engine::Ui::UiTestDriver driver(ui);
  ASSERT_TRUE(driver.Click(Tests::WindowPaths::FortuneTellerWindow::kPanelPanelsDefaultStartButton));
  ASSERT_TRUE(RunUntil([&] { return Active() == "none"; }, 1200)) << "the wheel never turned to its end";
  Run(30);
  EXPECT_FALSE(joystick->IsPressed()) << "no press left over";
  const Vector3 from = Hero().Position();

  ui.Events().PointerDown(centre);
  Hold(centre, {-100.0f, 0.0f}, 20);
  EXPECT_TRUE(joystick->IsPressed());
  EXPECT_LT(Hero().Position().x, from.x - 0.5f) << "the next press steers him west";
  ui.Events().PointerUp(centre);
}

}  // namespace
}  // namespace TW::RH::Tests::World
