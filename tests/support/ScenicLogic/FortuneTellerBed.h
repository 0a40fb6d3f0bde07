// The fortune teller's window over a real battle session with its three wheels, the daily special
// spins and the local advert stand-in.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "CoreLogic/Advertisement/AdvertisementManager.h"
#include "CoreLogic/BattleLogic/NpcManagement/NpcControlSystem.h"
#include "CoreLogic/FortuneTeller/FortuneTellerManager.h"
#include "CoreLogic/WheelDefinitions.h"
#include "EventRecorder.h"
#include "ScenicLogic/Advertisement/LocalAdvertisementProvider.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Battle/UI/WindowManagement/BattleWindowManagementController.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/FortuneTellerWindow.h"
#include "ScenicLogic/Battle/WindowEvents.h"
#include "ScenicLogic/Meta/MetaEvents.h"
#include "ScenicTestWorld.h"
#include "TestPaths.h"

namespace TW::RH::Tests::Session {

using CL::BattleLogic::LuckyWheel::CurrencyRewardItem;
using CL::BattleLogic::LuckyWheel::LuckyWheelType;
using CL::BattleLogic::NpcManagement::FortuneTellerAppearData;
using ScenicLogic::Battle::UI::WindowManagement::BattleWindowManagementController;
using ScenicLogic::Battle::UI::WindowManagement::Windows::FortuneTellerWindow;

// Used both for the stage the session starts and for the requests made by Request, so the teller
// is asked for on the stage being played.
constexpr int32_t kStage = 1;
// Spin adds the panel's name and "/StartButton" to this path, hence the slash at the end.
constexpr const char* kWindow = "BattleWindows/FortuneTellerWindow/Panel/Panels/";

// One start of the game at a stage of `type`: the session (crystal factor 2) with the wheel rules, the
// fortune teller's daily spins, the advertising gate over the local stand-in, and the window manager.
class FortuneTellerBed {
 public:
  explicit FortuneTellerBed(CL::Chapters::StageType type = CL::Chapters::StageType::Normal) {
    CL::Chapters::StageData stage;
    stage.ID = kStage;
    stage.StageType = type;
    // The stage list and the crystal stat are filled in before the session is built from the
    // device.
    device.chapters->stages = {{stage, nullptr}};
    device.equipment->stats[CL::Stats::Stat::CrystalsBattle] = 2.0f;
    session_ = std::make_unique<SessionWorld>(device, definitions_, [](CL::Container::ServiceCollection& s) {
      s.AddSingleton<CL::Advertisement::AdvertisementManager>(
          &CL::Advertisement::AdvertisementManager::Create);
      s.AddSingleton<CL::FortuneTeller::FortuneTellerManager>();
    });
    // A failed start is reported but construction goes on, because gtest's fatal assertions return
    // from the function and cannot be used in a constructor.
    EXPECT_EQ(session_->StartSession(), nullptr);
    fortuneTeller = session_->provider->GetRequiredService<CL::FortuneTeller::FortuneTellerManager>();
    fortuneTeller->Setup();
    auto advertising = session_->provider->GetRequiredService<CL::Advertisement::AdvertisementManager>();
    advertising->SetProvider(ads);
    scenic.AddLocalization();
    // The scene gets the very objects the session uses, so what the window changes can be read
    // back through Battle, Record and fortuneTeller. They are added before Install.
    scenic.services.AddInstance(session_->battle);
    scenic.services.AddInstance(fortuneTeller);
    scenic.services.AddInstance(advertising);
    scenic.Install();
    manager =
        &scenic.world.CreateGameObject("BattleWindows").AddComponent<BattleWindowManagementController>();
    scenic.loop.Step(2);
  }

  [[nodiscard]] BattleManager& Battle() const { return *session_->battle; }
  void Request(LuckyWheelType type) {
    // Adds the request without showing anything; Open pushes the event that asks for the window.
    Battle().NpcControl()->AddRequest(std::make_shared<FortuneTellerAppearData>(kStage, type));
  }
  void Open() {
    // The event is only pushed here, and the frames stepped after it give the window manager time
    // to act on it.
    scenic.bus->PushEvent(ScenicLogic::Battle::BattleShowWindowEvent(
        std::make_shared<ScenicLogic::Battle::Types::FortuneTellerWindowData>(), true));
    scenic.loop.Step(3);
  }
  // Null both when no window is active and when the active one is of another kind, so check it
  // before use.
  [[nodiscard]] FortuneTellerWindow* Window() const {
    return dynamic_cast<FortuneTellerWindow*>(manager->ActiveWindow());
  }
  // Presses a panel's start button and lets the wheel turn and rest.
  void Spin(const std::string& panel) {
    // If the button cannot be clicked, this leaves Spin alone and skips the wait; the calling test
    // carries on with the wheel unturned.
    ASSERT_TRUE(scenic.driver.Click(kWindow + panel + "/StartButton"));
    scenic.loop.Advance(6.0);
  }
  [[nodiscard]] const CL::BattleLogic::BattleManagerState& Record() const { return *Battle().State(); }

  Device device;
  std::shared_ptr<ScenicLogic::Advertisement::LocalAdvertisementProvider> ads =
      std::make_shared<ScenicLogic::Advertisement::LocalAdvertisementProvider>();
  std::shared_ptr<CL::FortuneTeller::FortuneTellerManager> fortuneTeller;
  ScenicTestWorld scenic{ContentDir()};
  BattleWindowManagementController* manager = nullptr;

 private:
  // Declared before session_, which is built from it, so the text exists first and is destroyed
  // last.
  std::string definitions_ = WheelDefinitions();
  std::unique_ptr<SessionWorld> session_;
};

}  // namespace TW::RH::Tests::Session
