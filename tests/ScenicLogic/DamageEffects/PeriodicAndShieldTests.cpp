// Burns, poisons and shields applied through the rules layer as in play, on characters of the effects
// bed: when each tick lands (counted from the visual's arrival), when the effect ends and gives its
// visual back, what a second application does, and when the hero is protected.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreLogic/Characteristics/HealthCharacteristic.h"
#include "ScenicLogic/Battle/DamageEffect/PeriodicDamageEffects.h"
#include "ScenicLogic/Battle/DamageEffect/ShieldEffects.h"
#include "ScenicLogic/EffectsBed.h"

namespace TW::RH::Tests::DamageEffects {
namespace {

using Engine::GameObject;
using Strings = std::vector<std::string>;

// A goblin hit by the hero's timed effects; its hits written down as seconds after the visual arrived.
struct TickBed {
  TickBed() {
    hitConnection =
        EffectsBed::ViewOf(goblin).DamageReceived.Connect([this](const CL::BattleLogic::HitInfo&) {
          hits.push_back(fmt::format("{:.2f}", bed.Now() - arrived));
        });
  }
  void Add(const std::string& id, ActiveEffectKind kind, const std::string& frequency,
           const std::string& duration, const std::string& multiplier = "1") {
    bed.rules.AddActiveEffect(id, kind,
                              {{"multiplier", multiplier}, {"frequency", frequency}, {"duration", duration}});
  }
  void Apply(const std::string& id) {
    bed.rules.effects.ApplyEffectById(
        id,
        EffectsBed::ViewOf(goblin).ModelPtr()
            ? std::dynamic_pointer_cast<CL::BattleLogic::ActiveEffects::IEffectReceiver>(
                  EffectsBed::ViewOf(goblin).ModelPtr())
            : nullptr,
        bed.hero, *bed.hero->ProjectileDamageCharacteristic());
  }
  // Frames until the listed effect's visual is there; the clock of the hits starts then.
  void WaitForVisual() {
    for (int frame = 0; frame < 20; ++frame) {
      const auto& listed = EffectsBed::HolderOf(goblin).AllDamageEffects();
      if (!listed.empty() && listed.front()->VisualEffect() != nullptr) break;
      bed.Step();
    }
    arrived = bed.Now();
    // A poison's first tick comes with its application, before any visual: not counted here.
    hits.clear();
  }
  [[nodiscard]] bool Listed() const { return !EffectsBed::HolderOf(goblin).AllDamageEffects().empty(); }

