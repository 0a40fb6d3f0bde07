// Merges the resistances and weaknesses of a monster's tags from the tag table, once per enemy created.
#pragma once

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "CoreLogic/BattleLogic/MobsTagsData.h"
#include "CoreLogic/Defaults/DefsManager.h"
#include "CoreLogic/Manager.h"
#include "CoreLogic/ResistSystem/MobsResistsParams.h"

namespace TW::RH::CoreLogic::ResistSystem {

class MobsResistancesManager : public Manager {
 public:
  MobsResistancesManager(std::shared_ptr<StateLoading::IStateProvider> state, std::shared_ptr<ILog> log,
                         std::shared_ptr<Defaults::DefsManager> defs,
                         std::shared_ptr<CoreLogic::Events::EventManager> eventManager);
  // Over the common tables directly; `commonData` must not be null; `log` may be.
  MobsResistancesManager(const Defaults::Data::CommonData& commonData, std::shared_ptr<ILog> log);

  void Dispose() override {}

  // The first row of the tag (compared exactly), or none.
  [[nodiscard]] const BattleLogic::MobsTagsData* GetData(const std::string& tag) const;
  // Every resistance, then every weakness, of each tag in order. An id that two tags name adds both
  // fractions. A tag without a row adds nothing; it is logged the first time it is met.
  [[nodiscard]] MobsResistsParams GetResistances(const std::vector<std::string>& tags);

 private:
  std::vector<BattleLogic::MobsTagsData> mobsResistanceData_;
  std::unordered_set<std::string> reportedTags_;
};

}  // namespace TW::RH::CoreLogic::ResistSystem
