/*
 * Breaks objects, pays for them and signals when they are due again, all over the saved records in
 * state_. BreakObject changes the record first, then builds the loot from the kind's row, credits
 * it and tells the listeners. Tick only reads the records and emits; a listener closes the loop by
 * calling FixObject. An id has to be registered before it can be broken or fixed, since the state
 * ignores unknown ids.
 */
#include "CoreLogic/BreakableObjects/BreakableObjectManager.h"

#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/BreakableObjects/Data/BreakableObjectsDataContainer.h"
#include "CoreLogic/BreakableObjects/Events/BreakableObjectsEvents.h"
#include "CoreLogic/Container/ManagerRegistrations.h"
#include "CoreLogic/Container/ServiceCollection.h"
#include "CoreLogic/Loot/LootSystem.h"
#include "CoreLogic/TimeManagement/TimeTool.h"

namespace TW::RH::CoreLogic::BreakableObjects {

BreakableObjectManager::BreakableObjectManager(
    std::shared_ptr<StateLoading::IStateProvider> state, std::shared_ptr<ILog> log,
    std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
    std::shared_ptr<const Data::BreakableObjectsDataContainer> data,
    Container::LazyDependency<BattleLogic::BattleManager> battle,
    std::shared_ptr<const TimeManagement::TimeTool> time, Container::LazyDependency<Loot::LootSystem> loot)
    : StateManager(std::move(state), std::move(log), std::move(eventManager)),
      data_(std::move(data)),
      battle_(std::move(battle)),
      time_(std::move(time)),
      loot_(std::move(loot)) {}

const Data::BreakableObjectsData* BreakableObjectManager::GetData(const std::string& kind) const {
  return data_ ? data_->Find(kind) : nullptr;
}

// The state's answer is dropped on purpose: a known id is a normal case, not an error.
void BreakableObjectManager::TryRegisterNewState(const std::string& objectId, const std::string& kind) {
  (void)state_->TryRegisterNewState(objectId, kind);
}

bool BreakableObjectManager::BreakObject(const std::string& objectId, const std::string& kind) {
  // Only a standing object breaks: a second break of the same object would pay its loot again.
  if (!state_->IsActive(objectId)) return false;
  // Stored before anything is paid, so a listener that breaks the same object again during the
  // calls below gets false and no second payment.
  state_->BreakObject(objectId, time_->GetTimestamp().value);
  const Data::BreakableObjectsData* data = GetData(kind);
  // The object stays broken and the caller gets true, but without a row there is no loot, no
  // signal and no event.
  if (data == nullptr) return true;

  Loot::Loot loot;
  if (!data->DropLoot().empty()) {
    // Without a loot system the random drops stay empty, while the fixed amounts below are still
    // paid.
    if (const auto system = loot_.Value()) loot.LootObjects = system->GetRandomizeLoot(data->DropLoot());
  }
  loot.Experience = data->expierence;
  loot.Gold = data->gold;
  loot.Crystals = static_cast<float>(data->crystals);
  loot.Souls = data->souls;
  loot.Amethysts = data->amethysts;
  if (const auto battle = battle_.Value()) battle->ApplyLoot(loot, std::string(kLootSource));
  onBroken_.Emit(objectId, loot);
  PushEvent(Events::BreakableObjectDestroyedEvent{kind});
  return true;
}

void BreakableObjectManager::FixObject(const std::string& objectId) {
  state_->FixObject(objectId);
}

bool BreakableObjectManager::IsActive(const std::string& objectId) const {
  return state_->IsActive(objectId);
}

bool BreakableObjectManager::IsRecreated(const std::string& objectId, const Data::BreakableObjectsData& data,
                                         int64_t now) const {
  const BreakableObjectState* state = state_->GetState(objectId);
  // An unknown id gives false. The cooldown is in seconds and the times in ms: broken at 10000
  // with a cooldown of 5, the object is due from 15000 on, that moment included.
  return state != nullptr && BreakableObjectsState::IsRespawnTimerExpired(*state, data.coolDown, now);
}

// An object that no listener fixes stays due and is announced again on the next tick.
void BreakableObjectManager::Tick(TimeManagement::Timestamp now) {
  if (!data_) return;
  due_.clear();
  size_t index = 0;
  for (const auto& [id, state] : state_->ObjectsStates) {
    if (!state.IsActive) {
      // The kind comes from the saved record here, whereas BreakObject uses the one its caller
      // passes.
      const Data::BreakableObjectsData* data = data_->Find(state.ItemId);
      if (data != nullptr && BreakableObjectsState::IsRespawnTimerExpired(state, data->coolDown, now.value))
        due_.push_back(index);
    }
    // Standing objects are counted too, because due_ holds positions in ObjectsStates: if only the
    // second and fourth records are due, it holds 1 and 3.
    ++index;
  }
  // The positions stay right while listeners run, as fixing changes a record in place and a new
  // one goes to the end.
  for (const size_t at : due_) {
    announced_ = (state_->ObjectsStates.begin() + static_cast<std::ptrdiff_t>(at))->first;
    onRespawnTimerExpired_.Emit(announced_);
  }
}

}  // namespace TW::RH::CoreLogic::BreakableObjects

namespace TW::RH::CoreLogic::Container {

void RegisterBreakableObjectManager(ServiceCollection& services) {
  // Without its definitions record no breakable object ever shows.
  services.AddSingleton<BreakableObjects::BreakableObjectManager>([](ServiceProvider& provider) {
    // Only the definitions are fetched as optional. The battle and loot services are looked up on
    // use through a weak provider, so the manager does not keep the provider alive.
    return std::make_shared<BreakableObjects::BreakableObjectManager>(
        provider.GetRequiredService<StateLoading::IStateProvider>(), provider.GetRequiredService<ILog>(),
        provider.GetRequiredService<Events::EventManager>(),
        provider.GetService<const BreakableObjects::Data::BreakableObjectsDataContainer>(),
        Container::LazyDependency<BattleLogic::BattleManager>(provider.weak_from_this()),
        provider.GetRequiredService<TimeManagement::TimeTool>(),
        Container::LazyDependency<Loot::LootSystem>(provider.weak_from_this()));
  });
}

}  // namespace TW::RH::CoreLogic::Container