  EffectsBed bed;
  GameObject& hero = bed.MakeHero({0, 0, -3});
  GameObject& goblin = bed.MakeEnemy("Goblin", {0, 0, 3}, {.maxHp = 100000.0f});
  Strings hits;
  double arrived = 0.0;
  TW::RH::Common::Connection hitConnection;
};

// Hits at k x Frequency while the float sum stays below Duration, the tick reaching it included; then
// the effect leaves its holder and its visual goes back to its pool.
TEST(PeriodicDamageEffects, TicksLandAtEachFrequencyUpToTheTickThatReachesTheDuration) {
  struct TickCase {
    ActiveEffectKind kind;
    const char* frequency;
    const char* duration;
    Strings hits;
    const char* pool;
  };
  const TickCase cases[] = {
      {ActiveEffectKind::Fire, "0.5", "2", {"0.50", "1.00", "1.50", "2.00"}, "Blaze: 1"},
      {ActiveEffectKind::Ice, "1", "3", {"1.00", "2.00", "3.00"}, "Freeze: 1"},
      {ActiveEffectKind::PassiveFire, "2", "1", {"2.00"}, "Blaze: 1"},
      {ActiveEffectKind::Poison, "0.5", "1.5", {"0.50", "1.00", "1.50"}, "Poison: 1"},
  };
  for (const TickCase& row : cases) {
    SCOPED_TRACE(TW::RH::Common::EnumToString(row.kind));
    TickBed t;
    t.Add("timed", row.kind, row.frequency, row.duration);
    t.Apply("timed");
    t.WaitForVisual();
    t.bed.Advance(5.0);
    EXPECT_EQ(t.hits, row.hits);
    EXPECT_FALSE(t.Listed());
    EXPECT_NE(t.bed.Idle().find(row.pool), std::string::npos) << t.bed.Idle();
  }
}

// Hitting a passively burning goblin again restarts its count: hits 1 and 2, the refresh at 2.5 s,
// then 3, 4 and 5 with the end at 5. A second burn of the other kind changes nothing.
TEST(PeriodicDamageEffects, APassiveBurnAppliedAgainStartsItsCountOverAndABurnIgnoresIt) {
  {
    TickBed t;
    t.Add("passive_fire", ActiveEffectKind::PassiveFire, "1", "3");
    t.Apply("passive_fire");
    t.WaitForVisual();
    t.bed.AdvanceTo(t.arrived + 2.5);
    t.Apply("passive_fire");
    t.bed.Advance(4.0);
    EXPECT_EQ(t.hits, (Strings{"1.00", "2.00", "3.00", "4.00", "5.00"}));
    EXPECT_FALSE(t.Listed());
  }
  {
    TickBed t;
    t.Add("fire", ActiveEffectKind::Fire, "1", "3");
    t.Apply("fire");
    t.WaitForVisual();
    t.bed.AdvanceTo(t.arrived + 1.5);
    EffectsBed::HolderOf(t.goblin).AddEffect(DE::DamageEffectData{
        EffectsBed::HolderOf(t.goblin).AllDamageEffects().front()->Effect(), &EffectsBed::ViewOf(t.goblin)});
    t.bed.Advance(3.0);
    EXPECT_EQ(t.hits, (Strings{"1.00", "2.00", "3.00"}));
  }
}

// The carrier dies between two ticks: no later hit, the visual back in its pool once.
TEST(PeriodicDamageEffects, ACarrierThatDiesBetweenTicksTakesNoFurtherHit) {
  TickBed t;
  t.Add("fire", ActiveEffectKind::Fire, "1", "3");
  t.Apply("fire");
  t.WaitForVisual();
  t.bed.AdvanceTo(t.arrived + 1.5);
  EffectsBed::ViewOf(t.goblin).Kill();
  t.bed.Advance(3.0);
  EXPECT_EQ(t.hits, (Strings{"1.00"}));
  EXPECT_EQ(t.bed.Idle(), "Blaze: 1\n");
}

// A tick that kills the carrier is its last, also when it is the one that reaches the duration: the death
// finishes the effect and its holder lets go of it within that tick, and nothing of the effect runs after.
TEST(PeriodicDamageEffects, ATickThatKillsTheCarrierIsTheLast) {
  for (const ActiveEffectKind kind : {ActiveEffectKind::Fire, ActiveEffectKind::Ice}) {
    SCOPED_TRACE(TW::RH::Common::EnumToString(kind));
    TickBed t;
    t.Add("deadly", kind, "1", "1", "1000000");
    t.Apply("deadly");
    t.WaitForVisual();
    t.bed.Advance(4.0);
    EXPECT_EQ(t.hits.size(), 1u);
    EXPECT_FALSE(t.Listed());
    EXPECT_NE(t.bed.Idle().find(": 1"), std::string::npos) << t.bed.Idle();
  }
}

// A frequency of 0 would tick without end: it is reported with the effect's id, ticks once a frame and
// still ends after its duration.
TEST(PeriodicDamageEffects, AFrequencyOfZeroIsReportedAndTicksOnceAFrameUntilItsDuration) {
  TickBed t;
  t.Add("broken_burn", ActiveEffectKind::Fire, "0", "0.09");
  t.Apply("broken_burn");
  t.WaitForVisual();
  t.bed.Advance(1.0);
  EXPECT_FALSE(t.Listed());
  // 1/60 s a frame: the sixth frame reaches 0.09 s.
  EXPECT_EQ(t.hits.size(), 6u);
  ASSERT_FALSE(t.bed.logged.empty());
  EXPECT_NE(t.bed.logged.back().find("broken_burn"), std::string::npos) << t.bed.logged.back();
}

// The hero's shields: whether hits are ignored at moments after the visual arrived.
struct ShieldBed {
  void Add(const std::string& id, ActiveEffectKind kind,
           std::unordered_map<std::string, std::string> values) {
    bed.rules.AddActiveEffect(id, kind, std::move(values));
  }
  void Apply(const std::string& id) {
    bed.rules.effects.ApplyEffectById(id, bed.hero, bed.hero, *bed.hero->ProjectileDamageCharacteristic());
    for (int frame = 0; frame < 20; ++frame) {
      const auto& listed = EffectsBed::HolderOf(hero).AllDamageEffects();
      if (!listed.empty() && listed.front()->VisualEffect() != nullptr) break;
      bed.Step();
    }
    arrived = bed.Now();
  }
  [[nodiscard]] bool Protected() const { return bed.hero->HealthCharacteristic()->DamageDefence(); }
  [[nodiscard]] DE::ShieldDown* Dissolve() const {
    const auto& listed = EffectsBed::HolderOf(hero).AllDamageEffects();
    if (listed.empty() || listed.front()->VisualEffect() == nullptr) return nullptr;
    return listed.front()->VisualEffect()->GetGameObject().GetComponentInChildren<DE::ShieldDown>(true);
  }

