// The rules of the breakable objects of the chapter world (crates, pots): each object id has a saved
// record; breaking a standing object pays its kind's loot with the source "break_object" and stores the
// time, and every tick announces the broken objects whose cooldown has run out, so that their spawners
// rebuild them. A new record counts as broken long ago: its object shows on the first tick.
//
// The manager asks for no save of its own; the record is written with every save of the game.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Signal.h"
#include "CoreLogic/BreakableObjects/BreakableObjectsState.h"
#include "CoreLogic/Container/LazyDependency.h"
#include "CoreLogic/ITickable.h"
#include "CoreLogic/Loot/Loot.h"
#include "CoreLogic/StateManager.h"
#include "CoreLogic/TypeNames.h"

namespace TW::RH::CoreLogic::BattleLogic {
class BattleManager;
}
namespace TW::RH::CoreLogic::Loot {
class LootSystem;
}
namespace TW::RH::CoreLogic::TimeManagement {
class TimeTool;
}
namespace TW::RH::CoreLogic::BreakableObjects::Data {
class BreakableObjectsDataContainer;
struct BreakableObjectsData;
}  // namespace TW::RH::CoreLogic::BreakableObjects::Data

namespace TW::RH::CoreLogic::BreakableObjects {

class BreakableObjectManager final : public StateManager<BreakableObjectsState>, public ITickable {
 public:
  static constexpr std::string_view kFullTypeName = TypeNames::BreakableObjectManager;
  static constexpr std::string_view kLootSource = "break_object";

  // `data` none: no kind has a row (nothing is announced, nothing is paid).
  BreakableObjectManager(std::shared_ptr<StateLoading::IStateProvider> state, std::shared_ptr<ILog> log,
                         std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
                         std::shared_ptr<const Data::BreakableObjectsDataContainer> data,
                         Container::LazyDependency<BattleLogic::BattleManager> battle,
                         std::shared_ptr<const TimeManagement::TimeTool> time,
                         Container::LazyDependency<Loot::LootSystem> loot);

  [[nodiscard]] std::string_view FullTypeName() const override { return kFullTypeName; }
  void Dispose() override {}

  // Adds the record {kind, broken, never} for an id without one; a known id stays as saved.
  void TryRegisterNewState(const std::string& objectId, const std::string& kind);
  // Breaks a standing object: marks it broken now, then (with data for its kind) rolls the drops, credits
  // the loot, calls OnBroken and raises BreakableObjectDestroyedEvent. False, with nothing changed or paid,
  // when the object does not stand (already broken, or no record).
  bool BreakObject(const std::string& objectId, const std::string& kind);
  void FixObject(const std::string& objectId);
  // A record exists and the object stands.
  [[nodiscard]] bool IsActive(const std::string& objectId) const;
  // The object is broken and `data`'s cooldown has run out at `now` (ms since 1970 UTC).
  [[nodiscard]] bool IsRecreated(const std::string& objectId, const Data::BreakableObjectsData& data,
                                 int64_t now) const;
  // The row of a kind; none without one.
  [[nodiscard]] const Data::BreakableObjectsData* GetData(const std::string& kind) const;
  [[nodiscard]] const std::shared_ptr<const Data::BreakableObjectsDataContainer>& DataContainer() const {
    return data_;
  }

  // Announces every broken object of a kind with data whose cooldown has run out. The record is not
  // changed here: the object's spawner answers.
  void Tick(TimeManagement::Timestamp now) override;

  // (object id, the loot credited).
  Signal<const std::string&, const Loot::Loot&>& OnBroken() { return onBroken_; }
  // (object id).
  Signal<const std::string&>& OnRespawnTimerExpired() { return onRespawnTimerExpired_; }

  [[nodiscard]] const BreakableObjectsState& State() const { return *state_; }

 protected:
  void CreateNewState() override { state_ = std::make_shared<BreakableObjectsState>(); }

 private:
  std::shared_ptr<const Data::BreakableObjectsDataContainer> data_;
  Container::LazyDependency<BattleLogic::BattleManager> battle_;
  std::shared_ptr<const TimeManagement::TimeTool> time_;
  Container::LazyDependency<Loot::LootSystem> loot_;
  Signal<const std::string&, const Loot::Loot&> onBroken_;
  Signal<const std::string&> onRespawnTimerExpired_;
  // The places of the records due this tick, gathered before any is announced (an answer may add a
  // record), and the id being announced, a copy that stays valid while listeners run.
  std::vector<size_t> due_;
  std::string announced_;
};

}  // namespace TW::RH::CoreLogic::BreakableObjects
