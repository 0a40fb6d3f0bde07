#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Engine/Random.h"
#include "PetBed.h"

namespace TW::RH::Tests::Pets {
namespace {

using Pet::Shooting::PetAttackController;

// The wolf of the bed, its patterns stopped, its behaviour playing and its attack speed set.
struct Sequencer {
  Sequencer(PetBed& bed, float attackSpeed) : bed(bed) {
    pet = bed.Left();
    if (pet == nullptr) throw std::runtime_error("no pet beside the hero");
    pet->Stop();
    auto data = pet->PetData();
    data.AttackSpeed = attackSpeed;
    pet->Character()->UpdatePetData(data);
    pet->Data()->IsPlaying = true;
    attack = pet->Data()->AttackController();
    if (attack == nullptr) throw std::runtime_error("the pet has no sequencer");
  }
  // Runs `sequence` and writes down, from its start, when each step fired and when it completed.
  void Run(const std::shared_ptr<SL::Battle::Shooting::ShotSequence>& sequence, int frames) {
    const double start = Now();
    int seen = 0;
    attack->RunShotSequence(sequence, [this, start] { completed.push_back(Now() - start); });
    for (int frame = 0; frame <= frames; ++frame) {
      // A completed sequence is back at step 0: its last step is its completion.
      const int index = completed.empty() || attack->IsWaiting()
                            ? attack->CurrentShot()
                            : static_cast<int>(sequence->ShotSettings.size());
      for (; seen < index; ++seen) fired.push_back(Now() - start);
      if (!completed.empty() && !attack->IsWaiting()) break;
      bed.scene.loop.Step();
    }
  }
  [[nodiscard]] double Now() const { return bed.scene.loop.GetTime().GameTime(); }

  PetBed& bed;
  Pet::PetController* pet = nullptr;
  PetAttackController* attack = nullptr;
  std::vector<double> fired;
  std::vector<double> completed;
};

TEST(AllyShotSequencer, EachStepWaitsItsStartDelayTimesThePetsAttackSpeedFromTheStepBefore) {
  struct Case {
    float attackSpeed;
    std::vector<float> delays;
    std::vector<double> expected;
  } cases[] = {
      {2.0f, {0.2f, 0.5f, 0.5f}, {0.4, 1.4, 2.4}}, {1.0f, {0.0f, 0.3f}, {0.0, 0.3}}, {0.5f, {1.0f}, {0.5}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attackSpeed);
    PetBed bed;
    Sequencer run(bed, c.attackSpeed);
    run.Run(bed.Sequence(c.delays), 60 * 4);
    ASSERT_EQ(run.fired.size(), c.expected.size());
    // Counted by whole frames at the end of each frame: a step may come up to two frames late.
    for (size_t i = 0; i < c.expected.size(); ++i) EXPECT_NEAR(run.fired[i], c.expected[i], 2.5 / 60.0) << i;
    ASSERT_EQ(run.completed.size(), 1u) << "told once";
    EXPECT_DOUBLE_EQ(run.completed.front(), run.fired.back()) << "right after its last step";
    EXPECT_EQ(run.pet->Data()->TargetPosition, Vector3(0.0f)) << "the aim is cleared";
  }
}

TEST(AllyShotSequencer, APausedPetHoldsItsStepAndAStoppedSequenceLeavesNothingToTheNext) {
  PetBed bed;
  Sequencer run(bed, 1.0f);
  const auto sequence = bed.Sequence({0.1f, 0.1f, 0.1f, 0.1f});
  run.pet->Data()->IsPlaying = false;
  run.attack->RunShotSequence(sequence, nullptr);
  bed.scene.loop.Advance(1.0);
  EXPECT_EQ(run.attack->CurrentShot(), 0) << "no time counts while the behaviour does not play";
  EXPECT_TRUE(run.attack->IsWaiting());

  run.pet->Data()->IsPlaying = true;
  for (int frame = 0; frame < 60 && run.attack->CurrentShot() < 2; ++frame) bed.scene.loop.Step();
  ASSERT_EQ(run.attack->CurrentShot(), 2);
  run.attack->Stop();
  EXPECT_FALSE(run.attack->IsWaiting());
  bed.scene.loop.Advance(1.0);
  EXPECT_EQ(run.attack->CurrentShot(), 2) << "stopped: nothing more fires";

  // The next sequence plays all four of its steps.
  run.Run(sequence, 60 * 2);
  EXPECT_EQ(run.fired.size(), 4u);
  EXPECT_EQ(run.completed.size(), 1u);
}

TEST(AllyShotSequencer, SpreadMovesTheAimAcrossTheWayOnTheGroundAndAlongIt) {
  struct Case {
    Vector3 aim;
    Vector3 from;
    float deltaX;
    float deltaZ;
  } cases[] = {{{0, 0, 5}, {0, 0, 0}, 0.0f, 0.0f},
               {{3, 0, 3}, {0, 0, 0}, 1.0f, 0.0f},  // 45 degrees: the swapped axis would vanish here
               {{-2, 0, 4}, {1, 0, 1}, 0.5f, 0.0f},
               {{0, 0, 5}, {0, 0, 0}, 0.0f, 2.0f},
               {{1, 1, 1}, {1, 1, 1}, 1.0f, 1.0f}};
  TW::RH::Engine::Random random(11);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.aim.x << "," << c.aim.z << " from " << c.from.x << "," << c.from.z);
    const Vector3 way = c.aim - c.from;
    const Vector3 n = glm::length(way) > 0.0f ? glm::normalize(way) : Vector3(0.0f);
    float widest = 0.0f;
    for (int draw = 0; draw < 50; ++draw) {
      const Vector3 offset =
          PetAttackController::GetTargetPosition(c.aim, c.from, c.deltaX, c.deltaZ, random) - c.aim;
      EXPECT_FLOAT_EQ(offset.y, 0.0f);
      const float along = glm::dot(offset, n);
      const float across = glm::length(offset - along * n);
      EXPECT_LE(std::abs(along), c.deltaZ + 1e-5f);
      EXPECT_LE(across, c.deltaX + 1e-5f);
      widest = std::max(widest, across);
    }
    if (c.deltaX > 0.0f && glm::length(way) > 0.0f) {
      EXPECT_GT(widest, c.deltaX * 0.5f) << "it does spread";
    }
  }
}

