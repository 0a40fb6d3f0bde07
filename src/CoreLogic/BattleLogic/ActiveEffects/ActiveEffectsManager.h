// Creates and applies timed active effects by their definitions id, and names the id of a kind for the
// resistances of the hits that kind deals.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "CoreLogic/BattleLogic/ActiveEffects/ActiveEffect.h"
#include "CoreLogic/Defaults/DefsManager.h"
#include "CoreLogic/Manager.h"

namespace TW::RH::CoreLogic::BattleLogic::ActiveEffects {

class ActiveEffectsManager : public Manager {
 public:
  ActiveEffectsManager(std::shared_ptr<StateLoading::IStateProvider> state, std::shared_ptr<ILog> log,
                       std::shared_ptr<Defaults::DefsManager> defs,
                       std::shared_ptr<CoreLogic::Events::EventManager> eventManager);
  // Over the common tables directly; `commonData` must not be null.
  ActiveEffectsManager(std::shared_ptr<const Defaults::Data::CommonData> commonData,
                       std::shared_ptr<CoreLogic::Events::EventManager> eventManager);

  void Dispose() override {}

  // The row of the id; throws std::out_of_range for an id without a row.
  [[nodiscard]] const ActiveEffectData& GetData(const std::string& id) const;
  // A new effect for the id's row. Throws std::out_of_range for an id without a row or a kind without a
  // class, and the row's parameter error when a parameter is missing.
  [[nodiscard]] std::shared_ptr<ActiveEffect> GetEffect(const std::string& id) const;
  void ApplyEffect(ActiveEffect& effect, const std::shared_ptr<IEffectReceiver>& receiver,
                   const std::shared_ptr<IEffectApplier>& applier,
                   const Characteristics::BaseProjectileDamageCharacteristic& damageProvider) const;
  // GetEffect then ApplyEffect; returns the new effect.
  std::shared_ptr<ActiveEffect> ApplyEffectById(
      const std::string& id, const std::shared_ptr<IEffectReceiver>& receiver,
      const std::shared_ptr<IEffectApplier>& applier,
      const Characteristics::BaseProjectileDamageCharacteristic& damageProvider) const;
  // The id of the row of that kind, or empty when no row has it. The rows are walked once, on the first
  // question; the definitions must hold at most one row per kind.
  [[nodiscard]] const std::string& GetIdByKind(ActiveEffectKind kind) const;

 private:
  std::shared_ptr<const Defaults::Data::CommonData> defs_;
  mutable std::unordered_map<ActiveEffectKind, std::string> activeEffectsDict_;
  mutable bool kindsWalked_ = false;
};

}  // namespace TW::RH::CoreLogic::BattleLogic::ActiveEffects
