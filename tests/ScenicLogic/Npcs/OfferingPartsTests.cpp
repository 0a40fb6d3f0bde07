// The offering characters' shared parts (appear and vanish moves, the window's opening) and the angel's
// and demon's windows.
#include <gtest/gtest.h>

#include "CoreLogic/BattleLogic/BattleManagerState.h"
#include "CoreLogic/Characteristics/HealthCharacteristic.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/UiTemplate.h"
#include "NpcBed.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Battle/UI/OfferingCharacters/NpcWindowAnimationController.h"
#include "ScenicLogic/Battle/UI/OfferingCharacters/ObjectSpawnAnimatorController.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/OfferingCharacterWindows.h"
#include "ScenicLogic/ScenicComponents.h"
#include "WindowPaths.h"

namespace TW::RH::Tests::Npcs {
namespace {

using SL::Battle::UI::OfferingCharacters::NpcWindowAnimationController;
using SL::Battle::UI::OfferingCharacters::ObjectSpawnAnimatorController;
using SL::Battle::UI::WindowManagement::Windows::AngelWindow;
using SL::Battle::UI::WindowManagement::Windows::DemonWindow;
using TW::RH::Common::Vector3;

// Both places are local to the parent, two units apart, so a linear move of 1 s covers 2 units per
// second and half a second gives y = -1.
constexpr Vector3 kShown{0.0f, 0.0f, 0.0f};
constexpr Vector3 kHidden{0.0f, -2.0f, 0.0f};

// One part that rises from (0, -2, 0) in 1 s after 0.5 s, and sinks back in 1 s, turned 90 degrees
// while shown and 180 while hidden.
class SpawnAnimatorTest : public ::testing::Test {
 protected:
  // The part is parented before the animation is set, because the heights the tests read are
  // local. The closing step lets the new objects go through one frame before a test starts.
  void SetUp() override {
    scene.Install();
    auto& root = scene.world.CreateGameObject("Spot");
    part = &scene.world.CreateGameObject("Part").GetTransform();
    part->SetParent(&root.GetTransform());
    animator = &root.AddComponent<ObjectSpawnAnimatorController>();
    ObjectSpawnAnimatorController::ObjectSpawnAnimation move;
    move.transform = TW::RH::Engine::Handle<TW::RH::Engine::Transform>(*part);
    move.spawnDelay = 0.5f;
    move.spawnTime = 1.0f;
    move.spawnPosition = kShown;
    move.spawnEase = TW::RH::Engine::Tween::Ease::Linear;
    // The two yaws differ so that a test can tell which rotation was applied. Rotation is set at
    // the start of a move and not eased, so it can be checked without advancing time.
    move.spawnRotation = {0.0f, 90.0f, 0.0f};
    move.unspawnTime = 1.0f;
    move.unspawnPosition = kHidden;
    move.unspawnEase = TW::RH::Engine::Tween::Ease::Linear;
    move.unspawnRotation = {0.0f, 180.0f, 0.0f};
    animator->SetAnimations({move});
    scene.loop.Step();
  }
  [[nodiscard]] float Height() const { return part->LocalPosition().y; }
  [[nodiscard]] float Yaw() const { return part->LocalEulerAngles().y; }

