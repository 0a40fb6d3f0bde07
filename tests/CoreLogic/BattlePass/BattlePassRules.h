// One start of the rules layer with the daily quests and the battle pass over a season record of the
// test's own: two seasons back to back from 2024-05-10 15:00 UTC, a week each.
#pragma once

#include <memory>
#include <string>

#include <fmt/format.h>

#include "CoreLogic/BattlePass/BattlePassManager.h"
#include "CoreLogic/BattlePass/Events/BattlePassEvents.h"
#include "CoreLogic/QuestRules.h"
#include "CoreLogic/Shop/ShopManager.h"

namespace TW::RH::Tests::BattlePass {

using namespace TW::RH::Tests::Quests;
namespace BP = TW::RH::CoreLogic::BattlePass;

inline constexpr int64_t kSeasonOneStart = kMay10At15;
inline constexpr int64_t kWeekMs = 7 * kDayMs;
inline constexpr int64_t kSeasonTwoStart = kSeasonOneStart + kWeekMs;
inline constexpr int64_t kSeasonTwoEnd = kSeasonTwoStart + kWeekMs;

// Season one: N 5, L 100, A 2, E 50, 0.333 hard per point; five free rows paying 10 soft and five
// premium rows paying 3 hard, an additional row paying 3 hard. Season two: N 3, L 100, A 1, E 100,
// three free rows, no premium rows.
struct SeasonParts {
  std::string seasonOne =
      R"("levels_exp":100,"add_levels_exp":50,"features":["Energy40","accountexp10","BattleMasterNoAds"])";
  std::string seasonTwo = R"("levels_exp":100,"add_levels_exp":100,"features":["Energy30"])";
  bool withSeasonOne = true;
  std::string freeGroup = "g_soft";
};

inline std::string BattlePassRecord(const SeasonParts& parts) {
  const auto seconds = [](int64_t ms) { return ms / 1000; };
  std::string seasons;
  if (parts.withSeasonOne)
    seasons += fmt::format(
        R"({{"id":"s1","name":"First","seas_number":1,"rew_cont_id":"c1","start_date":{},"end_date":{},
        "levels_count":5,"exp_price":0.333,"add_levels_count":2,"in_app_id":"bp_s1",{}}},)",
        seconds(kSeasonOneStart), seconds(kSeasonTwoStart), parts.seasonOne);
  seasons += fmt::format(
      R"({{"id":"s2","name":"Second","seas_number":2,"rew_cont_id":"c2","start_date":{},"end_date":{},
      "levels_count":3,"exp_price":1,"add_levels_count":1,"in_app_id":"bp_s2",{}}})",
      seconds(kSeasonTwoStart), seconds(kSeasonTwoEnd), parts.seasonTwo);
  std::string free;
  std::string premium;
  // Written out of level order: the track is sorted by "level".
  for (int level : {4, 0, 3, 1, 2}) {
    free += fmt::format(R"({{"cont_id":"c1","level":{},"rew_ids":{{"{}":1}},"icon":"free_{}"}},)", level,
                        parts.freeGroup, level);
    premium += fmt::format(R"({{"cont_id":"c1","level":{},"rew_ids":{{"g_hard":1}},"icon":"premium_{}"}},)",
                           level, level);
  }
  for (int level : {0, 1, 2})
    free += fmt::format(R"({{"cont_id":"c2","level":{},"rew_ids":{{"g_soft":1}}}},)", level);
  free.pop_back();
  premium.pop_back();
  return fmt::format(R"({{"$type":"TW.RH.CoreLogic.BattlePass.BattlePassDataContainer",
  "battlePasses":[{}],"freeRewards":[{}],"premiumRewards":[{}],
  "additionalRewards":[{{"cont_id":"c1","rew_ids":{{"g_hard":1}}}}],
  "rewardGroups":[{{"id":"g_soft","items":{{"SoftCurrency":10}}}},{{"id":"g_hard",)"
                     R"("items":{{"HardCurrency":3}}}}]}})",
                     seasons, free, premium);
}

inline std::string BattlePassDefinitions(const SeasonParts& parts = {}) {
  std::string text = QuestDefinitions();
  text.resize(text.size() - 2);  // "]}"
  return text + "," + BattlePassRecord(parts) + "]}";
}

inline void RegisterBattlePass(CL::Container::ServiceCollection& services) {
  using namespace TW::RH::CoreLogic;
  services.AddSingleton<CoreLogic::BattlePass::BattlePassManager>([](Container::ServiceProvider& provider) {
    return std::make_shared<CoreLogic::BattlePass::BattlePassManager>(
        provider.GetRequiredService<StateLoading::IStateProvider>(), provider.GetRequiredService<ILog>(),
        provider.GetRequiredService<Events::EventManager>(),
        provider.GetRequiredService<TimeManagement::TimeTool>(),
        Container::LazyDependency<Rewards::RewardsManager>(provider.weak_from_this()),
        provider.GetRequiredService<Defaults::DefsManager>(),
        Container::LazyDependency<Shop::ShopManager>(provider.weak_from_this()),
        provider.GetRequiredService<Currency::CurrencyManager>(),
        provider.GetRequiredService<CoreLogic::BattlePass::BattlePassDataContainer>());
  });
}

inline const CL::Container::Assembly kBattlePassAssembly{"BattlePass", &RegisterBattlePass};

}  // namespace TW::RH::Tests::BattlePass
