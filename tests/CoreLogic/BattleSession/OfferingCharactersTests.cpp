/*
 * Checks which characters a session asks to appear on a stage and how their ability offers are
 * settled. The fixture runs a session over a single stage, with the engineer's service added;
 * starting, loading and winning the stage leave requests with the NPC control, which the tests
 * read as text. An offer is generated for its holder, kept in the session state, and ends when one
 * of its ids is chosen or it is declined.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CoreLogic/BattleLogic/BossFightSystem.h"
#include "CoreLogic/BattleLogic/EngineerManager.h"
#include "CoreLogic/BattleLogic/NpcManagement/NpcControlSystem.h"
#include "CoreLogic/SessionWorld.h"

namespace TW::RH::Tests::Session {
namespace {

using CL::BattleLogic::HitInfo;
using CL::BattleLogic::HitType;
using CL::BattleLogic::LuckyWheel::LuckyWheelType;
using CL::BattleLogic::NpcManagement::FortuneTellerAppearData;
using CL::BattleLogic::NpcManagement::NpcType;
using CL::Chapters::StageType;

// The session over one stage of the given type, with the engineer's camp service.
class OfferingTest : public ::testing::Test {
 protected:
  SessionWorld& Start(StageType type) {
    // The same ID is used by Requests to ask for the stage's requests, and it is the one recorded
    // when the stage is won.
    stage_.ID = 7;
    stage_.StageType = type;
    device.chapters->stages = {{stage_, nullptr}};
    return Begin();
  }
  // The stage stays set on the device, so the next session runs over the same stage from the saved
  // state.
  SessionWorld& Restart() {
    device.store->Save(false, {});
    device.store->registered.clear();
    return Begin();
  }
  // The requests of the stage, each as its character (and wheel, for the fortune teller).
  [[nodiscard]] std::vector<std::string> Requests() const {
    std::vector<std::string> names;
    // Reading leaves the requests in place: a later call returns the earlier ones again along with
    // the new, and several tests count on that.
    for (const auto& request : world_->battle->NpcControl()->TakeAllRequestsForStage(stage_.ID)) {
      std::string name(TW::RH::Common::EnumToString(request->NpcType()));
      // The cast gives null for other characters, so only a fortune teller gets a wheel after the
      // name.
      if (const auto* teller = dynamic_cast<const FortuneTellerAppearData*>(request.get()))
        name += std::string(" ") + std::string(TW::RH::Common::EnumToString(teller->WheelType));
      names.push_back(name);
    }
    return names;
  }
  [[nodiscard]] const std::vector<std::string>& Taken() const {
    return world_->battle->State()->AbilityState.AppliedAbilities;
  }
  [[nodiscard]] CL::BattleLogic::EngineerManager& Engineer() const { return *engineer_; }
  SessionWorld& World() { return *world_; }

  Device device;

 private:
  SessionWorld& Begin() {
    world_.reset();
    // The callback adds the engineer's manager to the services of the world, so that it can be
    // resolved from the provider below.
    world_ = std::make_unique<SessionWorld>(
        device, kSessionDefinitions,
        [](CL::Container::ServiceCollection& s) { s.AddSingleton<CL::BattleLogic::EngineerManager>(); });
    engineer_ = world_->provider->GetRequiredService<CL::BattleLogic::EngineerManager>();
    // The manager is resolved and set up before the session starts, so it is ready when the first
    // stage events come.
    engineer_->Setup();
    EXPECT_EQ(world_->StartSession(), nullptr);
    return *world_;
  }

  CL::Chapters::StageData stage_;
  std::unique_ptr<SessionWorld> world_;
  std::shared_ptr<CL::BattleLogic::EngineerManager> engineer_;
};

TEST_F(OfferingTest, EachStageTypeAsksForItsCharacterAtTheStartAndAtEachLoad) {
  const struct {
    StageType type;
    std::vector<std::string> atStart;
  } cases[] = {{StageType::Angel, {"Angel"}},
               {StageType::Start, {}},  // no starting wheel in the session's chapter
               {StageType::Normal, {}},
               {StageType::MiniBoss, {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    // A new device keeps the saved session of the former case out of this one.
    device = Device();
    auto& world = Start(c.type);
    EXPECT_EQ(Requests(), c.atStart);
    world.battle->OnStageLoaded();
    // The start has left one set of requests and the load adds the same set again. For the angel
    // stage that makes two entries, for the others still none.
    std::vector<std::string> twice = c.atStart;
    twice.insert(twice.end(), c.atStart.begin(), c.atStart.end());
    EXPECT_EQ(Requests(), twice) << "all for the same stage";
  }
}

TEST_F(OfferingTest, AMiniBossWonWithoutALossGivesTheDemonAndWithOneTwoWheels) {
  const struct {
    const char* name;
    float damage;
    bool heal;
    std::vector<std::string> requests;
  } cases[] = {{"unhurt", 0.0f, false, {"Demon"}},
               {"hurt", 5.0f, false, {"FortuneTeller Boss", "FortuneTeller Special"}},
               {"hurt then healed", 5.0f, true, {"FortuneTeller Boss", "FortuneTeller Special"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    device = Device();
    auto& world = Start(StageType::MiniBoss);
    auto* fight = world.battle->BossFightSystem();
    ASSERT_NE(fight, nullptr);
    std::vector<bool> starts;
    int finishes = 0;
    const auto a = fight->BossFightStart.Connect([&](bool boss) { starts.push_back(boss); });
    const auto b = fight->BossFightFinish.Connect([&] { ++finishes; });
    // Loading the stage starts the fight, so the damage and the healing have to fall between this
    // call and CompleteStage to count for it.
    world.battle->OnStageLoaded();
    EXPECT_EQ(starts, std::vector<bool>{true});
    const auto& health = world.battle->Player()->HealthCharacteristic();
    if (c.damage > 0) world.battle->Player()->Hit(HitInfo(HitType::Normal, c.damage));
    // Healing to full before the win does not undo the loss: the result is the same two wheels as
    // without healing.
    if (c.heal) health->AddHealth(health->MaxHealth());
    world.battle->CompleteStage();
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(Requests(), c.requests);
  }
}

TEST_F(OfferingTest, AStageThatIsNoBossFightStartsAsOneAndAsksForNothingWhenWon) {
  // The final boss raises the start signal with true just like a mini boss, but winning leaves no
  // request for any character.
  auto& world = Start(StageType::FinalBoss);
  std::vector<bool> starts;
  const auto a =
      world.battle->BossFightSystem()->BossFightStart.Connect([&](bool boss) { starts.push_back(boss); });
  world.battle->OnStageLoaded();
  world.battle->CompleteStage();
  EXPECT_EQ(starts, std::vector<bool>{true});
  EXPECT_TRUE(Requests().empty());
  EXPECT_EQ(device.chapters->passed,
            (std::vector<std::pair<std::string, int32_t>>{{world.battle->CurrentChapterId(), 7}}))
      << "the chapter's progress reaches the won stage";
}

TEST_F(OfferingTest, TheAngelsOfferFillsBothSlotsSurvivesARestartAndItsChoiceIsTaken) {
  Start(StageType::Angel);
  const auto offer = World().battle->GenerateRandomAbilities(AbilityHolder::Angel);
  // One id per slot, in the order of the slots.
  const std::vector<std::string> expected{"strength", "iron_skin"};
  EXPECT_EQ(offer, expected) << "the slot list, then the last-slot list; slot 2 is not used";

  auto& next = Restart();
  EXPECT_EQ(next.battle->GenerateRandomAbilities(AbilityHolder::Angel), expected) << "the same offer";
  // An id outside the offer is ignored and leaves the offer open, so that "iron_skin" can still be
  // chosen next.
  next.battle->SelectAbility("plague", AbilityHolder::Angel);
  EXPECT_TRUE(std::find(Taken().begin(), Taken().end(), "plague") == Taken().end()) << "not offered";
  next.battle->SelectAbility("iron_skin", AbilityHolder::Angel);
  EXPECT_EQ(std::count(Taken().begin(), Taken().end(), "iron_skin"), 1);
  EXPECT_TRUE(next.battle->State()->AngelState.IsApplied);
  EXPECT_FALSE(next.battle->State()->AngelState.LastGeneratedAbilities);
}

TEST_F(OfferingTest, TheDemonsChoiceAppliesItsPriceTooAndADeclineOnlyDecides) {
  auto& world = Start(StageType::Normal);
  const float maxBefore = world.battle->Player()->MaxHP();
  EXPECT_EQ(world.battle->GenerateRandomAbilities(AbilityHolder::Demon),
            std::vector<std::string>{"keen_edge"});
  // Choices are appended, so whatever stands after this position was added by the demon's choice:
  // the ability first, then its price.
  const size_t before = Taken().size();
  world.battle->SelectAbility("keen_edge", AbilityHolder::Demon);
  EXPECT_EQ(std::vector<std::string>(Taken().begin() + static_cast<std::ptrdiff_t>(before), Taken().end()),
            (std::vector<std::string>{"keen_edge", "decrease_maxHP"}));
  EXPECT_LT(world.battle->Player()->MaxHP(), maxBefore);

  // The second half needs a session without the offer already taken and without the lowered
  // health. The reference world is dead once Start has run.
  device = Device();
  auto& other = Start(StageType::Normal);
  ASSERT_TRUE(other.battle->GenerateRandomAbilities(AbilityHolder::Demon));
  other.battle->DeclineAbility(AbilityHolder::Angel);
  EXPECT_TRUE(other.battle->State()->DemonState.LastGeneratedAbilities) << "another holder changes nothing";
  // A decline by the right holder clears the offer and marks it as decided, just as a choice does.
  other.battle->DeclineAbility(AbilityHolder::Demon);
  EXPECT_TRUE(other.battle->State()->DemonState.IsApplied);
  EXPECT_FALSE(other.battle->State()->DemonState.LastGeneratedAbilities);
}

TEST_F(OfferingTest, TheEngineerComesOnceAfterANormalStageAndDrawsOnlyWhileHeMayCome) {
  auto& world = Start(StageType::Normal);
  const auto random = world.battle->Random();
  // A copy of the generator before the stage is won, used to count how many numbers the win draws.
  TW::RH::Common::SystemRandom untouched = *random;
  world.battle->CompleteStage();
  EXPECT_EQ(Requests(), std::vector<std::string>{"Engineer"});
  // The appearance alone does not use up the offer; one is still left.
  EXPECT_EQ(Engineer().OfferAmoutLeft(), 1);
  EXPECT_TRUE(world.battle->State()->EngineerSystemState.IsOffered);
  (void)untouched.NextDouble();
  // The copy has been moved on by one number, the single draw the win should cost. Equal next
  // values show that both generators stand at the same place.
  TW::RH::Common::SystemRandom afterOneDraw = untouched;
  EXPECT_EQ(random->Next(), afterOneDraw.Next()) << "one draw for the first chance";

  // Copied anew because the comparison above has moved the session's generator on.
  TW::RH::Common::SystemRandom reference = *random;
  world.battle->CompleteStage();
  // The one request is still the first; a second appearance would show up here as another entry.
  EXPECT_EQ(Requests(), std::vector<std::string>{"Engineer"}) << "at most once a session";
  EXPECT_EQ(random->Next(), reference.Next()) << "no draw once he was offered";
  EXPECT_EQ(world.battle->GenerateRandomAbilities(AbilityHolder::Engineer),
            std::vector<std::string>{"keen_edge"});
}

}  // namespace
}  // namespace TW::RH::Tests::Session
