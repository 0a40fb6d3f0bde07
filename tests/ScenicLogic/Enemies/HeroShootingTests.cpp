#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ScenicLogic/Battle/Player/Equipment/EquipmentWeaponController.h"
#include "ScenicLogic/Battle/Player/PlayerAnimationController.h"
#include "ScenicLogic/Battle/Player/PlayerEmitterController.h"
#include "ScenicLogic/Battle/Player/Shooting/PlayerShootingController.h"
#include "ScenicLogic/ManagerBed.h"

namespace TW::RH::Tests::Enemies {
namespace {

using SL::Battle::Player::PlayerAnimationController;
using SL::Battle::Player::Shooting::PlayerShootingController;

// Writes down the shot events the hero's clips raise, with the game time.
class ClipEvents final : public TW::RH::Engine::Component,
                         public TW::RH::Engine::Animation::IAnimationEventReceiver {
 public:
  void OnAnimationEvent(const TW::RH::Engine::Animation::AnimationEvent& event) override {
    if (event.function == "Attack") times.push_back(GetWorld().GetTime().GameTime());
  }
  std::vector<double> times;
};

// The hero of the battle with his real shooter and animation, and the enemies around him.
class ShootingBed : public ManagerBed {
 public:
  ShootingBed() {
    shooter = heroObject->GetComponentInChildren<PlayerShootingController>(true);
    animation = heroObject->GetComponentInChildren<PlayerAnimationController>(true);
    clipEvents = &animation->GetGameObject().AddComponent<ClipEvents>();
  }
  void Run(int frames) { scene.loop.Step(frames); }

  PlayerShootingController* shooter = nullptr;
  PlayerAnimationController* animation = nullptr;
  ClipEvents* clipEvents = nullptr;
};

TEST(HeroShooting, AnEnemyInRangeIsAttackedAtTheIntervalByTheClipsEventsUntilItDiesThenTheNextOne) {
  ShootingBed bed;
  ASSERT_NE(bed.shooter, nullptr);
  const float interval = bed.view->Character()->AttackSpeed();
  En::EnemyController& first = bed.Registered(bed.Position() + Vector3(0, 0, 3));
  En::EnemyController& second = bed.Registered(bed.Position() + Vector3(4, 0, -1));
  bed.Run(2);  // new colliders meet rays from the next physics step
  EXPECT_EQ(bed.shooter->Target(), &first) << "the nearer one";

  bed.Run(60 * 3);
  const auto& events = bed.clipEvents->times;
  ASSERT_GE(events.size(), 3u);
  // The clips chain back to back (aim, then the attack squeezed into the rest of the interval); each
  // change of state lands on a frame, so an attack may come up to two frames late.
  for (size_t i = 1; i < events.size(); ++i)
    EXPECT_NEAR(events[i] - events[i - 1], interval, 2.5 / 60.0) << "attack " << i;
  EXPECT_DOUBLE_EQ(bed.shooter->LastShootTime(), events.back()) << "each clip event is a shot moment";

  // The knives fly with the session's projectiles: each one that lands deals the hero's hit of 10.
  const auto& journal = bed.enemyJournal->lines;
  ASSERT_FALSE(journal.empty());
  EXPECT_EQ(journal, std::vector<std::string>(journal.size(), "damage 10 0"));
  EnemyBed::Hit(first, 1000.0f);
  bed.Run(2);
  EXPECT_EQ(bed.shooter->Target(), &second);
  const Vector3 toSecond = second.GetTransform().Position() - bed.Position();
  const Vector3 facing = bed.heroObject->GetTransform().Forward();
  EXPECT_GT(glm::dot(glm::normalize(Vector3(toSecond.x, 0, toSecond.z)), facing),
            std::cos(glm::radians(5.0f)))
      << "he turned to it";
  const size_t before = events.size();
  const size_t linesAtKill = journal.size();
  ASSERT_GE(linesAtKill, 2u);
  EXPECT_EQ(std::vector<std::string>(journal.end() - 2, journal.end()),
            (std::vector<std::string>{"damage 1000 0", "killed mob_a"}));
  bed.Run(60 * 2);
  EXPECT_GT(events.size(), before) << "and attacks it";
  EXPECT_EQ(
      std::vector<std::string>(journal.begin() + static_cast<std::ptrdiff_t>(linesAtKill), journal.end()),
      std::vector<std::string>(journal.size() - linesAtKill, "damage 10 0"))
      << "its knives land on the second";
  EXPECT_GT(journal.size(), linesAtKill);
}

TEST(HeroShooting, AWeaponSwapRebuildsTheModelTheAnimationTheProjectileAndTheLayout) {
  ShootingBed bed;
  auto* weapon =
      bed.heroObject->GetComponentInChildren<SL::Battle::Player::Equipment::BattleEquipmentWeaponController>(
          true);
  ASSERT_NE(weapon, nullptr);
  auto* layouts = bed.heroObject->GetComponentInChildren<SL::Battle::Player::PlayerEmitterController>(true);
  const auto copies = [&bed](const char* hand) {
    std::vector<TW::RH::Engine::Transform*> nodes;
    bed.heroObject->GetComponentsInChildren(nodes, true);
    for (auto* transform : nodes)
      if (transform->GetGameObject().Name() == hand) return transform->ChildCount();
    return size_t{99};
  };
  struct Step {
    CL::Equipment::WeaponType type;
    size_t right;
    size_t left;
    const char* projectile;
    float aimClip;
  };
  using CL::Equipment::WeaponType;
  // Unequipping shows the knife; equipping again brings the revolvers back, each time made anew.
  const Step steps[] = {{WeaponType::Dual_Revolvers, 1, 1, "HeroArrow", 0.2f},
                        {WeaponType::Knife, 1, 0, "HeroKnife", 0.25f},
                        {WeaponType::Dual_Revolvers, 1, 1, "HeroArrow", 0.2f}};
  for (const Step& step : steps) {
    SCOPED_TRACE(static_cast<int>(step.type));
    weapon->EquipWeapon(step.type);
    bed.Run(1);
    EXPECT_EQ(copies("HandRight"), step.right);
    EXPECT_EQ(copies("HandLeft"), step.left);
    ASSERT_NE(bed.shooter->ProjectileAsset(), nullptr);
    EXPECT_EQ(bed.shooter->ProjectileAsset()->Asset, step.projectile);
    EXPECT_EQ(bed.shooter->Emitters(), layouts->GetEmitters(step.type));
    EXPECT_FLOAT_EQ(bed.animation->AimClipLength(), step.aimClip);
    ASSERT_NE(weapon->CurrentWeaponController(), nullptr) << "the copy on the first point";
  }
  weapon->EquipWeapon(WeaponType::Tesla_Gun);
  bed.Run(1);
  EXPECT_EQ(weapon->CurrentWeaponController(), nullptr) << "no mount points: no weapon shown";
  EXPECT_EQ(bed.shooter->Emitters(), nullptr) << "and no layout";
  EXPECT_EQ(copies("HandRight"), 0u);
}

}  // namespace
}  // namespace TW::RH::Tests::Enemies
