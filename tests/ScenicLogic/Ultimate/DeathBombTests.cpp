// The death bomb on the played first stage: a bombed enemy's death strikes the enemies within 5 units
// (at most the 10 colliders the query returns) and plays its visual there.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "CoreLogic/BattleFakes.h"
#include "CoreLogic/BattleLogic/ActiveEffects/StrikeEffects.h"
#include "ScenicLogic/Battle/DamageEffect/DamageEffectController.h"
#include "ScenicLogic/Battle/DamageEffect/DamageEffectMetaController.h"
#include "ScenicLogic/Battle/Player/Moving/CameraMovingController.h"
#include "ScenicLogic/Battle/UI/Controllers/Ultimate/UltimateButtonController.h"
#include "UltimateBed.h"
#include "WindowPaths.h"

namespace TW::RH::Tests::Ultimate {
namespace {

using CL::BattleLogic::HitInfo;
using CL::BattleLogic::HitInfoProjectile;
using CL::BattleLogic::HitType;
using SL::Battle::Entities::Enemies::EnemyController;
using TW::RH::Common::Vector3;

class DeathBomb : public ::testing::Test {
 protected:
  void SetUp() override {
    bed.LoadBattle();
    bed.StepUntilLoaded();
    // Out of the hero's reach, so that only the blast hurts them.
    center = bed.Position() + Vector3(0, 0, 30);
  }
  // An enemy at `center` carrying the bomb. Its effect holder starts the bomb's visible side; the test
  // takes over that effect's end report to see when it comes.
  EnemyController& Bombed() {
    EnemyController& enemy = bed.Spawn(center);
    CL::BattleLogic::ActiveEffects::ActiveEffectData data;
    data.id_ = "death_bomb";
    data.kind_ = CL::BattleLogic::ActiveEffects::ActiveEffectKind::DeathBomb;
    data.parameters_ = CL::Common::Data::ParameteredData::ParameterMap{{"multiplier", "1"}};
    auto bomb = std::make_shared<CL::BattleLogic::ActiveEffects::DeathBomb>(data);
    auto hero = bed.session.battle->Player();
    bomb->Apply(enemy.Character()->AsEffectReceiver(), hero, *hero->BaseProjectileCharacteristic());
    auto* holder = enemy.GetComponentInChildren<SL::Battle::DamageEffect::DamageEffectController>(true);
    if (holder == nullptr) throw std::runtime_error("the enemy has no effect holder");
    auto* listed = holder->HasEffect(CL::BattleLogic::ActiveEffects::ActiveEffectKind::DeathBomb);
    if (listed == nullptr) throw std::runtime_error("the holder started no bomb");
    effect = listed->shared_from_this();
    effect->Run({enemy.GetTransform().Position(), nullptr},
                [this](SL::Battle::DamageEffect::DamageEffect&) { ++returned; });
    return enemy;
  }
  // `count` enemies on a ring of `radius` around the centre.
  std::vector<EnemyController*> Ring(int count, float radius) {
    std::vector<EnemyController*> ring;
    for (int i = 0; i < count; ++i) {
      const float angle =
          2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(count);
      ring.push_back(&bed.Spawn(center + Vector3(std::cos(angle), 0, std::sin(angle)) * radius));
    }
    return ring;
  }
  static void Kill(EnemyController& enemy) {
    enemy.Character()->Hit(
        HitInfo(HitType::Normal, 1e7f, nullptr, HitInfoProjectile({}, {}, std::string("hero"))));
  }
  [[nodiscard]] static int Struck(const std::vector<EnemyController*>& enemies,
                                  const std::vector<float>& before) {
    int struck = 0;
    for (size_t i = 0; i < enemies.size(); ++i)
      if (enemies[i]->Character()->Health() < before[i]) ++struck;
    return struck;
  }
  [[nodiscard]] static std::vector<float> Health(const std::vector<EnemyController*>& enemies) {
    std::vector<float> health;
    for (const EnemyController* enemy : enemies) health.push_back(enemy->Character()->Health());
    return health;
  }
  [[nodiscard]] int Visuals() const {
    int count = 0;
    for (const auto* item : SL::Battle::DamageEffect::DamageEffectMetaController::Instance()->AllEffects())
      if (item->Id() == "DeathBomb") ++count;
    return count;
  }

