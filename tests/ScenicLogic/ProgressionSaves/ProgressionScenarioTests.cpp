/*
 * Plays a game's progression over a temporary save folder, with a device that gives the clock and
 * the adverts. Every start builds a new store and new rules over the same folder, while the device
 * lives on in the fixture, so time moved forward between two starts is time spent away. The first
 * test changes many managers, saves, and compares the files after later starts; the second drives
 * the roulette's video spins. A test must start the game before it saves, and a reference from one
 * start is dead after the next.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "CoreLogic/Advertisement/Events/AdvertisementEvents.h"
#include "CoreLogic/TypeNames.h"
#include "EventRecorder.h"
#include "ProgressionRules.h"
#include "ScenicLogic/Advertisement/LocalAdvertisementProvider.h"
#include "ScenicLogic/SaveTestSupport.h"
#include "TestPaths.h"

namespace SaveTests {
namespace {

namespace Rules = TW::RH::CoreLogic;
using TW::RH::CoreLogic::Currency::CurrencyType;
using TW::RH::ScenicLogic::Advertisement::LocalAdvertisementProvider;
using TW::RH::ScenicLogic::Loader::Saves::PerFileStateProvider;
using TW::RH::Tests::ProgressionDevice;
using TW::RH::Tests::ProgressionRules;

// The device clock counts in milliseconds, so one hour is 3,600,000 and a day is 24 * kHour.
constexpr int64_t kHour = 3600 * 1000;

// The managers whose records this scenario follows, by their save keys.
constexpr std::array kRecords = {
    Rules::TypeNames::AccountManager,       Rules::TypeNames::EnergyManager,
    Rules::TypeNames::TalentManager,        Rules::TypeNames::UpgradeStatsManager,
    Rules::TypeNames::MercenaryManager,     Rules::TypeNames::EngineerManager,
    Rules::TypeNames::FortuneTellerManager, Rules::TypeNames::RouletteManager,
    Rules::TypeNames::TimeRewardManager,    Rules::TypeNames::StageRewardManager,
    Rules::TypeNames::CurrencyManager};

// The members go in reverse order: rules, then store, then the recorder whose services the store
// was given, and the device last. Keep that order when adding members.
class ProgressionScenarioTest : public DataDirTest {
 protected:
  // One start of the game over the save folder and the packed definitions, as the application core runs
  // it: set-up, then the mercenaries' offline income once.
  ProgressionRules& StartGame() {
    // The rules were built over the store, so they go before it. Dropping both first also means
    // that the next start can know the earlier game only through the folder and the device.
    rules_.reset();
    store_.reset();
    PerFileStateProvider::Options options{dataDir, nullptr, {}, nullptr, false};
    store_ = std::make_shared<PerFileStateProvider>(std::move(options), recorder_.Services());
    // The store is initialized before the rules are built, because the managers are constructed
    // over it.
    store_->Initialize();
    rules_ = std::make_unique<ProgressionRules>(Packed(), store_, device);
    // This fills OfflineCollect, which the scenario reads right after a start. Calling it again in
    // a test would count as a second payout calculation within one start.
    rules_->Get<Rules::BattleLogic::Mercenary::MercenaryManager>()->CalculateOfflineReward();
    return *rules_;
  }
  // ASSERT_EQ leaves just this helper when it fails, so the calling test carries on with the
  // failure recorded.
  void SaveGame() { ASSERT_EQ(store_->Save(false), Rules::StateLoading::SaveStatus::Written); }
  [[nodiscard]] std::string Saved(std::string_view key) const {
    return ReadText(SaveDir() / PerFileStateProvider::StateFileName(key));
  }
  // Read from disk on the first call and then shared by later starts in the same process, so
  // nobody may change it.
  static const std::string& Packed() {
    static const std::string text =
        ReadText(TW::RH::Tests::ContentDir() / "Definitions" / "Definitions.json");
    return text;
  }

  ProgressionDevice device;

 private:
  Recorder recorder_;
  std::shared_ptr<PerFileStateProvider> store_;
  std::unique_ptr<ProgressionRules> rules_;
};

TEST_F(ProgressionScenarioTest, ASecondStartAfterThreeHoursRestoresEveryRecordAndPaysTheOfflineIncomeOnce) {
  {
    // The reference points into the fixture's current rules. The block keeps it from being used
    // after the next StartGame has destroyed them.
    auto& rules = StartGame();
    auto& wallet = rules.Wallet();
    const Rules::Currency::CurrencyChanged gift{"daily_rewards"};
    wallet.AddCurrencyAmount(CurrencyType::Soft, 3000, &gift);
    rules.Get<Rules::Account::AccountManager>()->AddExperience(120);
    // The call fills both out-parameters. The talent is picked at random, so the second start
    // checks the overall talent level and not which talent it was.
    Rules::Talents::TalentType talent{};
    std::vector<Rules::Talents::TalentType> available;
    ASSERT_TRUE(rules.Get<Rules::Talents::TalentManager>()->TryToUpgradeRandomTalent(talent, available));
    rules.Get<Rules::BattleLogic::UpgradeStats::UpgradeShopManager>()->UpgradeStat("Stat_attack");
    // Spending 4 leaves 16 of 20. The renewal time is then set to the present, so the three hours
    // ahead count in full towards the refill.
    rules.Get<Rules::Energy::EnergyManager>()->AddEnergy(-4);
    rules.Get<Rules::Energy::EnergyManager>()->UpdateRenewTime(
        Rules::TimeManagement::Timestamp(device.Now()));
    rules.Get<Rules::BattleLogic::Mercenary::MercenaryManager>()->UpgradeLevelMercenarySpotByType("miner");
    ASSERT_TRUE(rules.Get<Rules::Roulette::RouletteManager>()->TryToSoftSpin());
    rules.Get<Rules::BattleLogic::EngineerManager>()->OnOffered();
    rules.Get<Rules::FortuneTeller::FortuneTellerManager>()->ADSpecialRewardUse();
    SaveGame();
  }
  std::map<std::string_view, std::string> first;
  for (const auto key : kRecords) first[key] = Saved(key);
  // Proves that real progress is in the file. Without it the comparison further down would also
  // pass for two equal records that hold no experience.
  EXPECT_EQ(nlohmann::json::parse(first[Rules::TypeNames::AccountManager])["ProgressionState"]["experience"],
            120);

  // The device is moved while no game code runs, so the next start sees one jump of three hours.
  device.Advance(3 * kHour);
  {
    auto& rules = StartGame();
    const auto mercenaries = rules.Get<Rules::BattleLogic::Mercenary::MercenaryManager>();
    // StartGame has already worked out the income, so the value is there before anything is
    // collected.
    EXPECT_EQ(mercenaries->GetMercenaryStateByType("miner")->OfflineCollect, 600)
        << "three hours, capped at 120 x 5";
    const auto account = rules.Get<Rules::Account::AccountManager>();
    EXPECT_EQ(account->ReachedLevel(), 2);
    EXPECT_EQ(rules.Get<Rules::Talents::TalentManager>()->Level(), 1);
    EXPECT_EQ(rules.Get<Rules::BattleLogic::UpgradeStats::UpgradeStatsManager>()->GetCurrentLevel(
                  Rules::BattleLogic::UpgradeStats::UpgradeType::Attack),
              1);
    EXPECT_EQ(rules.Get<Rules::Roulette::RouletteManager>()->GetSoftSpinPrice(), 150);
    EXPECT_EQ(rules.Get<Rules::BattleLogic::EngineerManager>()->OfferAmoutLeft(), 1);
    EXPECT_EQ(rules.Get<Rules::FortuneTeller::FortuneTellerManager>()->ADSpecialRewards(), 1);
    const auto energy = rules.Get<Rules::Energy::EnergyManager>();
    // The saved 16 comes back unchanged, since a start does not refill the meter by itself. Then
    // 180 minutes hold 15 periods of 12, more than the 4 points needed, and the meter stops at 20.
    // The renewal returns false although it refilled.
    EXPECT_EQ(energy->Energy(), 16);
    EXPECT_FALSE(energy->TryToRenewEnergy()) << "three hours of 12-minute periods refill the meter";
    EXPECT_EQ(energy->Energy(), 20);

    // Measured as a difference, so the check does not depend on what the earlier purchases and
    // spins left in the wallet.
    const int64_t soft = rules.Wallet().GetCurrencyAmount(CurrencyType::Soft);
    mercenaries->CollectSpotByType("miner", TW::RH::Common::Vector3(0.0f));
    EXPECT_EQ(rules.Wallet().GetCurrencyAmount(CurrencyType::Soft) - soft, 600);
    // Saves the collected state, which is what lets the third start find nothing left to pay.
    SaveGame();
  }
  for (const auto key : kRecords) {
    // These three records were changed on purpose by the second session: income collected, energy
    // refilled, soft currency added. The others must match the first save, compared as parsed JSON
    // so that layout and key order do not matter.
    if (key == Rules::TypeNames::MercenaryManager || key == Rules::TypeNames::EnergyManager ||
        key == Rules::TypeNames::CurrencyManager)
      continue;
    EXPECT_EQ(nlohmann::json::parse(Saved(key)), nlohmann::json::parse(first[key]))
        << key << " came back whole";
  }
  {
    // The clock has not moved since the last save, so any income here would be the old three hours
    // paid again.
    auto& rules = StartGame();
    const auto mercenaries = rules.Get<Rules::BattleLogic::Mercenary::MercenaryManager>();
    EXPECT_EQ(mercenaries->GetMercenaryStateByType("miner")->OfflineCollect, 0)
        << "the time away is paid once";
    EXPECT_EQ(mercenaries->GetMercenaryStateByType("miner")->CurrentLevel, 1);
  }
}

class RouletteAdvertTest : public ProgressionScenarioTest {
 protected:
  // Runs before StartGame, so the rules are built from a device that already has the advert
  // provider.
  RouletteAdvertTest() {
    ads = std::make_shared<LocalAdvertisementProvider>();
    device.ads = ads;
  }
  std::shared_ptr<LocalAdvertisementProvider> ads;
};

TEST_F(RouletteAdvertTest, VideoSpinsGoThroughTheAdvertisingStandInAndEachMovesTheReset) {
  auto& rules = StartGame();
  const auto roulette = rules.Get<Rules::Roulette::RouletteManager>();
  TW::RH::Tests::EventRecorder<Rules::Advertisement::Events::RewardedAdComplete> completed(*rules.bus);
  int spins = 0;
  // The counter moves just when the roulette calls back, so it counts granted spins and not
  // attempts.
  const auto spin = [&] { roulette->AdSpin([&] { ++spins; }); };

  // Here the video is shown but earns nothing; in the next attempt there is none to show. That is
  // why one showing is expected after two attempts.
  ads->SetOutcomes({.RewardedAvailable = true, .RewardedEarned = false});
  spin();
  ads->SetOutcomes({.RewardedAvailable = false});
  spin();
  EXPECT_EQ(spins, 0) << "a failed or missing video changes nothing";
  EXPECT_EQ(ads->ShownRewarded().size(), 1u);
  EXPECT_EQ(roulette->RemainingTime().value, 24 * kHour);

  ads->SetOutcomes({});
  // The spins fall at 1, 2 and 3 hours. A reset counted from the first one would now be 22 hours
  // away, so the 24 hours expected below show that every spin moves it.
  for (int i = 0; i < 3; ++i) {
    device.Advance(kHour);
    spin();
  }
  EXPECT_EQ(spins, 3);
  EXPECT_FALSE(roulette->HasAdSpin()) << "three video spins a day";
  EXPECT_EQ(roulette->RemainingTime().value, 24 * kHour) << "the reset comes 24 h after the last video spin";
  // The recorder was listening during the two fruitless attempts too, so a size of 3 also shows
  // that they raised no completion. Asserted because the next line indexes the list.
  ASSERT_EQ(completed.Of<Rules::Advertisement::Events::RewardedAdComplete>().size(), 3u);
  EXPECT_EQ(completed.Of<Rules::Advertisement::Events::RewardedAdComplete>()[0],
            (Rules::Advertisement::Events::RewardedAdComplete{
                "VideoRewarded", Rules::Advertisement::AdvertisingPlacementType::Roulette,
                Rules::Advertisement::TypeReward::RouletteSpin, 1}));
  EXPECT_EQ(ads->ShownRewarded().back(), "VideoRewarded");

  // One millisecond short of the reset the spins stay used up; the next millisecond brings them
  // back. The state is brought up to date by TryUpdateState, so it is called after each move of
  // the clock.
  device.Advance(24 * kHour - 1);
  roulette->TryUpdateState();
  EXPECT_FALSE(roulette->HasAdSpin());
  device.Advance(1);
  roulette->TryUpdateState();
  EXPECT_TRUE(roulette->HasAdSpin());
}

}  // namespace
}  // namespace SaveTests
