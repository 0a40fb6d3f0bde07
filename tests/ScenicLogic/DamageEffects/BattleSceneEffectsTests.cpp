// The battle scene as packed: its root gives the scene's effect visuals their pools over the battle's
// asset table, and every visual and hazard of that table comes out with its authored controller.
#include <gtest/gtest.h>

#include <functional>

#include "Engine/Rendering/MeshRenderer.h"
#include "ScenicLogic/Battle/EnvironmentEffect/AimingEEController.h"
#include "ScenicLogic/Battle/EnvironmentEffect/CollisionEEController.h"
#include "ScenicLogic/Battle/EnvironmentEffect/EnvironmentEffectController.h"
#include "ScenicLogic/BattleSceneBed.h"

namespace TW::RH::Tests::Hero {
namespace {

namespace EE = SL::Battle::EnvironmentEffect;

// Spawns each listed asset id through the loaded battle's effect controller and hands the
// resulting object to that row's own check. The rows are plain data built before the scene exists,
// so their lambdas touch nothing but the object passed in. All spawns share one controller and one
// parent, the hero's transform, and none is given back, which the final count relies on.
TEST(BattleSceneEffects, TheRootsVisualsComeFromTheAssetTableWithTheirAuthoredValues) {
  struct AssetCase {
    const char* id;
    std::function<void(TW::RH::Engine::GameObject&)> check;
  };
  // Shared by the four rows that check no controller values: a mesh renderer on the object or
  // below it is enough.
  auto drawn = [](TW::RH::Engine::GameObject& object) {
    EXPECT_NE(object.GetComponentInChildren<TW::RH::Engine::Rendering::MeshRenderer>(true), nullptr);
  };
  const AssetCase assets[] = {
      {"Blaze", drawn},
      {"Freeze", drawn},
      {"Poison", drawn},
      {"DamageDefence", drawn},
      {"PoisonPuddle",
       [](TW::RH::Engine::GameObject& object) {
         const auto* puddle = object.GetComponent<EE::LastingEEController>();
         // A fatal assertion leaves just this lambda, so the null pointer is not read and the loop
         // still goes on to the next asset.
         ASSERT_NE(puddle, nullptr);
         EXPECT_FLOAT_EQ(puddle->Duration(), 4.0f);
         EXPECT_FLOAT_EQ(puddle->DamageDuration().x, 0.2f);
         EXPECT_FLOAT_EQ(puddle->DamageDuration().y, 4.0f);
         EXPECT_FLOAT_EQ(puddle->DamageDeltaTime(), 1.0f);
         EXPECT_TRUE(puddle->WaitAudioFinish());
         EXPECT_NE(puddle->Particles(), nullptr);
       }},
      {"MeteorCrater",
       [](TW::RH::Engine::GameObject& object) {
         const auto* crater = object.GetComponent<EE::SingleEEController>();
         ASSERT_NE(crater, nullptr);
         EXPECT_FLOAT_EQ(crater->Duration(), 2.0f);
         // Well short of the 2.0 duration, whereas the puddle has 4.0 for both, so this row tells
         // the two values apart.
         EXPECT_FLOAT_EQ(crater->DamageDuration().y, 0.5f);
       }},
      {"PetBeam",
       [](TW::RH::Engine::GameObject& object) {
         const auto* beam = object.GetComponent<EE::CollisionEEController>();
         ASSERT_NE(beam, nullptr);
         EXPECT_FLOAT_EQ(beam->TotalDuration(), 2.0f);
       }},
      {"MeteorAim",
       [](TW::RH::Engine::GameObject& object) {
         const auto* aim = object.GetComponent<EE::AimingEEController>();
         ASSERT_NE(aim, nullptr);
         EXPECT_FLOAT_EQ(aim->Duration(), 1.0f);
         // The name is also the id of a row above; renaming that asset means changing both.
         EXPECT_EQ(aim->EnvironmentEffectName(), "MeteorCrater");
       }},
  };
  BattleSceneBed bed;
  bed.LoadBattle();
  bed.StepUntilLoaded();
  auto* meta = bed.root->DamageEffectMetaController();
  ASSERT_NE(meta, nullptr);
  TW::RH::Engine::Transform& place = bed.heroObject->GetTransform();
  for (const AssetCase& asset : assets) {
    SCOPED_TRACE(asset.id);
    auto task = meta->SpawnAsync(asset.id, {place.Position(), &place});
    // Spawning may finish over several frames; five steps bound the wait, and the assertion after
    // it keeps Result from being read early.
    for (int frame = 0; frame < 5 && !task.IsDone(); ++frame) bed.scene.loop.Step();
    ASSERT_TRUE(task.IsDone());
    auto item = task.Result();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Id(), asset.id);
    EXPECT_EQ(item->GetTransform().Parent(), &place);
    asset.check(item->GetGameObject());
  }
  // Eight rows leave eight records, so an effect already recorded before the loop, or one recorded
  // twice, would break the match.
  EXPECT_EQ(meta->AllEffects().size(), std::size(assets));
}

}  // namespace
}  // namespace TW::RH::Tests::Hero