  ScenicTestWorld scene{ContentDir()};
  TW::RH::Engine::Transform* part = nullptr;
  ObjectSpawnAnimatorController* animator = nullptr;
};

// The delay takes 0.5 s and the rise 1 s: at 0.5 s the part is still at -2, at 1.0 s it is at -2 +
// 0.5 x 2 = -1, and by 1.6 s it has arrived at 0.
TEST_F(SpawnAnimatorTest, TheAppearWaitsItsDelayThenRisesAndTheVanishCallsBackAtItsEnd) {
  animator->Show();
  EXPECT_FLOAT_EQ(Height(), kHidden.y) << "from its hidden place";
  EXPECT_NEAR(Yaw(), 90.0f, 1e-3f);
  scene.loop.Advance(0.5);
  EXPECT_NEAR(Height(), kHidden.y, 0.05f) << "still waiting";
  scene.loop.Advance(0.5);
  EXPECT_NEAR(Height(), -1.0f, 0.05f) << "half way";
  scene.loop.Advance(0.6);
  EXPECT_FLOAT_EQ(Height(), kShown.y);

  int completed = 0;
  animator->Hide([&] { ++completed; });
  EXPECT_NEAR(Yaw(), 180.0f, 1e-3f);
  // The vanish lasts 1 s with no delay, so the callback must not have run at 0.9 s and must have
  // run once at 1.1 s.
  scene.loop.Advance(0.9);
  EXPECT_EQ(completed, 0);
  scene.loop.Advance(0.2);
  EXPECT_EQ(completed, 1);
  EXPECT_FLOAT_EQ(Height(), kHidden.y);
  animator->Hide();  // no callback: completes silently
  scene.loop.Advance(1.2);
  // The count stays at 1, so the callback of the earlier Hide is not kept and called again by a
  // Hide without one.
  EXPECT_EQ(completed, 1);
}

TEST_F(SpawnAnimatorTest, AShowDuringAVanishKillsItWhereItStandsAndStartsFromTheHiddenPlace) {
  animator->Show();
  // The appear ends after 0.5 + 1 = 1.5 s, so the part is fully shown before the vanish starts.
  scene.loop.Advance(1.6);
  int completed = 0;
  animator->Hide([&] { ++completed; });
  // Half of the 1 s vanish takes the part from 0 to -1, a height that is neither the shown nor the
  // hidden place, so the jump made by Show can be seen.
  scene.loop.Advance(0.5);
  ASSERT_NEAR(Height(), -1.0f, 0.05f);
  animator->Show();
  EXPECT_FLOAT_EQ(Height(), kHidden.y) << "jumps to its hidden place";
  EXPECT_NEAR(Yaw(), 90.0f, 1e-3f) << "and its shown rotation";
  // Two seconds cover both the new appear (1.5 s) and the rest of the killed vanish (0.5 s), whose
  // callback would have run by now.
  scene.loop.Advance(2.0);
  EXPECT_EQ(completed, 0) << "the killed vanish never calls back";
  EXPECT_FLOAT_EQ(Height(), kShown.y);
}

// The appear is cut at 1.0 s, half way up. Left running it would reach 0 at 1.5 s, so an unchanged
// height a second later shows that the move was stopped and not finished or undone.
TEST_F(SpawnAnimatorTest, HidingWithoutAnimationMovesNothing) {
  animator->Show();
  scene.loop.Advance(1.0);
  const float at = Height();
  animator->HideWithoutAnimation();
  scene.loop.Advance(1.0);
  EXPECT_FLOAT_EQ(Height(), at);
  EXPECT_FALSE(animator->IsPlaying());
}

// A window body with its group and a title, opened with the given delay, on real time.
class WindowOpening : public ::testing::Test {
 protected:
  // Must be called before anything else is used. A failed assertion inside returns from this
  // function alone and leaves the controller null.
  void Make(float delay) {
    view = TW::RH::Engine::Ui::LoadWindowTemplate(*scene.resources, "DemonWindow", SL::WidgetTypes());
    body = view->Find("Panel");
    group = body->Get<TW::RH::Engine::Ui::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    NpcWindowAnimationController::Settings settings;
    settings.animationStartDelay = delay;
    // The controller gets borrowed pointers into the view, so the view must outlive it. A null
    // background is accepted, as the demon's template is opened here without one.
    controller = std::make_unique<NpcWindowAnimationController>(
        *scene.tweens, scene.timers,
        SL::Battle::UI::OfferingCharacters::NpcWindowAnimationTargets{
            .label = view->Find("Panel/title"), .background = nullptr, .body = body, .group = group},
        settings);
  }

