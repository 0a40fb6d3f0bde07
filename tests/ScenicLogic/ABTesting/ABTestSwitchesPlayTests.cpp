// The A/B switches of the definitions seen in a played start: the camp banner of the first stage and the
// battle camera's wider view.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Common/Files/AtomicFile.h"
#include "Engine/Application.h"
#include "Engine/GameObject.h"
#include "Engine/Rendering/SceneCamera.h"
#include "EngineTesting/TestLoop.h"
#include "HubPlay.h"
#include "ScenicLogic/ABTesting/ABTestSceneNode.h"
#include "ScenicLogic/ABTesting/ABTesting.h"
#include "ScenicLogic/Battle/Player/Moving/CameraMovingController.h"
#include "ScenicLogic/GameHost.h"
#include "TempDir.h"
#include "TestPaths.h"

namespace TW::RH::ScenicLogic {
namespace {

// A group whose definitions are the packed ones with the two switches flipped.
class FlippedSwitchesGroup final : public ABTesting::ABTesting {
 public:
  using ABTesting::ABTesting;
  // Takes the place of the whole group choice: the text comes straight from the packed file, so no
  // server or cached file has a part in it.
  Engine::Tasks::Task<std::optional<std::string>> GetDefinitionTextAssetAsync() override {
    std::string text = *TW::RH::Common::Files::ReadFile(Tests::ContentDir() / "Definitions/Definitions.json");
    for (const auto& [from, to] :
         {std::pair<std::string, std::string>{R"({ "id": "home_zone_banner", "IsEnabled": true })",
                                              R"({ "id": "home_zone_banner", "IsEnabled": false })"},
          {R"({ "id": "battle_camera_wide", "IsEnabled": false })",
           R"({ "id": "battle_camera_wide", "IsEnabled": true })"}}) {
      // The search matches the packed JSON byte for byte, spaces included, so reformatting those
      // two records fails here with the record's text.
      const size_t at = text.find(from);
      EXPECT_NE(at, std::string::npos) << from;
      // std::string::replace throws when the position is npos, so a missing record is reported
      // above and skipped.
      if (at != std::string::npos) text.replace(at, from.size(), to);
    }
    co_return text;
  }
};

// Start has to run before the other helpers, because it creates the host whose world they search.
class ABTestSwitchesPlayTest : public ::testing::Test {
 protected:
  ~ABTestSwitchesPlayTest() override {
    // The host goes first because it was given a raw pointer to the application. The temporary
    // folder is declared above both and outlives them.
    host_.reset();
    application_.reset();
  }
  // Plays until the first stage's banner exists; false when it never does.
  bool Start(bool flipped) {
    application_ = std::make_unique<Engine::Application>(
        Engine::ApplicationDef{.gameName = "RH", .version = "1.0.0", .dataFolder = tempDir_.Path()});
    TW::RH::Tests::SwitchTutorialOff(tempDir_.Path());
    GameHostDef def;
    def.content = Tests::ContentDir();
    def.application = application_.get();
    // The host gets ownership of the loop; loop_ is a borrowed pointer for stepping it and is
    // valid while the host keeps the loop.
    def.makeLoop = [this](Engine::World& world) {
      auto loop = std::make_unique<Engine::TestLoop>(world);
      loop_ = loop.get();
      return loop;
    };
    // Without the flip makeABTesting stays unset, and the host uses its own choice.
    if (flipped) {
      def.makeABTesting = [](ABTesting::ABTestingServices services, ABTesting::ABTestingSettings settings) {
        return std::make_shared<FlippedSwitchesGroup>(std::move(services), std::move(settings));
      };
    }
    host_ = std::make_unique<GameHost>(std::move(def));
    if (!Tests::PlayFromHub(*host_, [this] { loop_->Step(); })) return false;
    // A startup failure ends the wait early; otherwise it gives up after 3000 steps.
    for (int i = 0; i < 3000 && Banner() == nullptr && !host_->Core().StartupFailure(); ++i) loop_->Step();
    // The wait ends when the banner exists, which says nothing yet about its final state, so 60
    // more steps run before the tests look.
    loop_->Step(60);
    return Banner() != nullptr;
  }
  // The flipped test expects a banner that is found yet not active, so the search has to include
  // inactive objects.
  [[nodiscard]] Engine::GameObject* Banner() const {
    auto* node = host_->World().FindObjectOfType<ABTesting::ABTestSceneNode>(true);
    return node != nullptr ? &node->GetGameObject() : nullptr;
  }
  [[nodiscard]] float CameraFieldOfView() const {
    auto* rig = host_->World().FindObjectOfType<Battle::Player::Moving::CameraMovingController>(true);
    auto* camera = rig ? rig->GetGameObject().GetComponent<Engine::Rendering::SceneCamera>() : nullptr;
    // The -1 marks a missing rig or camera and cannot be taken for the 34 that the flipped test
    // expects.
    return camera ? camera->lens.fieldOfView : -1.0f;
  }

  Tests::TempDir tempDir_;
  std::unique_ptr<Engine::Application> application_;
  std::unique_ptr<GameHost> host_;
  Engine::TestLoop* loop_ = nullptr;
};

TEST_F(ABTestSwitchesPlayTest, TheShippedSwitchesShowTheBannerAndKeepTheCamera) {
  ASSERT_TRUE(Start(false));
  EXPECT_TRUE(Banner()->ActiveSelf());
  // The switch that is off takes itself away and leaves the camera's authored view.
  EXPECT_EQ(host_->World().FindObjectOfType<ABTesting::CameraABTest>(true), nullptr);
  EXPECT_NE(CameraFieldOfView(), 34.0f);
}

TEST_F(ABTestSwitchesPlayTest, FlippedSwitchesHideTheBannerAndWidenTheCamera) {
  ASSERT_TRUE(Start(true));
  // Start returned true, so the banner's object still exists: the switch deactivates it and does
  // not destroy it.
  EXPECT_FALSE(Banner()->ActiveSelf());
  EXPECT_FLOAT_EQ(CameraFieldOfView(), 34.0f);
}

}  // namespace
}  // namespace TW::RH::ScenicLogic
