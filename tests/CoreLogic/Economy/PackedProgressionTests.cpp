/*
 * Reads the packed Definitions.json and checks that the progression tables fit together. Packed
 * hands out the parsed content, and each test looks up one container in it and walks its rows. The
 * checks concern structure rather than balance: levels without gaps, a row for each enum value,
 * one currency per mercenary step, a price for each talent upgrade. Containers are asserted before
 * use, since the lines after them dereference the pointers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "CoreLogic/BattleLogic/EngineerData.h"
#include "CoreLogic/BattleLogic/UpgradeStats/UpgradeStatsDataContainer.h"
#include "CoreLogic/Common/Definitions.h"
#include "CoreLogic/Defaults/Data/CommonData.h"
#include "CoreLogic/Energy/EnergyData.h"
#include "CoreLogic/FortuneTeller/FortuneTellerData.h"
#include "CoreLogic/Mercenary/Data/MercenaryDataContainer.h"
#include "CoreLogic/Meta/TimeReward/TimeRewardSettingsData.h"
#include "CoreLogic/Roulette/RouletteCommonData.h"
#include "CoreLogic/Roulette/RouletteRewardData.h"
#include "CoreLogic/Talents/TalentProgression.h"
#include "CoreLogic/TaroCards/TaroUpgradeData.h"
#include "TestPaths.h"

namespace {

using namespace TW::RH::CoreLogic;

// The static local is filled on the first call, so the file is read once per run and the tests
// share one const copy.
const Common::Definitions& Packed() {
  static const Common::Definitions definitions = [] {
    std::ifstream in(TW::RH::Tests::ContentDir() / "Definitions" / "Definitions.json", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return Common::Definitions::FromJson(text.str());
  }();
  return definitions;
}

TEST(PackedProgression, EveryUpgradableStatHasItsShopRowAndGaplessLevels) {
  const auto upgrades = Packed().Find<BattleLogic::UpgradeStats::UpgradeStatsDataContainer>();
  ASSERT_NE(upgrades, nullptr);
  // Walks the enum's own name table, so a type added there without stats or rows fails here
  // without an edit to the test.
  for (const auto& entry : TW::RH::Common::kEnumNames<BattleLogic::UpgradeStats::UpgradeType>) {
    SCOPED_TRACE(entry.name);
    ASSERT_TRUE(upgrades->StatsByType.contains(entry.value));
    const auto rows = upgrades->UpgradesByType.find(entry.value);
    ASSERT_NE(rows, upgrades->UpgradesByType.end());
    // The position must equal the level: rows 0, 1, 3 would fail at position 2.
    for (size_t level = 0; level < rows->second.size(); ++level)
      EXPECT_EQ(rows->second[level].Level, static_cast<int32_t>(level));
  }
}

TEST(PackedProgression, TheMercenariesHaveTheirStepsAndEveryAltarTraitItsLevelZero) {
  const auto mercenaries = Packed().Find<Mercenary::Data::MercenaryDataContainer>();
  ASSERT_NE(mercenaries, nullptr);
  EXPECT_GT(mercenaries->MercenarySettings.TimerDelay, 0);
  for (const auto& rows : {mercenaries->OfflineAltarUpgradeData, mercenaries->OnlineAltarUpgradeData,
                           mercenaries->RosterAltarUpgradeData}) {
    EXPECT_TRUE(rows.contains(0));
    // The map's last key is the highest level, and each level below it must be present too.
    for (int32_t level = 0; level <= rows.rbegin()->first; ++level)
      EXPECT_TRUE(rows.contains(level)) << level;
  }
  for (const auto& entry : mercenaries->MercenaryCommon) {
    const auto& kind = entry.second;
    // Stops before MaxLevel: a kind with MaxLevel 3 needs rows for 0, 1 and 2, each priced in
    // exactly one currency.
    for (int32_t level = 0; level < kind.MaxLevel; ++level) {
      const bool found =
          std::any_of(mercenaries->Mercenaries.begin(), mercenaries->Mercenaries.end(), [&](const auto& e) {
            return e.second.MercenaryType == kind.MercenaryType && e.second.Level == level &&
                   e.second.CurrencyCost.size() == 1;
          });
      EXPECT_TRUE(found) << kind.MercenaryType << " " << level;
    }
  }
}

TEST(PackedProgression, TheCommonTablesOfTheProgressionAreThereAndEveryTalentRowReads) {
  const auto common = Packed().Find<Defaults::Data::CommonData>();
  ASSERT_NE(common, nullptr);
  EXPECT_TRUE(common->Energy() && common->AccountProgression() && common->EngineerData() &&
              common->FortuneTeller() && common->RouletteCommonData() && common->TimerRewardSettings() &&
              common->TimeReward());
  ASSERT_TRUE(common->RouletteRewardData());
  EXPECT_EQ(common->RouletteRewardData()->size(), 7u) << "a prize row for every rarity the wheel reaches";
  ASSERT_TRUE(common->TaroUpgradeData());
  // Strictly rising, so two rows of the same rareness fail as well as a wrong order.
  for (size_t i = 1; i < common->TaroUpgradeData()->size(); ++i)
    EXPECT_LT((*common->TaroUpgradeData())[i - 1].Rareness, (*common->TaroUpgradeData())[i].Rareness);

  ASSERT_TRUE(common->Talents() && common->TalentsProgression());
  // The real progression class reads the packed tables here, with a fresh state and an event
  // manager of its own.
  const Talents::TalentProgression talents(std::make_shared<TW::RH::CoreLogic::Events::EventManager>(),
                                           *common->Talents(), *common->TalentsProgression(),
                                           std::make_shared<Talents::TalentProgressionState>(), nullptr);
  int32_t upgrades = 0;
  for (const auto& row : *common->Talents()) {
    const auto* talent = talents.GetTalentData(row.Type);
    ASSERT_NE(talent, nullptr) << row.ID();
    // The key is an index into the talent's keys, and each must be readable at this row's level.
    for (int32_t key = 0; key < static_cast<int32_t>(talent->Keys().size()); ++key)
      EXPECT_NO_THROW((void)talent->GetParam(row.Level, key)) << row.ID();
    ++upgrades;
  }
  // Each talent row counts as one upgrade, so the progression's last level must equal the number
  // of rows.
  EXPECT_EQ(talents.MaxLevel(), upgrades) << "a price for every upgrade";
}

}  // namespace
