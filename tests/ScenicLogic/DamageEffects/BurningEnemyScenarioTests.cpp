// A played moment on a stage with real sensors: a burning goblin walks through the hero's poison puddle,
// past the hero, twice. What is hit, when each pooled object is taken and given back, and that the
// second time round every object comes from its pool.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ScenicLogic/Battle/EnvironmentEffect/EnvironmentEffectController.h"
#include "ScenicLogic/EffectsBed.h"
#include "ScenicLogic/ProbeEffects.h"

namespace TW::RH::Tests::DamageEffects {
namespace {

namespace EE = SL::Battle::EnvironmentEffect;
using Engine::GameObject;
using Strings = std::vector<std::string>;

TEST(BurningEnemyScenario, AGoblinOnFireWalksThroughAPuddleTwiceAndTheSecondTimeNothingNewIsMade) {
  ProbeRegistration probes;
  EffectsBed bed;
  GameObject& hero = bed.MakeHero({0, 0, -2.5f});
  GameObject& goblin = bed.MakeEnemy("Goblin", {-4, 0, 0});
  Journal().endAfter = 3.0;  // the burn's length

  // Each round: the puddle (5 s, aimed at enemies) at the origin, the goblin set on fire and walking
  // from x -4 to 4 at 2 units a second; written down: every hit and every change of the idle counts.
  auto round = [&] {
    Strings timeline;
    std::string idle;
    size_t hits = bed.applier->hits.size();
    auto& puddle = *bed.Take("PoisonPuddle", {0, 0, 0}).GetComponent<EE::LastingEEController>();
    bed.origin = bed.Now();
    goblin.GetTransform().SetPosition({-4, 0, 0});
    puddle.Init(&EffectsBed::ViewOf(hero), bed.applier, 0.0f, 5.0f, "Enemy");
    EffectsBed::HolderOf(goblin).AddEffect(DE::DamageEffectData{
        std::make_shared<ProbeModel>(ActiveEffectKind::Fire), &EffectsBed::ViewOf(goblin)});
    while (bed.Now() - bed.origin < 7.0) {
      const double t = bed.Now() - bed.origin;
      goblin.GetTransform().SetPosition({std::min(4.0f, static_cast<float>(-4.0 + 2.0 * t)), 0, 0});
      bed.Step();
      for (; hits < bed.applier->hits.size(); ++hits) timeline.push_back("hit " + bed.applier->hits[hits]);
      std::string now = bed.Idle();
      std::replace(now.begin(), now.end(), '\n', ' ');
      if (now != idle) timeline.push_back(fmt::format("{:.1f} idle {}", bed.Now() - bed.origin, now));
      idle = now;
      if (std::abs(t - 2.0) < 1e-3) {
        // The fire burns on the goblin's head as it walks.
        const auto& burning = EffectsBed::HolderOf(goblin).AllDamageEffects();
        EXPECT_EQ(burning.size(), 1u);
        if (!burning.empty() && burning.front()->VisualEffect() != nullptr) {
          EXPECT_NEAR(burning.front()->VisualEffect()->GetTransform().Position().x,
                      goblin.GetTransform().Position().x, 0.05f);
        }
      }
    }
    return timeline;
  };

  // Both rounds: the fire's visual taken at once, the goblin hit as it enters (x -1.8, at 1.1 s) and a
  // second later, never the hero beside the puddle; the fire goes out at 3 s, the puddle's particles stop
  // at 5 s and their last one dies at 5.8 s, when the puddle goes back.
  const Strings played{"0.0 idle PoisonPuddle: 0 Blaze: 0 ", "hit Goblin PoisonPuddle 1.1",
                       "hit Goblin PoisonPuddle 2.1", "3.0 idle PoisonPuddle: 0 Blaze: 1 ",
                       "5.8 idle PoisonPuddle: 1 Blaze: 1 "};
  EXPECT_EQ(round(), played);
  const auto warmedUp = bed.factory->made;
  EXPECT_EQ(round(), played);
  EXPECT_EQ(bed.factory->made, warmedUp);
  EXPECT_EQ(warmedUp, (std::map<std::string, int>{{"Blaze", 1}, {"PoisonPuddle", 1}}));
  EXPECT_TRUE(bed.failures.empty());
}

}  // namespace
}  // namespace TW::RH::Tests::DamageEffects
