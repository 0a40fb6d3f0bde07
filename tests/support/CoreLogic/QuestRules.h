// One start of the rules layer for the daily-quest tests: the progression managers of ProgressionRules
// with the lifetime counters and the daily quests over a quests record of the test's own, a locked game
// clock and a save store kept between starts.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "CoreLogic/DailyQuests/DailyQuestsManager.h"
#include "CoreLogic/DailyQuests/Events/DailyQuestsEvents.h"
#include "CoreLogic/PlayerStatistics/StatisticsManager.h"
#include "ProgressionRules.h"

namespace TW::RH::Tests::Quests {

namespace CL = TW::RH::CoreLogic;

// 2024-05-10 15:00 UTC.
inline constexpr int64_t kMay10At15 = 1'715'353'200'000;
// Clock values here are UTC milliseconds, so tests can add spans directly: kMay10At15 + 9 *
// kHourMs is midnight starting May 11, the time of day the default resetTime names.
inline constexpr int64_t kHourMs = 3'600'000;
inline constexpr int64_t kDayMs = 86'400'000;

// Three slots: group 1 offers a kill quest gated at account level 5 and one for every level; group 2 a
// spending quest gated at level 5 only; group 3 a chest quest paying no experience. Heroic-battle quests
// sit in groups 1 and 3, gated at level 5. The bar: 20, two variants at 50 (levels 1-10 and 5 and up),
// 100 up to level 10.
struct QuestDefinitionParts {
  // Matches the three questNumber groups in QuestsRecord; a larger count needs further groups
  // through extraQuests.
  int dailyQuestCount = 3;
  std::string resetTime = "00:00:00";
  std::string extraQuests;  // JSON rows appended to "quests", each with a leading comma
  std::string rewards = R"([
    {"id":"b20","exp":20,"rewardLevel":1,"reward":{"HardCurrency":5}},
    {"id":"b50_low","exp":50,"rewardLevel":1,"lvlMin":1,"lvlMax":10,"reward":{"HardCurrency":7}},
    {"id":"b50_high","exp":50,"rewardLevel":2,"lvlMin":5,"reward":{"HardCurrency":9}},
    {"id":"b100","exp":100,"rewardLevel":1,"lvlMax":10,"reward":{"SoftCurrency":50}}])";
};

