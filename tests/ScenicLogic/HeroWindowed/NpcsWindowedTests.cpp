// The offering characters drawn by the window back-end on the chapter_1 stage: the angel standing on her
// cell of an angel stage, and the demon's deal opened over the battle after a mini-boss.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "CoreLogic/BattleLogic/Events/BattleLogicEvents.h"
#include "Engine/Rendering/SceneCamera.h"
#include "Engine/Rendering/SceneCollector.h"
#include "Engine/Ui/Text.h"
#include "PixelChecks.h"
#include "ScenicLogic/Battle/Entities/Npcs/NpcMetaController.h"
#include "ScenicLogic/Battle/PositionConverter.h"
#include "ScenicLogic/Battle/UI/WindowManagement/BattleWindowManagementController.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/OfferingCharacterWindows.h"
#include "ScenicLogic/BattleSceneBed.h"
#include "ScenicLogic/InterfaceShot.h"
#include "WindowPaths.h"

namespace TW::RH::Tests::Hero {
namespace {

using CL::BattleLogic::NpcManagement::NpcType;
namespace Npcs = SL::Battle::Entities::Npcs;

using TW::RH::Tests::kPortraitHeight;
using TW::RH::Tests::kPortraitWidth;

// The fixture has no SetUp because each test picks its own stage type: a test calls Open first and
// then returns if IsSkipped, since GTEST_SKIP inside a helper leaves only that helper.
class NpcsWindowed : public ::testing::Test {
 protected:
  void Open(CL::Chapters::StageType type) {
    if (!std::getenv("DISPLAY") || !Platform::Sdl::SdlWindow::DisplayAvailable())
      GTEST_SKIP() << "no display";
    // The window comes first because the renderer is built on it, and the renderer comes before
    // the bed because the interface takes its font metrics and screen size from it.
    window_ = std::make_unique<Platform::Sdl::SdlWindow>(
        Platform::Sdl::WindowDef{"RH characters", kPortraitWidth, kPortraitHeight, false, false});
    renderer_ = std::make_unique<Platform::Sdl::GlRenderer>(*window_, ContentDir());
    bed_ = std::make_unique<BattleSceneBed>(true, type);
    // The windows speak English.
    bed_->scene.AddLocalization();
    bed_->scene.Install();
    bed_->scene.ui->SetFontMetrics(&renderer_->Ui());
    bed_->scene.ui->SetScreen(renderer_->ScreenPixels());
    bed_->LoadBattle();
    bed_->StepUntilLoaded();
    bed_->scene.loop.Advance(1.7);
    // Looked up only once the battle has loaded and run on; the pointer is borrowed from the bed's
    // world and is good only while bed_ lives.
    npcs_ = bed_->scene.world.FindObjectOfType<Npcs::NpcMetaController>();
    ASSERT_NE(npcs_, nullptr);
  }
  // Puts the hero at `position` and lets the camera follow him there.
  void PlaceHero(const Vector3& position, double seconds) {
    // The hero is set down directly instead of walking, but the camera moves only as the loop
    // advances, so `seconds` has to be long enough for it to arrive before a shot is taken.
    bed_->heroObject->GetTransform().SetPosition(position);
    bed_->scene.loop.Advance(seconds);
  }
  Platform::Sdl::Pixels Draw(Engine::Rendering::Camera& camera) {
    return DrawWorld(*renderer_, bed_->scene.world, *bed_->scene.ui, camera);
  }