TEST(AllyShotSequencer, WithoutATargetTheShotLeavesAlongItsEmitterAndWithoutEmittersNothingFlies) {
  PetBed bed;
  Sequencer run(bed, 1.0f);
  ASSERT_EQ(run.pet->Data()->TargetEnemy(), nullptr);
  auto* emitter = run.attack->GetEmitterById("no such emitter");
  ASSERT_NE(emitter, nullptr) << "an unknown id gives the first emitter";
  EXPECT_EQ(emitter->ID(), "mouth");
  // A stale aim point must not be used.
  run.pet->Data()->TargetPosition = Vector3(0.0f);
  auto* manager = SL::Battle::Shooting::ProjectileManager::Instance();
  ASSERT_NE(manager, nullptr);
  const size_t before = manager->AllProjectiles().size();
  // The fang's authored spread is taken out: on an aim one unit ahead it would turn the shot by up to
  // 17 degrees, by whatever the world's random draws happen to be.
  const auto sequence = bed.Sequence({0.0f});
  auto straight = std::make_shared<SL::Battle::Shooting::Shot>(*sequence->ShotSettings.front().shot.asset);
  for (auto& settings : straight->ProjectileSettings) settings.deltaX = settings.deltaZ = 0.0f;
  sequence->ShotSettings.front().shot.asset = straight;
  run.Run(sequence, 10);
  bed.scene.loop.Step(3);
  ASSERT_EQ(manager->AllProjectiles().size(), before + 1);
  const auto* fang = manager->AllProjectiles().back();
  EXPECT_GT(glm::dot(fang->GetTransform().Forward(), emitter->Forward()), 0.9999f);

  // A sequencer authored with no emitters fires nothing and still completes.
  auto& bare = bed.scene.world.CreateGameObject("Bare").AddComponent<PetAttackController>();
  bare.Initialize(run.pet->Character(), run.pet, manager->PoolTable());
  EXPECT_EQ(bare.GetEmitterById("mouth"), nullptr);
  int completions = 0;
  bare.RunShotSequence(bed.Sequence({0.0f}), [&completions] { ++completions; });
  bed.scene.loop.Step(5);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(manager->AllProjectiles().size(), before + 1);
}

}  // namespace
}  // namespace TW::RH::Tests::Pets
