// The revive window over the game's content and the revive rules of one start, for the window's tests:
// the hero falls and the end of his death asks for the window, as in the battle.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "EventRecorder.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Battle/UI/WindowManagement/BattleWindowManagementController.h"
#include "ScenicLogic/Battle/WindowEvents.h"
#include "ScenicLogic/Meta/MetaEvents.h"
#include "ScenicLogic/ResurrectionStart.h"
#include "ScenicTestWorld.h"
#include "TestPaths.h"
#include "WindowPaths.h"

namespace TW::RH::Tests::Session {

namespace SL = TW::RH::ScenicLogic;

inline constexpr const char* kRevivePanel = Tests::WindowPaths::ReviveWindow::kPanel;

// The rules of one start and the window manager over the game's content; the clock stands still.
struct ReviveWindowBed {
  ReviveWindowBed() {
    scenic.AddLocalization();
    scenic.services.AddInstance(start.revive);
    scenic.services.AddInstance(start.world.battle);
    scenic.services.AddInstance(
        start.world.provider->GetRequiredService<CL::Advertisement::AdvertisementManager>());
    scenic.Install();
    scenic.world.CreateGameObject("BattleWindows")
        .AddComponent<SL::Battle::UI::WindowManagement::BattleWindowManagementController>();
    scenic.loop.Step(2);
    // As the pause control does while the window holds the pause.
    scenic.world.GetTime().SetTimeScale(0.0f);
  }

  [[nodiscard]] const std::shared_ptr<CL::Characteristics::HealthCharacteristic>& Health() const {
    return start.world.battle->Player()->HealthCharacteristic();
  }
  // The hero falls and the end of his death animation asks for the window.
  void Die() {
    if (Health()->IsRising()) Health()->RiseFinish();
    Health()->SetHealth(0.0f);
    ASSERT_FALSE(Health()->IsAlive());
    scenic.bus->PushEvent(
        SL::Battle::BattleShowWindowEvent(std::make_shared<SL::Battle::Types::ReviveWindowData>(), true));
    scenic.loop.Step(3);
  }
  [[nodiscard]] bool Offered() const {
    return scenic.driver.Exists(kRevivePanel) && scenic.driver.IsActive(kRevivePanel);
  }
  [[nodiscard]] std::string Timer() const { return scenic.driver.Text(std::string(kRevivePanel) + "/timer"); }
  [[nodiscard]] std::vector<std::string> Messages() const {
    std::vector<std::string> keys;
    for (const auto& event : events.Of<SL::Meta::Meta_SystemMessageEvent>()) keys.push_back(event.message);
    return keys;
  }
  [[nodiscard]] size_t Ends() const { return events.Of<SL::Battle::BattleCompletedEvent>().size(); }
  // Past the first death, which offers nothing.
  void Veteran() { start.revive->SetIsFirstResurrection(false); }

  Device device;
  std::shared_ptr<Day> day = std::make_shared<Day>();
  std::shared_ptr<SL::Advertisement::LocalAdvertisementProvider> ads =
      std::make_shared<SL::Advertisement::LocalAdvertisementProvider>();
  Start start{device, day, ads};
  Tests::ScenicTestWorld scenic{Tests::ContentDir()};
  Tests::EventRecorder<SL::Battle::BattleCompletedEvent, SL::Meta::Meta_SystemMessageEvent,
                       SL::Meta::Meta_ShopSpecialWindowEvent>
      events{*scenic.bus};
};

}  // namespace TW::RH::Tests::Session