// Fills one fmt template whose four placeholders take the count, reset time, extra quests and
// rewards in that order. Literal JSON braces are doubled in the template, while inserted text is
// not scanned again, so extraQuests and rewards use single braces. Values go in unescaped and must
// already be valid JSON. extraQuests lands right before the closing bracket of "quests", so an
// empty string leaves the list well formed.
inline std::string QuestsRecord(const QuestDefinitionParts& parts) {
  return fmt::format(R"({{"$type":"TW.RH.CoreLogic.DailyQuests.Data.DailyQuestDataContainer",
  "common":{{"dailyQuestCount":{},"resetTime":"{}"}},
  "tasks":[{{"id":"t_kill","taskType":15,"amount":3}},
           {{"id":"t_chest","taskType":2,"parameters":["chest_2","chest_3"],"amount":2}},
           {{"id":"t_spend","taskType":4,"amount":100}},
           {{"id":"t_heroic","taskType":13,"amount":1}}],
  "rules":[{{"id":"r_any","lvlMin":-1,"lvlMax":-1}},{{"id":"r_high","lvlMin":5,"lvlMax":-1}}],
  "quests":[{{"id":"q_kill_hard","questNumber":1,"questLevel":2,"taskId":"t_kill","rulesId":"r_high",)"
                     R"("exp":40,"desc":"Quest_kill_hard"}},
            {{"id":"q_kill","questNumber":1,"questLevel":1,"taskId":"t_kill","rulesId":"r_any","exp":60,)"
                     R"("desc":"Quest_kill"}},
            {{"id":"q_heroic_a","questNumber":1,"questLevel":0,"taskId":"t_heroic","rulesId":"r_high",)"
                     R"("exp":10}},
            {{"id":"q_spend","questNumber":2,"questLevel":1,"taskId":"t_spend","rulesId":"r_high","exp":30}},
            {{"id":"q_chest","questNumber":3,"questLevel":1,"taskId":"t_chest","rulesId":"r_any","exp":0}},
            {{"id":"q_heroic_b","questNumber":3,"questLevel":0,"taskId":"t_heroic","rulesId":"r_high",)"
                     R"("exp":10}},
            {{"id":"q_heroic_c","questNumber":3,"questLevel":-1,"taskId":"t_heroic","rulesId":"r_high",)"
                     R"("exp":10}}{}],
  "rewards":{}}})",
                     parts.dailyQuestCount, parts.resetTime, parts.extraQuests, parts.rewards);
}

// The progression document with the quests record added.
inline std::string QuestDefinitions(const QuestDefinitionParts& parts = {}) {
  std::string text(kProgressionRulesDefinitions);
  // Reopens the container array so that one more record can follow. The base text must end in
  // exactly these two characters, without trailing whitespace, and already hold a record, because
  // the appended text starts with a comma.
  text.resize(text.size() - 2);  // "]}"
  return text + "," + QuestsRecord(parts) + "]}";
}

// Kept as a plain function because QuestRules stores its address in an Assembly, through which the
// rules start registers these services beside the progression managers.
inline void RegisterQuestManagers(CL::Container::ServiceCollection& services) {
  using namespace TW::RH::CoreLogic;
  // Shares the TimeTool's source, so the local clock follows the locked game time, and the zero
  // offset keeps local days equal to UTC days whatever the machine's time zone.
  services.AddSingleton<TimeManagement::LocalClock>([](Container::ServiceProvider& provider) {
    return std::make_shared<TimeManagement::LocalClock>(
        provider.GetRequiredService<TimeManagement::TimeTool>()->Source(), std::chrono::minutes(0));
  });
  services.AddSingleton<PlayerStatistics::StatisticsManager>();
  services.AddSingleton<DailyQuests::DailyQuestsManager>([](Container::ServiceProvider& provider) {
    // The first six arguments are resolved while the manager is being built, so they must be
    // constructible without it. The last four are handed over as lazy lookups on a weak provider
    // pointer: the provider holds this singleton, and a strong pointer back would keep both alive
    // in a cycle.
    return std::make_shared<DailyQuests::DailyQuestsManager>(
        provider.GetRequiredService<StateLoading::IStateProvider>(), provider.GetRequiredService<ILog>(),
        provider.GetRequiredService<Events::EventManager>(),
        provider.GetRequiredService<TimeManagement::TimeTool>(),
        provider.GetRequiredService<Rewards::RewardsManager>(),
        provider.GetRequiredService<DailyQuests::Data::DailyQuestDataContainer>(),
        Container::LazyDependency<Talents::TalentManager>(provider.weak_from_this()),
        Container::LazyDependency<Chapters::ChaptersManager>(provider.weak_from_this()),
        Container::LazyDependency<Account::AccountManager>(provider.weak_from_this()),
        Container::LazyDependency<DailyRewards::IDailyRewardsStartManager>(provider.weak_from_this()));
  });
}

// What the daily quests raised, in order, as short texts: "taken q_kill", "reloaded", "ready q_kill 60",
// "completed q_kill 60", "bar ready 0", "bar received 0".
class QuestEventLog : public CL::Events::Receiver {
 public:
  // Registers this object's address with the bus, so the log must stay where it was built. Each
  // handler's parameter type picks the event it receives.
  explicit QuestEventLog(CL::Events::EventManager& bus) {
    bus.SubscribeTo<&QuestEventLog::OnTaken>(this);
    bus.SubscribeTo<&QuestEventLog::OnReloaded>(this);
    bus.SubscribeTo<&QuestEventLog::OnReady>(this);
    bus.SubscribeTo<&QuestEventLog::OnCompleted>(this);
    bus.SubscribeTo<&QuestEventLog::OnBarReady>(this);
    bus.SubscribeTo<&QuestEventLog::OnBarReceived>(this);
  }
  // Grows for the lifetime of the log; a test interested in one step clears it first.
  std::vector<std::string> lines;

 private:
  using E = std::string;
  void OnTaken(const CL::DailyQuests::Events::DailyQuestTakenEvent& e) {
    lines.push_back("taken " + e.QuestId);
  }
  void OnReloaded(const CL::DailyQuests::Events::DailyQuestsReloadedEvent&) {
    lines.emplace_back("reloaded");
  }
  void OnReady(const CL::DailyQuests::Events::DailyQuestReadyForCompleteEvent& e) {
    lines.push_back(fmt::format("ready {} {}", e.QuestId, e.Experience));
  }
  void OnCompleted(const CL::DailyQuests::Events::DailyQuestCompletedEvent& e) {
    lines.push_back(fmt::format("completed {} {}", e.QuestId, e.Experience));
  }
  void OnBarReady(const CL::DailyQuests::Events::RewardForDailyQuestReadyForReceiveEvent& e) {
    lines.push_back(fmt::format("bar ready {}", e.RewardIndex));
  }
  void OnBarReceived(const CL::DailyQuests::Events::RewardForDailyQuestReceivedEvent& e) {
    lines.push_back(fmt::format("bar received {}", e.RewardIndex));
  }
};

// Holds one running start. Building a second one with the same store and device plays a restart
// over the saved state, while the bus, log and managers are new.
class QuestRules {
 public:
  QuestRules(const std::string& definitions, std::shared_ptr<CL::StateLoading::IStateProvider> store,
             ProgressionDevice& device, int64_t now, const CL::Container::Assembly* extra = nullptr)
      : definitions_(
            std::make_shared<const CL::Common::Definitions>(CL::Common::Definitions::FromJson(definitions))) {
    // The time is set before the managers start, so whatever they read during start-up already
    // sees `now`.
    device.SetNow(now);
    // Static because the list passed on holds pointers to assemblies; this one outlives every
    // start.
    static const CL::Container::Assembly kQuests{"Quests", &RegisterQuestManagers};
    bus = std::make_shared<CL::Events::EventManager>();
    // Subscribed before the core starts, so quests taken or reloaded during start-up are logged
    // too.
    log = std::make_unique<QuestEventLog>(*bus);
    std::vector<const CL::Container::Assembly*> more{&kQuests};
    // The caller keeps ownership of `extra`; its place in the list is after the quest services.
    if (extra) more.push_back(extra);
    core = StartProgressionRules(definitions_, std::move(store), device, bus, std::move(more));
  }

  template <class T>
  [[nodiscard]] std::shared_ptr<T> Get() const {
    return core->GetServiceProvider()->GetRequiredService<T>();
  }
  // The temporary shared pointer is gone on return; the reference stays good because the container
  // keeps the singleton, so don't use it after `core` is reset.
  [[nodiscard]] CL::DailyQuests::DailyQuestsManager& Quests() const {
    return *Get<CL::DailyQuests::DailyQuestsManager>();
  }
  // Gives one entry per slot, with "-" for a null one, so positions stay aligned: a null second
  // slot can read {"q_kill", "-", "q_chest"}. The cast is unchecked and relies on the entries
  // being DailyQuest objects.
  [[nodiscard]] std::vector<std::string> SlotIds() const {
    std::vector<std::string> ids;
    for (const auto* quest : Quests().Quests())
      ids.push_back(quest ? static_cast<const CL::DailyQuests::DailyQuest*>(quest)->ID() : "-");
    return ids;
  }

  // Members are destroyed in reverse order, so `core` lets go of its managers before the log and
  // then this bus reference are released.
  std::shared_ptr<CL::Events::EventManager> bus;
  std::unique_ptr<QuestEventLog> log;
  std::unique_ptr<CL::Container::CoreLogicManager> core;

 private:
  std::shared_ptr<const CL::Common::Definitions> definitions_;
};

}  // namespace TW::RH::Tests::Quests
