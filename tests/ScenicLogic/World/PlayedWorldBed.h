// The packed game, headless, on the loop's clock and a seed, for the chapter world's tests: helpers to
// reach the stage, find its gates and place the hero. The hero's level-up choices are switched off, as
// they would hold the battle under their window.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ClearSpot.h"
#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/Container/GlobalServiceProvider.h"
#include "Engine/Application.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Rendering/SceneCamera.h"
#include "Engine/World.h"
#include "EngineTesting/TestLoop.h"
#include "EngineTesting/Ui/UiTestDriver.h"
#include "HeadlessGame.h"
#include "HubPlay.h"
#include "LoopClock.h"
#include "ScenicLogic/Battle/BattleController.h"
#include "ScenicLogic/Battle/Player/PlayerController.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/LevelUpWindowTrigger.h"
#include "ScenicLogic/GameHost.h"
#include "ScenicLogic/Gate.h"
#include "ScenicLogic/LocationMap/LocationMapController.h"
#include "TempDir.h"
#include "TestPaths.h"
#include "WindowPaths.h"

namespace TW::RH::Tests::World {
namespace CL = TW::RH::CoreLogic;
namespace SL = TW::RH::ScenicLogic;
using TW::RH::Common::Vector3;

// 2026-01-01 09:00 UTC.
inline constexpr int64_t kWorldStartMilliseconds = 1'767'258'000'000;

class PlayedWorldBed : public ::testing::Test {
 protected:
  void SetUp() override { Start(); }
  void TearDown() override { Stop(); }

  // A start of the game over the bed's data folder (the saves of an earlier start stay).
  void Start() {
    application_ = std::make_unique<TW::RH::Engine::Application>(
        TW::RH::Engine::ApplicationDef{.gameName = "RH", .version = "test", .dataFolder = dir_.Path()});
    TW::RH::Tests::SwitchTutorialOff(dir_.Path());
    if (utcOffsetMinutes_) TW::RH::Tests::SetLocalUtcOffset(dir_.Path(), *utcOffsetMinutes_);
    SL::GameHostDef def;
    def.content = content_;
    def.application = application_.get();
    def.clock = &clock_;
    def.seed = 12345;
    def.storage = &TW::RH::Tests::ReplayedStorage;
    def.makeLoop = [this](TW::RH::Engine::World& world) {
      auto loop = std::make_unique<TW::RH::Engine::TestLoop>(world, 1.0 / 60.0, clock_.StartMilliseconds());
      clock_.loop = loop.get();
      loop_ = loop.get();
      return loop;
    };
    host_ = std::make_unique<SL::GameHost>(std::move(def));
    if (started_) started_(*host_);
  }
  // The next start of the game `milliseconds` after the bed's first one, on the device's clock.
  void StartLater(int64_t milliseconds) {
    clock_ = LoopClock(kWorldStartMilliseconds + milliseconds);
    Start();
  }
  // Quits as the player does (the game is saved), and lets the last spawns finish first.
  void Stop() {
    if (host_ && loop_ != nullptr) Run(60);
    if (application_) application_->Quit();
    host_.reset();
    application_.reset();
    loop_ = nullptr;
  }

  bool RunUntil(const std::function<bool()>& done, int frames = 600) {
    for (int frame = 0; frame < frames; ++frame) {
      if (done()) return true;
      loop_->Step();
    }
    return done();
  }
  void Run(int frames) {
    for (int frame = 0; frame < frames; ++frame) loop_->Step();
  }
  // From the hub to the session's stage, past the entrance, without level-up choices.
  ::testing::AssertionResult EnterStage() {
    if (auto played = Tests::PlayFromHub(*host_, [this] { loop_->Step(); }); !played) return played;
    if (auto* levelUps =
            host_->World().FindObjectOfType<SL::Battle::UI::WindowManagement::Windows::LevelUpWindowTrigger>(
                true))
      levelUps->Destroy();
    Run(120);
    return ::testing::AssertionSuccess();
  }

  [[nodiscard]] SL::Battle::BattleController* Root() const {
    return host_->World().FindObjectOfType<SL::Battle::BattleController>();
  }
  [[nodiscard]] TW::RH::Engine::Transform& Hero() const { return Root()->PlayerController()->GetTransform(); }
  [[nodiscard]] TW::RH::Engine::Physics::Collider& HeroCollider() const {
    return *Root()->PlayerController()->GetGameObject().GetComponent<TW::RH::Engine::Physics::Collider>();
  }
  [[nodiscard]] std::shared_ptr<CL::BattleLogic::BattleManager> Battle() const {
    return CL::Container::GlobalServiceProvider::GetProvider()->GetService<CL::BattleLogic::BattleManager>();
  }
  // The active gate whose root has that name; none when there is none.
  [[nodiscard]] SL::Gate* FindGate(const std::string& name) const {
    std::vector<SL::Gate*> gates;
    host_->World().FindObjectsOfType(gates);
    for (SL::Gate* gate : gates)
      if (gate->GateName() == name) return gate;
    return nullptr;
  }
  // Puts the hero down at `position` (the physics sees him there at the next step) and runs two frames.
  void Place(const Vector3& position) {
    Hero().SetPosition(position);
    Run(2);
  }
  // Beside `zone`, in no trigger zone (ClearSpot.h).
  [[nodiscard]] Vector3 ClearSpotBeside(const Vector3& zone) const {
    return TW::RH::Tests::ClearSpotBeside(host_->World(), zone);
  }
  // Just short of the gate's obstacle, on the hero's side, inside its trigger.
  [[nodiscard]] static Vector3 InFrontOf(const SL::Gate& gate) {
    return gate.GetTransform().Position() + Vector3(0.0f, 0.0f, -0.95f);
  }
  // The require-level popup's text while it is shown; empty otherwise.
  [[nodiscard]] std::string PopupText() const {
    TW::RH::Engine::Ui::UiTestDriver ui(host_->Ui());
    const std::string popup = Tests::WindowPaths::BattleHud::kRequireLevelWindow;
    if (!ui.Exists(popup) || !ui.IsActive(popup)) return {};
    return ui.Text(popup + "/text");
  }

  // A tap on the open location map at `world`: the camera is put over it first, as a drag would.
  void TapOnMap(const Vector3& world) {
    auto& map = *SL::LocationMap::LocationMapController::Instance();
    TW::RH::Engine::Transform& camera = *map.CameraTransform();
    camera.SetPosition({world.x, camera.Position().y, world.z});
    auto& ui = host_->Ui();
    const auto pixel = map.MapCamera()->WorldToScreenPoint(world, ui.ScreenPixels());
    ASSERT_TRUE(pixel.has_value());
    const TW::RH::Common::Vector2 point = ui.ScreenToCanvas(*pixel);
    Run(1);
    ui.Events().PointerDown(point);
    Run(1);
    ui.Events().PointerUp(point);
    Run(2);
  }

  TempDir dir_;
  // The device's zone, minutes east of UTC, from the next start on; the system's when unset.
  std::optional<int> utcOffsetMinutes_;
  // The packed content the game starts over.
  std::filesystem::path content_ = Tests::ContentDir();
  // Run on each start's host once it is built (a window's fonts and screen, say).
  std::function<void(SL::GameHost&)> started_;
  LoopClock clock_{kWorldStartMilliseconds};
  std::unique_ptr<TW::RH::Engine::Application> application_;
  std::unique_ptr<SL::GameHost> host_;
  TW::RH::Engine::TestLoop* loop_ = nullptr;
};

}  // namespace TW::RH::Tests::World