  // Members are destroyed in reverse order, so the bed goes before the renderer whose metrics its
  // interface was given, and the window goes last.
  std::unique_ptr<Platform::Sdl::SdlWindow> window_;
  std::unique_ptr<Platform::Sdl::GlRenderer> renderer_;
  std::unique_ptr<BattleSceneBed> bed_;
  Npcs::NpcMetaController* npcs_ = nullptr;
};

TEST_F(NpcsWindowed, TheAngelStandsOnHerCellOfAnAngelStage) {
  Open(CL::Chapters::StageType::Angel);
  if (IsSkipped()) return;
  Npcs::NpcController* angel = npcs_->Npc(NpcType::Angel);
  ASSERT_TRUE(angel->GetGameObject().ActiveSelf()) << "the stage asks for her";
  const Vector3 cell = SL::Battle::PositionConverter::Int2PosToVector3(angel->SpawnPosition());
  // He stops 3.5 units short of her cell along z: near enough to bring her into view, yet not
  // touching her, which the next check confirms.
  PlaceHero(cell - Vector3(0.0f, 0.0f, 3.5f), 2.0);
  ASSERT_TRUE(angel->IsInteractable()) << "not touched yet";
  // ToCamera yields a camera for this moment, so it is taken after the hero is placed; the same
  // one draws the shot and projects the probe points, which keeps both in agreement.
  Engine::Rendering::Camera camera = Engine::Rendering::SceneCamera::Main(bed_->scene.world)->ToCamera();
  const auto pixels = Draw(camera);
  ASSERT_TRUE(SaveShot(pixels, "npcs", "angel-on-her-cell.png"));
  // Her pale body stands out of the stage's green floor beside her.
  const auto pixelAt = [&](const Vector3& point) {
    const auto at = camera.WorldToScreen(point, Vector2(kPortraitWidth, kPortraitHeight));
    EXPECT_TRUE(at);
    // A point that does not project has already failed the test above; the corner pixel only
    // avoids reading an empty optional.
    return at ? pixels.At(static_cast<int>(at->x), static_cast<int>(at->y)) : pixels.At(0, 0);
  };
  const auto body = pixelAt(cell + Vector3(0.0f, 0.6f, 0.0f));
  const auto floor = pixelAt(cell + Vector3(2.5f, 0.0f, 0.0f));
  // Red and blue are compared because a green floor is weak in both: with a floor red of 87, her
  // body needs at least 118.
  EXPECT_GT(body[0], floor[0] + 30);
  EXPECT_GT(body[2], floor[2] + 30);
}

TEST_F(NpcsWindowed, TheDemonsDealIsDrawnOverTheBattle) {
  Open(CL::Chapters::StageType::MiniBoss);
  if (IsSkipped()) return;
  // The loop is not stepped before the demon is checked, so he has to be active by the time
  // PushEvent returns.
  bed_->scene.bus->PushEvent(CL::BattleLogic::Events::MonsterKilledEvent("boss", true, false));
  Npcs::NpcController* demon = npcs_->Npc(NpcType::Demon);
  ASSERT_TRUE(demon->GetGameObject().ActiveSelf());
  // Unlike with the angel, the hero is put right on the demon, and the deal is expected to be the
  // active window a second later.
  PlaceHero(demon->GetTransform().Position(), 1.0);
  auto* windows = bed_->scene.world
                      .FindObjectOfType<SL::Battle::UI::WindowManagement::BattleWindowManagementController>();
  // The cast gives null both when no window is active and when a different one is, so one check
  // covers both.
  ASSERT_NE(dynamic_cast<SL::Battle::UI::WindowManagement::Windows::DemonWindow*>(windows->ActiveWindow()),
            nullptr);
  Engine::Rendering::Camera camera = Engine::Rendering::SceneCamera::Main(bed_->scene.world)->ToCamera();
  const auto pixels = Draw(camera);
  ASSERT_TRUE(SaveShot(pixels, "npcs", "demon-window.png"));
  const auto* deal = bed_->scene.ui->Find(Tests::WindowPaths::DemonWindow::kPanelDealText);
  ASSERT_NE(deal, nullptr);
  // The price is worked out from the player's current maximum health, so the test fixes the
  // sentence and not a particular number.
  EXPECT_EQ(deal->Get<Engine::Ui::Text>()->Value(),
            "Give " +
                std::to_string(SL::Battle::UI::WindowManagement::Windows::DemonWindow::Price(
                    bed_->session.battle->Player()->MaxHP())) +
                " max health for this power");
  const auto* card = bed_->scene.ui->Find(Tests::WindowPaths::DemonWindow::kPanelCardsCard0);
  ASSERT_NE(card, nullptr);
  const Vector2 centre = bed_->scene.ui->CanvasToScreen(card->WorldCenter());
  // Screen y grows downward, so this samples 60 pixels below the card's centre.
  const auto cardPixel = pixels.At(static_cast<int>(centre.x), static_cast<int>(centre.y) + 60);
  EXPECT_GT(cardPixel[0], cardPixel[2]) << "the deal's dark red card";
}

}  // namespace
}  // namespace TW::RH::Tests::Hero
