/*
 * Runs the real rules container over the packed definitions and checks that managers are connected
 * to each other, not just registered. GameRules builds and sets up a complete container for each
 * test, and the tests fetch managers from it by type. One test emits the daily signal and reads
 * the counters of three managers. The other compares interface lookups with the concrete managers,
 * applies a reward bundle and looks for the mercenaries among the tickables. The expected numbers
 * come from the packed definitions and the rules together, so a change in either can move them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "CoreLogic/Account/AccountManager.h"
#include "CoreLogic/Assembly/CoreLogicManager.h"
#include "CoreLogic/BattleLogic/EngineerManager.h"
#include "CoreLogic/BattleLogic/Mercenary/MercenaryManager.h"
#include "CoreLogic/BattleLogic/UpgradeStats/UpgradeStatsManager.h"
#include "CoreLogic/Container/CoreAssembly.h"
#include "CoreLogic/DataLoading/ILevelDataLoader.h"
#include "CoreLogic/Energy/EnergyManager.h"
#include "CoreLogic/FortuneTeller/FortuneTellerManager.h"
#include "CoreLogic/NoLevels.h"
#include "CoreLogic/Rewards/RewardsManager.h"
#include "CoreLogic/Talents/TalentManager.h"
#include "CoreLogic/TimeManagement/TimeManager.h"
#include "TestPaths.h"
#include "TextStateProvider.h"

namespace {

using namespace TW::RH::CoreLogic;

using TW::RH::Tests::NoLevels;

// The game's own container over the packed definitions, set up.
class GameRules {
 public:
  // Follows the order the container needs: complete settings first, then the level loader in the
  // caller's collection, then construction, then setup. If the definitions file cannot be opened,
  // the text stays empty and FromJson throws, which fails the test.
  GameRules() {
    std::ifstream in(TW::RH::Tests::ContentDir() / "Definitions" / "Definitions.json", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    Container::CoreLogicSettings settings;
    settings.Assemblies = {&Container::CoreAssembly::Get()};
    settings.AllData = std::make_shared<const Common::Definitions>(Common::Definitions::FromJson(text.str()));
    settings.Config = std::make_shared<Configurations::MainConfig>();
    settings.Time = std::make_shared<TimeManagement::TimeTool>(
        std::make_shared<TimeManagement::SharedLogicTime>(), settings.Config, nullptr);
    settings.EventManager = std::make_shared<TW::RH::CoreLogic::Events::EventManager>();
    // Gives the managers a state to work on, since setup and the later calls read and change
    // player state.
    settings.StateProvider = std::make_shared<TW::RH::Tests::TextStateProvider>();
    Container::ServiceCollection presentation;
    presentation.AddInstance<DataLoading::ILevelDataLoader>(std::make_shared<NoLevels>());
    core = std::make_unique<Container::CoreLogicManager>(std::move(settings), presentation);
    // An ASSERT cannot be used in a constructor because it returns a value-less result, so a
    // failed build is recorded here and construction goes on.
    EXPECT_FALSE(core->FailedToGetManagerServices);
    core->SetupManagers();
  }
  template <class T>
  std::shared_ptr<T> Get() {
    // A missing registration throws an error that names the type, so the tests can use the result
    // without a null check.
    return core->GetServiceProvider()->GetRequiredService<T>();
  }
  std::unique_ptr<Container::CoreLogicManager> core;
};

// The three managers are not called directly after the signal; a counter that keeps its old value
// means that its manager is not subscribed.
TEST(ProgressionWiring, TheTimeManagersDailyRestoreReachesEveryDailyCounter) {
  GameRules rules;
  const auto energy = rules.Get<Energy::EnergyManager>();
  const auto teller = rules.Get<FortuneTeller::FortuneTellerManager>();
  const auto engineer = rules.Get<BattleLogic::EngineerManager>();
  // Moves the counters off their full values first. Without this, a restore that never arrived
  // could look like one that worked.
  energy->SetCountAdsViews(0);
  teller->SetADSpecialRewards(0);
  engineer->OnOffered();
  // The expectations follow at once, so the handlers have to run inside Emit and not on a later
  // tick.
  rules.Get<TimeManagement::TimeManager>()->DayRestored.Emit();
  EXPECT_EQ(energy->CountAdsViews(), 3);
  EXPECT_EQ(teller->ADSpecialRewards(), 2);
  EXPECT_EQ(engineer->OfferAmoutLeft(), 2);
}

// If an interface were registered apart from its class, other rules would read a second instance
// whose state does not change. Comparing addresses excludes that.
TEST(ProgressionWiring, TheInterfacesOtherRulesReadAreTheProgressionManagers) {
  GameRules rules;
  // The concrete pointer is converted to the interface before comparing, because a base subobject
  // may have a different address from the whole object.
  EXPECT_EQ(rules.Get<Energy::IEnergyManager>().get(),
            static_cast<Energy::IEnergyManager*>(rules.Get<Energy::EnergyManager>().get()));
  EXPECT_EQ(rules.Get<Account::IAccountManager>().get(),
            static_cast<Account::IAccountManager*>(rules.Get<Account::AccountManager>().get()));
  EXPECT_EQ(rules.Get<Talents::ITalentManager>().get(),
            static_cast<Talents::ITalentManager*>(rules.Get<Talents::TalentManager>().get()));
  EXPECT_EQ(rules.Get<BattleLogic::UpgradeStats::IUpgradeStatsManager>().get(),
            static_cast<BattleLogic::UpgradeStats::IUpgradeStatsManager*>(
                rules.Get<BattleLogic::UpgradeStats::UpgradeStatsManager>().get()));

  // A bundle's energy and experience now reach their managers.
  Rewards::RewardItems bundle;
  bundle.Energy = 5;
  bundle.AddExperience(120);
  // Goes through RewardsManager instead of the two target managers, so the checks below cover the
  // path from a bundle to both of them.
  rules.Get<Rewards::RewardsManager>()->ApplyReward(bundle, "daily_rewards");
  EXPECT_EQ(rules.Get<Energy::EnergyManager>()->Energy(), 25);
  EXPECT_EQ(rules.Get<Account::AccountManager>()->ReachedLevel(), 2);
  const auto ticks = rules.core->GetTickables();
  // The cast gives the search value the element type of the list. Shared pointers compare by
  // address, so this finds the very instance the container hands out.
  EXPECT_NE(
      std::find(ticks.begin(), ticks.end(),
                std::static_pointer_cast<ITickable>(rules.Get<BattleLogic::Mercenary::MercenaryManager>())),
      ticks.end())
      << "the mercenaries are ticked";
}

}  // namespace
