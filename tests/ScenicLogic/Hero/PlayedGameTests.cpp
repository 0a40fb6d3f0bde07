// The whole start-up of the packed game, headless: the hero lands on chapter_1's first stage and the
// platform's named stick axes steer him.
#include <gtest/gtest.h>

#include <memory>

#include "Engine/Application.h"
#include "Engine/InputAxes.h"
#include "Engine/TestLoop.h"
#include "Engine/World.h"
#include "ScenicLogic/ApplicationEvents.h"
#include "ScenicLogic/Battle/BattleController.h"
#include "ScenicLogic/Battle/Levels/PlayerSpawner.h"
#include "ScenicLogic/Battle/Player/PlayerController.h"
#include "ScenicLogic/Common/UI/EventSystemController.h"
#include "ScenicLogic/GameHost.h"
#include "TempDir.h"
#include "TestPaths.h"

namespace TW::RH::Tests::Hero {
namespace {

namespace CL = TW::RH::CoreLogic;
namespace SL = TW::RH::ScenicLogic;
using TW::RH::Common::Vector3;

class PlayedGame : public ::testing::Test {
 protected:
  void SetUp() override {
    application_ = std::make_unique<TW::RH::Engine::Application>(
        TW::RH::Engine::ApplicationDef{.gameName = "RH", .version = "test", .dataFolder = dir_.Path()});
    SL::GameHostDef def;
    def.content = Tests::ContentDir();
    def.application = application_.get();
    def.makeLoop = [this](TW::RH::Engine::World& world) {
      auto loop = std::make_unique<TW::RH::Engine::TestLoop>(world);
      loop_ = loop.get();
      return loop;
    };
    host_ = std::make_unique<SL::GameHost>(std::move(def));
  }
  void TearDown() override {
    host_.reset();
    application_.reset();
  }

  // Frames until `done` holds; false after ten seconds of frames.
  bool RunUntil(const std::function<bool()>& done) {
    for (int frame = 0; frame < 600; ++frame) {
      if (done()) return true;
      loop_->Step();
    }
    return done();
  }
  void Run(int frames) {
    for (int frame = 0; frame < frames; ++frame) loop_->Step();
  }
  // Found, never made: the root's own accessor would make one where none is loaded yet.
  [[nodiscard]] SL::Battle::BattleController* Root() const {
    return host_->World().FindObjectOfType<SL::Battle::BattleController>();
  }
  [[nodiscard]] Vector3 HeroPosition() const { return Root()->PlayerController()->GetTransform().Position(); }

  TempDir dir_;
  std::unique_ptr<TW::RH::Engine::Application> application_;
  std::unique_ptr<SL::GameHost> host_;
  TW::RH::Engine::TestLoop* loop_ = nullptr;
};

TEST_F(PlayedGame, TheHeroLandsOnTheFirstStageAndTheStickAxesSteerHimUntilInputIsBlocked) {
  ASSERT_TRUE(RunUntil([this] {
    const auto* root = Root();
    return root != nullptr && root->IsStageLoaded();
  })) << host_->Core().StartupFailure().value_or("the stage never loaded");
  auto* marker = host_->World().FindObjectOfType<SL::Battle::Levels::PlayerStartPoint>();
  ASSERT_NE(marker, nullptr);
  Run(120);  // past the entrance
  const Vector3 landed = HeroPosition();
  EXPECT_NEAR(landed.x, marker->GetTransform().Position().x, 1e-3);
  EXPECT_NEAR(landed.z, marker->GetTransform().Position().z, 1e-3);

  host_->InputAxes().SetRaw(TW::RH::Engine::InputAxes::kStickHorizontal, 1.0f);
  Run(30);
  const Vector3 steered = HeroPosition();
  EXPECT_GT(steered.x, landed.x + 0.5f) << "a held right axis walks him right";
  EXPECT_NEAR(steered.z, landed.z, 0.05f);

  auto* input = host_->World().FindObjectOfType<SL::Common::UI::EventSystemController>(true);
  ASSERT_NE(input, nullptr);
  host_->Bus()->PushEvent(SL::BlockEventSystemEvent{});
  EXPECT_FALSE(input->EnableEventSystem());
  Run(30);
  const Vector3 blocked = HeroPosition();
  Run(30);
  EXPECT_NEAR(HeroPosition().x, blocked.x, 1e-3) << "a blocked interface feeds the stick nothing";
  host_->Bus()->PushEvent(SL::UnblockEventSystemEvent{});
  Run(30);
  EXPECT_GT(HeroPosition().x, blocked.x + 0.3f) << "unblocked, the held axis steers again";
}

}  // namespace
}  // namespace TW::RH::Tests::Hero
