/*
 * Turns a definitions id into a row, the row into a new effect through the builder, and applies
 * that effect to a receiver. The reverse question, from kind to id, is answered from a map filled
 * on first use. The registration at the end shares one manager, and so one such map, among the
 * users of a service provider.
 */
#include "CoreLogic/BattleLogic/ActiveEffects/ActiveEffectsManager.h"

#include <stdexcept>

#include <fmt/format.h>

#include "CoreLogic/BattleLogic/ActiveEffects/ActiveEffectBuilder.h"
#include "CoreLogic/Container/ManagerRegistrations.h"
#include "CoreLogic/Container/ServiceCollection.h"
#include "CoreLogic/Defaults/Data/CommonData.h"
#include "CoreLogic/Defaults/DefsManager.h"

namespace TW::RH::CoreLogic::BattleLogic::ActiveEffects {

// Keeps only the common tables, not the DefsManager, which must not be null here.
ActiveEffectsManager::ActiveEffectsManager(std::shared_ptr<StateLoading::IStateProvider> state,
                                           std::shared_ptr<ILog> log,
                                           std::shared_ptr<Defaults::DefsManager> defs,
                                           std::shared_ptr<CoreLogic::Events::EventManager> eventManager)
    : Manager(std::move(state), std::move(log), std::move(eventManager)), defs_(defs->CommonData()) {}

ActiveEffectsManager::ActiveEffectsManager(std::shared_ptr<const Defaults::Data::CommonData> commonData,
                                           std::shared_ptr<CoreLogic::Events::EventManager> eventManager)
    : Manager(nullptr, nullptr, std::move(eventManager)), defs_(std::move(commonData)) {}

// The reference points into the tables held by `defs_`; it must not be used after they are gone.
const ActiveEffectData& ActiveEffectsManager::GetData(const std::string& id) const {
  const auto it = defs_->ActiveEffects().find(id);
  if (it == defs_->ActiveEffects().end())
    throw std::out_of_range(fmt::format("The given key '{}' was not present in the dictionary.", id));
  return it->second;
}

// Each call gives a separate object, because an effect stores the receiver and values of its own
// application.
std::shared_ptr<ActiveEffect> ActiveEffectsManager::GetEffect(const std::string& id) const {
  return ActiveEffectBuilder::CreateInstance(GetData(id));
}

// `effect` must already be owned by a shared_ptr: kinds register themselves with shared_from_this,
// which throws std::bad_weak_ptr otherwise.
void ActiveEffectsManager::ApplyEffect(
    ActiveEffect& effect, const std::shared_ptr<IEffectReceiver>& receiver,
    const std::shared_ptr<IEffectApplier>& applier,
    const Characteristics::BaseProjectileDamageCharacteristic& damageProvider) const {
  effect.Apply(receiver, applier, damageProvider);
}

std::shared_ptr<ActiveEffect> ActiveEffectsManager::ApplyEffectById(
    const std::string& id, const std::shared_ptr<IEffectReceiver>& receiver,
    const std::shared_ptr<IEffectApplier>& applier,
    const Characteristics::BaseProjectileDamageCharacteristic& damageProvider) const {
  auto effect = GetEffect(id);
  ApplyEffect(*effect, receiver, applier, damageProvider);
  // Returned even when Apply registered nothing, so a result is no proof that the receiver holds
  // the effect.
  return effect;
}

const std::string& ActiveEffectsManager::GetIdByKind(ActiveEffectKind kind) const {
  // Static, so that the reference returned for an unknown kind stays valid after the call.
  static const std::string kNone;
  if (!kindsWalked_) {
    // Were two rows to share a kind, the one walked last would win.
    for (const auto& [id, row] : defs_->ActiveEffects()) activeEffectsDict_.insert_or_assign(row.Kind(), id);
    // A flag rather than a test for an empty map, so that empty definitions are not walked again.
    kindsWalked_ = true;
  }
  const auto it = activeEffectsDict_.find(kind);
  return it == activeEffectsDict_.end() ? kNone : it->second;
}

}  // namespace TW::RH::CoreLogic::BattleLogic::ActiveEffects

namespace TW::RH::CoreLogic::Container {

void RegisterActiveEffectsManager(ServiceCollection& services) {
  services.AddSingleton<BattleLogic::ActiveEffects::ActiveEffectsManager>([](ServiceProvider& provider) {
    return std::make_shared<BattleLogic::ActiveEffects::ActiveEffectsManager>(
        provider.GetRequiredService<StateLoading::IStateProvider>(), provider.GetRequiredService<ILog>(),
        provider.GetRequiredService<Defaults::DefsManager>(),
        provider.GetRequiredService<Events::EventManager>());
  });
}

}  // namespace TW::RH::CoreLogic::Container
