// The holy volleys of the first stage's enemy ("mob_a": three holy-touch emitters at -30, 0 and 30 degrees,
// four death-nova emitters at 0, 90, 180 and 270): the holy touch fires around the direction of each plain
// hit the enemy takes, the death nova along world forward at the enemy's death; the projectiles fly as
// the hero's and strike the other enemies.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "CoreLogic/BattleLogic/ActiveEffects/StrikeEffects.h"
#include "ScenicLogic/Battle/DamageEffect/DamageEffectController.h"
#include "ScenicLogic/Battle/Shooting/ProjectileController.h"
#include "ScenicLogic/Common/Yaw.h"
#include "UltimateBed.h"

namespace TW::RH::Tests::Ultimate {
namespace {

using CL::BattleLogic::HitInfo;
using CL::BattleLogic::HitInfoProjectile;
using CL::BattleLogic::HitType;
using CL::BattleLogic::ActiveEffects::ActiveEffectKind;
using SL::Battle::Entities::Enemies::EnemyController;
using TW::RH::Common::Vector3;

constexpr int kVolleyFrames = 8;

class HolyVolleys : public ::testing::Test {
 protected:
  void SetUp() override {
    bed.LoadBattle();
    bed.StepUntilLoaded();
    // Out of the hero's reach, so that only the volleys hurt them.
    center = bed.Position() + Vector3(0, 0, 30);
  }
  // An enemy at `center` carrying the strike kind `Model`, applied by the hero through the rules.
  template <class Model>
  EnemyController& Carrying(ActiveEffectKind kind) {
    EnemyController& enemy = bed.Spawn(center);
    CL::BattleLogic::ActiveEffects::ActiveEffectData data;
    data.id_ = "holy";
    data.kind_ = kind;
    data.parameters_ = CL::Common::Data::ParameteredData::ParameterMap{{"multiplier", "1"}};
    auto model = std::make_shared<Model>(data);
    auto hero = bed.session.battle->Player();
    model->Apply(enemy.Character()->AsEffectReceiver(), hero, *hero->BaseProjectileCharacteristic());
    auto* holder = enemy.GetComponentInChildren<SL::Battle::DamageEffect::DamageEffectController>(true);
    if (holder == nullptr || holder->HasEffect(kind) == nullptr)
      throw std::runtime_error("the enemy's effect holder started nothing");
    return enemy;
  }
  // The headings (degrees in [0, 360)) of the holy projectiles in flight, in increasing order.
  [[nodiscard]] std::vector<float> Headings() const {
    std::vector<SL::Battle::Shooting::ProjectileController*> all;
    bed.scene.world.FindObjectsOfType(all);
    std::vector<float> headings;
    for (const auto* projectile : all) {
      if (!projectile->IsArmed() || projectile->PoolName() != "HolyBolt") continue;
      float yaw = SL::Common::Yaw::Of(projectile->GetTransform().Forward());
      if (yaw < -0.5f) yaw += 360.0f;
      headings.push_back(std::round(yaw));
    }
    std::sort(headings.begin(), headings.end());
    return headings;
  }
  static void Hit(EnemyController& enemy, HitType kind, const Vector3& direction) {
    enemy.Character()->Hit(
        HitInfo(kind, 1.0f, nullptr, HitInfoProjectile({}, direction, std::string("hero"))));
  }

  UltimateBed bed;
  Vector3 center;
};

TEST_F(HolyVolleys, OnlyAPlainHitReleasesTheHolyTouchAroundItsDirection) {
  EnemyController& enemy = Carrying<CL::BattleLogic::ActiveEffects::HolyTouch>(ActiveEffectKind::HolyTouch);
  SL::Battle::Entities::Enemies::EnemiesManager::Instance()->ToggleFreeze(true);
  bed.scene.loop.Step(2);
  // The volley's own projectiles, critical hits, headshots, effect ticks and collisions release nothing.
  for (const HitType kind : {HitType::Crit, HitType::Headshot, HitType::HolyTouch, HitType::Poison,
                             HitType::Collision, HitType::Ability}) {
    SCOPED_TRACE(static_cast<int>(kind));
    Hit(enemy, kind, Vector3(1, 0, 0));
    bed.scene.loop.Step(kVolleyFrames);
    EXPECT_TRUE(Headings().empty());
  }
  struct Case {
    Vector3 direction;
    std::vector<float> headings;
  };
  // A hit without a direction fans out around world forward.
  for (const Case& c :
       {Case{{1, 0, 0}, {60, 90, 120}}, Case{{0, 0, -1}, {150, 180, 210}}, Case{{0, 0, 0}, {0, 30, 330}}}) {
    Hit(enemy, HitType::Normal, c.direction);
    // Each projectile waits for its pooled object.
    bed.scene.loop.Step(kVolleyFrames);
    EXPECT_EQ(Headings(), c.headings) << "one volley per plain hit";
    // The volley flies out of sight before the next hit.
    bed.scene.loop.Advance(2.0);
    ASSERT_TRUE(Headings().empty());
  }
}

TEST_F(HolyVolleys, TheDeathNovaFiresAlongWorldForwardTurnedByEachEmitterAndStrikesTheEnemiesInItsWay) {
  EnemyController& enemy = Carrying<CL::BattleLogic::ActiveEffects::DeathNova>(ActiveEffectKind::DeathNova);
  EnemyController& ahead = bed.Spawn(center + Vector3(0, 0, 4));
  EnemyController& aside = bed.Spawn(center + Vector3(-3, 0, 3));
  SL::Battle::Entities::Enemies::EnemiesManager::Instance()->ToggleFreeze(true);
  bed.scene.loop.Step(2);
  const float aheadHealth = ahead.Character()->Health();
  const float asideHealth = aside.Character()->Health();
  Hit(enemy, HitType::Normal, Vector3(1, 0, 0));
  bed.scene.loop.Step(2);
  EXPECT_TRUE(Headings().empty()) << "a plain hit is not a death";
  enemy.Character()->Hit(
      HitInfo(HitType::Normal, 1e7f, nullptr, HitInfoProjectile({}, {1, 0, 0}, std::string("hero"))));
  bed.scene.loop.Step(kVolleyFrames);
  EXPECT_EQ(Headings(), (std::vector<float>{0, 90, 180, 270}));
  bed.scene.loop.Advance(0.6);
  EXPECT_LT(ahead.Character()->Health(), aheadHealth);
  EXPECT_FLOAT_EQ(aside.Character()->Health(), asideHealth) << "between two headings";
}

TEST_F(HolyVolleys, ACarrierWithoutHolyEmittersNeverFires) {
  // The hero carries no holy-effect controller.
  auto hero = bed.session.battle->Player();
  CL::BattleLogic::ActiveEffects::ActiveEffectData data;
  data.id_ = "holy";
  data.kind_ = ActiveEffectKind::HolyTouch;
  data.parameters_ = CL::Common::Data::ParameteredData::ParameterMap{{"multiplier", "1"}};
  auto model = std::make_shared<CL::BattleLogic::ActiveEffects::HolyTouch>(data);
  model->Apply(hero->AsEffectReceiver(), hero, *hero->BaseProjectileCharacteristic());
  bed.scene.loop.Step(2);
  hero->Hit(HitInfo(HitType::Normal, 1.0f, nullptr, HitInfoProjectile({}, {1, 0, 0}, std::string("enemy"))));
  bed.scene.loop.Step(2);
  EXPECT_TRUE(Headings().empty());
}

}  // namespace
}  // namespace TW::RH::Tests::Ultimate