  EffectsBed bed;
  GameObject& hero = bed.MakeHero({0, 0, 0});
  double arrived = 0.0;
};

// `Defence` of 2 s up every 5 s down: up, down, up again; its visual follows. `DefenceSingle` of 3 s: up
// for 3 s, then the effect is over.
TEST(ShieldEffects, TheShieldsComeAndGoInTheirRhythm) {
  struct Sample {
    double at;
    bool up;
  };
  struct ShieldCase {
    const char* name;
    ActiveEffectKind kind;
    std::unordered_map<std::string, std::string> values;
    std::vector<Sample> samples;
    bool listedAtEnd;
  };
  const ShieldCase cases[] = {
      {"defence 2/5",
       ActiveEffectKind::DamageDefence,
       {{"frequency", "7"}, {"duration", "2"}},
       {{0.1, true}, {1.9, true}, {2.1, false}, {6.9, false}, {7.1, true}, {8.9, true}, {9.1, false}},
       true},
      {"one shield",
       ActiveEffectKind::DamageDefenceSingle,
       {{"duration", "3"}},
       {{0.1, true}, {2.9, true}, {3.1, false}},
       false},
  };
  for (const ShieldCase& row : cases) {
    SCOPED_TRACE(row.name);
    ShieldBed s;
    s.Add("shield", row.kind, row.values);
    s.Apply("shield");
    for (const Sample& sample : row.samples) {
      s.bed.AdvanceTo(s.arrived + sample.at);
      EXPECT_EQ(s.Protected(), sample.up) << sample.at;
      const auto& listed = EffectsBed::HolderOf(s.hero).AllDamageEffects();
      if (!listed.empty() && listed.front()->VisualEffect() != nullptr) {
        EXPECT_EQ(listed.front()->VisualEffect()->GetGameObject().ActiveSelf(), sample.up) << sample.at;
      }
    }
    EXPECT_EQ(!EffectsBed::HolderOf(s.hero).AllDamageEffects().empty(), row.listedAtEnd);
  }
}

// The dissolve runs 5, then to 1 from 0.8 s to 1 s, then to -1 from 1.8 s to 2 s, whatever the shield's
// length.
TEST(ShieldEffects, TheDissolveRunsFromFiveToOneToMinusOneOverTwoSeconds) {
  ShieldBed s;
  s.Add("shield", ActiveEffectKind::DamageDefenceSingle, {{"duration", "3"}});
  s.Apply("shield");
  struct Sample {
    double at;
    float value;
  };
  // Halfway through a ramp its ease (out-quad, the tweens' default) has gone three quarters of the way.
  const Sample samples[] = {{0.05, 5.0f}, {0.75, 5.0f}, {0.9, 2.0f}, {1.05, 1.0f},
                            {1.75, 1.0f}, {1.9, -0.5f}, {2.1, -1.0f}};
  for (const Sample& sample : samples) {
    s.bed.AdvanceTo(s.arrived + sample.at);
    DE::ShieldDown* dissolve = s.Dissolve();
    ASSERT_NE(dissolve, nullptr);
    EXPECT_NEAR(dissolve->Value(), sample.value, 0.1f) << sample.at;
  }
}

// Cut short while the shield is up (the hero's effects reset, or the hero's death), `Defence` switches
// the protection off: the hero is never left immune.
TEST(ShieldEffects, ADefenceFinishedWhileUpLeavesTheHeroUnprotected) {
  const char* ends[] = {"reset", "death"};
  for (const char* end : ends) {
    SCOPED_TRACE(end);
    ShieldBed s;
    s.Add("shield", ActiveEffectKind::DamageDefence, {{"frequency", "7"}, {"duration", "2"}});
    s.Apply("shield");
    s.bed.AdvanceTo(s.arrived + 1.0);
    ASSERT_TRUE(s.Protected());
    if (std::string(end) == "reset")
      EffectsBed::HolderOf(s.hero).RemoveAllEffects();
    else
      EffectsBed::ViewOf(s.hero).Died.Emit();
    EXPECT_FALSE(s.Protected());
    s.bed.Advance(8.0);
    EXPECT_FALSE(s.Protected());
    EXPECT_EQ(s.bed.Idle(), "DamageDefence: 1\n");
  }
}

}  // namespace
}  // namespace TW::RH::Tests::DamageEffects