  UltimateBed bed;
  Vector3 center;
  std::shared_ptr<SL::Battle::DamageEffect::DamageEffect> effect;
  int returned = 0;
};

TEST_F(DeathBomb, StrikesEachNeighbourWithinFiveUnitsOnceAndPlaysItsVisual) {
  EnemyController& bombed = Bombed();
  const auto near = Ring(4, 2.5f);
  const auto far = Ring(2, 7.0f);
  SL::Battle::Entities::Enemies::EnemiesManager::Instance()->ToggleFreeze(true);
  bed.scene.loop.Step(2);
  const auto nearBefore = Health(near);
  const auto farBefore = Health(far);
  Kill(bombed);
  bed.scene.loop.Step(3);
  EXPECT_EQ(Struck(near, nearBefore), 4);
  EXPECT_EQ(Struck(far, farBefore), 0);
  const float damage = nearBefore[0] - near[0]->Character()->Health();
  for (size_t i = 1; i < near.size(); ++i)
    EXPECT_FLOAT_EQ(nearBefore[i] - near[i]->Character()->Health(), damage) << "one hit each";
  EXPECT_EQ(Visuals(), 1);
  EXPECT_EQ(returned, 0);
  bed.scene.loop.Advance(2.0);
  EXPECT_EQ(returned, 1) << "the effect ends when its visual has played";
  EXPECT_EQ(Visuals(), 1) << "the visual went back to its pool, not destroyed";
}

// Nobody but the blast holds the effect once its carrier is dead (its holder lets go at its next change):
// the blast still ends the effect when it has played, and then lets go of it.
TEST_F(DeathBomb, TheBlastHoldsItsEffectUntilItHasPlayed) {
  EnemyController& bombed = Bombed();
  const auto near = Ring(2, 2.5f);
  SL::Battle::Entities::Enemies::EnemiesManager::Instance()->ToggleFreeze(true);
  bed.scene.loop.Step(2);
  Kill(bombed);
  bed.scene.loop.Step(3);
  ASSERT_EQ(Visuals(), 1);
  const std::weak_ptr<SL::Battle::DamageEffect::DamageEffect> watched = effect;
  effect.reset();
  bombed.GetComponentInChildren<SL::Battle::DamageEffect::DamageEffectController>(true)->RemoveAllEffects();
  EXPECT_FALSE(watched.expired()) << "the blast under way holds it";
  bed.scene.loop.Advance(2.0);
  EXPECT_EQ(returned, 1) << "the effect ends when its visual has played";
  EXPECT_TRUE(watched.expired());
  EXPECT_EQ(Visuals(), 1);
}

TEST_F(DeathBomb, LooksAtTenCollidersAtMost) {
  EnemyController& bombed = Bombed();
  const auto near = Ring(12, 2.5f);
  SL::Battle::Entities::Enemies::EnemiesManager::Instance()->ToggleFreeze(true);
  bed.scene.loop.Step(2);
  const auto before = Health(near);
  Kill(bombed);
  bed.scene.loop.Step(3);
  const int struck = Struck(near, before);
  // All twelve stand within reach, but only ten colliders are looked at; an enemy of the stage brings
  // two, and the dead enemy's own may be among them.
  EXPECT_GE(struck, 4);
  EXPECT_LE(struck, 10);
}

TEST_F(DeathBomb, AnEnemyDyingAloneStrikesNothingAndShowsNothing) {
  EnemyController& bombed = Bombed();
  bed.scene.loop.Step(2);
  Kill(bombed);
  bed.scene.loop.Step(3);
  EXPECT_EQ(Visuals(), 0);
  bed.scene.loop.Advance(2.0);
  EXPECT_EQ(returned, 0) << "nothing played, so the effect stays listed";
}

TEST_F(DeathBomb, AnEnemyResetInsteadOfDyingNeverExplodes) {
  EnemyController& bombed = Bombed();
  const auto near = Ring(3, 2.0f);
  SL::Battle::Entities::Enemies::EnemiesManager::Instance()->ToggleFreeze(true);
  bed.scene.loop.Step(2);
  effect->Finish();
  const auto before = Health(near);
  Kill(bombed);
  bed.scene.loop.Step(3);
  EXPECT_EQ(Struck(near, before), 0);
  EXPECT_EQ(Visuals(), 0);
}

// The played session: the player presses the ultimate; the hero's numbers rise, his circle strikes two
// enemies, a bombed enemy's death strikes its neighbours; when the ultimate ends every number is back and
// the camera's lens returns.
class UltimateScenario : public DeathBomb {};

TEST_F(UltimateScenario, ThePlayerPressesTheUltimateAndEverythingReturnsWhenItEnds) {
  auto& hero = bed.Player();
  auto* camera = bed.scene.world.FindObjectOfType<SL::Battle::Player::Moving::CameraMovingController>();
  ASSERT_NE(camera, nullptr);
  const float attack = hero.ProjectileDamageCharacteristic()->CurrentDamage;
  const float speed = hero.MoveSpeed();
  EnemyController& bombed = Bombed();
  const auto neighbours = Ring(3, 2.0f);
  SL::Battle::Entities::Enemies::EnemiesManager::Instance()->ToggleFreeze(true);

  ASSERT_TRUE(bed.scene.driver.Click(Tests::WindowPaths::BattleHud::kControlsUltimateButton));
  bed.scene.loop.Step();
  EXPECT_FLOAT_EQ(hero.ProjectileDamageCharacteristic()->CurrentDamage, attack * 1.5f);
  EXPECT_GT(hero.MoveSpeed(), speed);
  EXPECT_TRUE(camera->IsUltimate());

  // The circle, gained during the ultimate, strikes the two enemies that walk into it.
  hero.AddEffects({Battle::BuildEffect(
      CL::BattleLogic::Abilities::EffectKind::Activator,
      {{"effect_container", "Circle"}, {"effect_type", "burn"}, {"multiplier", "0.5"}}, "fire_blades")});
  bed.scene.loop.Step(2);
  const Vector3 at = bed.Position();
  std::vector<EnemyController*> walkers{&bed.Spawn(at + Vector3(20, 0, 0)),
                                        &bed.Spawn(at + Vector3(24, 0, 0))};
  SL::Battle::Entities::Enemies::EnemiesManager::Instance()->ToggleFreeze(true);
  const auto walkersBefore = Health(walkers);
  walkers[0]->GetTransform().SetPosition(at + Vector3(1, 0, 0));
  walkers[1]->GetTransform().SetPosition(at + Vector3(-1, 0, 0));
  bed.scene.loop.Step(2);
  EXPECT_EQ(Struck(walkers, walkersBefore), 2);

  const auto before = Health(neighbours);
  Kill(bombed);
  bed.scene.loop.Step(3);
  EXPECT_EQ(Struck(neighbours, before), 3);

  bed.scene.loop.Advance(5.0);
  EXPECT_FLOAT_EQ(hero.ProjectileDamageCharacteristic()->CurrentDamage, attack);
  EXPECT_FLOAT_EQ(hero.MoveSpeed(), speed);
  EXPECT_FALSE(camera->IsUltimate());
}

}  // namespace
}  // namespace TW::RH::Tests::Ultimate