  // The controller is declared last so that it is destroyed first, while the view, the tweens and
  // the timers it was given still exist.
  ScenicTestWorld scene{ContentDir()};
  std::unique_ptr<TW::RH::Engine::Ui::Element> view;
  TW::RH::Engine::Ui::Element* body = nullptr;
  TW::RH::Engine::Ui::CanvasGroup* group = nullptr;
  std::unique_ptr<NpcWindowAnimationController> controller;
};

// The parameter is kept apart from WindowOpening so that a plain test can use the same fixture and
// choose its own delay.
class WindowOpeningTest : public WindowOpening, public ::testing::WithParamInterface<float> {
 protected:
  void SetUp() override { Make(GetParam()); }
};

TEST_P(WindowOpeningTest, TheBodyFadesInAfterTheDelayOfRealTimeEvenWhileTheGameIsPaused) {
  const float delay = GetParam();
  // With the time scale at 0 the game's scaled time stands still, so a delay or fade counted on it
  // would never end. It is set before the opening starts.
  scene.loop.GetTime().SetTimeScale(0.0f);
  controller->StartSAnimations();
  EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
  EXPECT_EQ(controller->IsDelayPending(), delay > 0.0f) << "no delay shows in the same frame";
  if (delay > 0.0f) {
    // For the 0.4 s delay this stops at 0.38 s, just before the fade may begin. The next 0.3 s
    // reach 0.68 s, so the fade and the scaling must end within 0.28 s of the delay.
    scene.loop.Advance(delay - 0.02);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f) << "not yet";
  }
  scene.loop.Advance(0.3);
  EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
  EXPECT_NEAR(body->LocalScale().x, 1.0f, 1e-4f);
}

// The two values take the two paths: 0 starts the fade with no pending delay, and 0.4 goes through
// the timer.
INSTANTIATE_TEST_SUITE_P(Delays, WindowOpeningTest, ::testing::Values(0.0f, 0.4f));

// The view stays alive after the reset, so its group can still be read. An alpha of 0 after 1 s
// shows that the 0.4 s timer did not fire for the destroyed controller.
TEST_F(WindowOpening, ThePendingDelayDiesWithTheController) {
  Make(0.4f);
  controller->StartSAnimations();
  controller.reset();
  scene.loop.Advance(1.0);
  EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
}

// The price drops the fraction: 512.5 / 5 = 102.5 gives 102 and 4.9 / 5 = 0.98 gives 0. For 3e10
// the fifth is 6e9, above the int32 range, and the price stops at INT32_MAX instead of
// overflowing.
TEST(DemonPrice, AFifthOfTheMaximumHealthTruncated) {
  struct Case {
    float maxHealth;
    int32_t price;
  };
  for (const Case& c :
       {Case{512.5f, 102}, Case{100.0f, 20}, Case{4.9f, 0}, Case{0.0f, 0}, Case{3e10f, INT32_MAX}})
    EXPECT_EQ(DemonWindow::Price(c.maxHealth), c.price) << c.maxHealth;
}

class OfferingWindowTest : public ::testing::Test {
 protected:
  // Shows a window by the event a touched character would push, closing the active one, and steps
  // the loop so that the window is up on return.
  void Open(std::shared_ptr<SL::Battle::Types::IWindowData> data) {
    bed.scenic.bus->PushEvent(SL::Battle::BattleShowWindowEvent(std::move(data), true));
    bed.scenic.loop.Step(3);
  }
  [[nodiscard]] std::string TextAt(const std::string& path) const {
    auto* element = bed.scenic.ui->Find(path);
    auto* text = element != nullptr ? element->Get<TW::RH::Engine::Ui::Text>() : nullptr;
    return text != nullptr ? text->Value() : "<none>";
  }
  // A reference to the live list, in the order of taking, so a call after a click sees the new
  // entries.
  [[nodiscard]] const std::vector<std::string>& Taken() const {
    return bed.Battle().State()->AbilityState.AppliedAbilities;
  }

  NpcBed bed;
};

TEST_F(OfferingWindowTest, TheDemonsDealNamesItsPriceAndItsCardPaysIt) {
  // The health is set before the window opens, because the deal's text is filled from it: a fifth
  // of 512.5 is shown as 102.
  bed.Battle().Player()->HealthCharacteristic()->SetMaxHealth(512.5f);
  Open(std::make_shared<SL::Battle::Types::DemonWindowData>());
  auto* window = dynamic_cast<DemonWindow*>(bed.windows->ActiveWindow());
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(TextAt(Tests::WindowPaths::DemonWindow::kPanelDealText), "Give 102 max health for this power");
  EXPECT_EQ(TextAt(Tests::WindowPaths::DemonWindow::kPanelTitle), "The Demon's Deal");
  EXPECT_EQ(TextAt(Tests::WindowPaths::DemonWindow::kPanelCardsCard0Name), "keen_edge") << "its own name key";
  EXPECT_TRUE(bed.scenic.pause->IsPaused());
  ASSERT_TRUE(bed.scenic.driver.Click(Tests::WindowPaths::DemonWindow::kPanelCardsCard0));
  bed.scenic.loop.Step(2);
  // At least two entries are required before the next line computes size() - 2, which would wrap
  // around for a shorter list.
  ASSERT_GE(Taken().size(), 2u);
  // The order matters: the bought ability is applied first and the loss of maximum health last.
  EXPECT_EQ(Taken()[Taken().size() - 2], "keen_edge");
  EXPECT_EQ(Taken().back(), "decrease_maxHP");
  EXPECT_EQ(bed.windows->ActiveWindow(), nullptr);
}

TEST_F(OfferingWindowTest, TheAngelOffersTwoAbilitiesAndTheChosenOneIsTaken) {
  Open(std::make_shared<SL::Battle::Types::AngelWindowData>());
  auto* window = dynamic_cast<AngelWindow*>(bed.windows->ActiveWindow());
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(window->Cards().size(), 2u);
  // The id is copied, because the click closes the window and its cards may not be read after
  // that.
  const std::string chosen = window->Cards()[1]->AbilityId();
  ASSERT_FALSE(chosen.empty());
  ASSERT_TRUE(bed.scenic.driver.Click(Tests::WindowPaths::AngelWindow::kPanelCardsCard1));
  bed.scenic.loop.Step(2);
  // Unlike the demon's deal, the angel's gift has no price entry after it, so the chosen ability
  // is the last one taken.
  EXPECT_EQ(Taken().back(), chosen);
  // This flag and stage are the same pair that keeps the angel from appearing again on the stage.
  EXPECT_TRUE(bed.Battle().State()->AngelState.IsApplied);
  EXPECT_EQ(bed.Battle().State()->AngelState.Stage, kStage) << "decided on this stage";
}

}  // namespace
}  // namespace TW::RH::Tests::Npcs
