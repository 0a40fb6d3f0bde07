/*
 * Turns a monster's tags into one pair of resistance and weakness tables. The tag rows are copied
 * from the common tables at construction, and GetResistances looks each tag up through GetData and
 * sums the rows it finds. The only state that changes afterwards is the set of tags already
 * reported as having no row.
 */
#include "CoreLogic/ResistSystem/MobsResistancesManager.h"

#include "CoreLogic/Container/ManagerRegistrations.h"
#include "CoreLogic/Container/ServiceCollection.h"
#include "CoreLogic/Defaults/Data/CommonData.h"
#include "CoreLogic/Defaults/DefsManager.h"

#include <algorithm>

#include <fmt/format.h>

namespace TW::RH::CoreLogic::ResistSystem {

namespace {

// An absent table becomes an empty list, so every tag is then treated as having no row.
std::vector<BattleLogic::MobsTagsData> RowsOf(const Defaults::Data::CommonData& commonData) {
  return commonData.MobsTagsData().value_or(std::vector<BattleLogic::MobsTagsData>{});
}

// Fractions are summed without a cap: 0.2 from one tag and 0.3 from another give 0.5 for the same
// id.
void AddAll(const ResistTable& from, ResistTable& to) {
  for (const auto& [id, fraction] : from) to[id] += fraction;
}

}  // namespace

// `defs` and the common data it returns are dereferenced here, so neither may be null.
MobsResistancesManager::MobsResistancesManager(std::shared_ptr<StateLoading::IStateProvider> state,
                                               std::shared_ptr<ILog> log,
                                               std::shared_ptr<Defaults::DefsManager> defs,
                                               std::shared_ptr<CoreLogic::Events::EventManager> eventManager)
    : Manager(std::move(state), std::move(log), std::move(eventManager)),
      mobsResistanceData_(RowsOf(*defs->CommonData())) {}

MobsResistancesManager::MobsResistancesManager(const Defaults::Data::CommonData& commonData,
                                               std::shared_ptr<ILog> log)
    : Manager(nullptr, std::move(log), nullptr), mobsResistanceData_(RowsOf(commonData)) {}

// The pointer leads into this manager's own rows, so it must not outlive the manager.
const BattleLogic::MobsTagsData* MobsResistancesManager::GetData(const std::string& tag) const {
  const auto it = std::find_if(mobsResistanceData_.begin(), mobsResistanceData_.end(),
                               [&tag](const BattleLogic::MobsTagsData& row) { return row.Tag == tag; });
  return it == mobsResistanceData_.end() ? nullptr : &*it;
}

MobsResistsParams MobsResistancesManager::GetResistances(const std::vector<std::string>& tags) {
  MobsResistsParams params;
  for (const auto& tag : tags) {
    const BattleLogic::MobsTagsData* row = GetData(tag);
    // The insert comes before the check of Log, so a tag counts as reported even when there is no
    // log to write to.
    if (row == nullptr) {
      // Once per tag: enemies of one monster type are created over and over.
      if (reportedTags_.insert(tag).second && Log)
        Log->LogWarning(
            fmt::format("The monster tag '{}' has no row in the tag table: it gives nothing", tag));
      continue;
    }
    // A tag listed twice in `tags` is added twice, as nothing here removes duplicates.
    AddAll(row->Resistance, params.Resistance);
    AddAll(row->Weakness, params.Weakness);
  }
  return params;
}

}  // namespace TW::RH::CoreLogic::ResistSystem

namespace TW::RH::CoreLogic::Container {

// As a singleton, the manager keeps one set of reported tags for all enemies.
void RegisterMobsResistancesManager(ServiceCollection& services) {
  services.AddSingleton<ResistSystem::MobsResistancesManager>([](ServiceProvider& provider) {
    return std::make_shared<ResistSystem::MobsResistancesManager>(
        provider.GetRequiredService<StateLoading::IStateProvider>(), provider.GetRequiredService<ILog>(),
        provider.GetRequiredService<Defaults::DefsManager>(),
        provider.GetRequiredService<Events::EventManager>());
  });
}

}  // namespace TW::RH::CoreLogic::Container
