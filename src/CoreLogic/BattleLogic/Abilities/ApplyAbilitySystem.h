// The offer-and-choice mechanism of every system that offers abilities in battle (level-ups, the
// angel, the demon, the engineer): an offer of a few ids is drawn once and kept in the session record
// until a choice (or a decline) clears it, so asking again, also after a restart, gives the same offer.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Common/SystemRandom.h"
#include "CoreLogic/BattleLogic/SessionSystemsState.h"

namespace TW::RH::CoreLogic::BattleLogic::Abilities {

// Applies a chosen ability by id (the session's reward applier); an unknown id does nothing.
class IAbilityApplier {
 public:
  virtual ~IAbilityApplier() = default;
  virtual void ApplyAbility(const std::string& id) = 0;
};

// `State` is an ApplyAbilitySystemState or a record derived from it; `Provider` draws the offer
// (GetRandomItems over entries with an ID()).
template <class State, class Provider>
class ApplyAbilitySystem {
 public:
  // `state` must not be null; `applier` must outlive the system.
  ApplyAbilitySystem(std::shared_ptr<State> state, Provider provider, IAbilityApplier& applier)
      : state_(std::move(state)), provider_(std::move(provider)), applier_(applier) {}
  virtual ~ApplyAbilitySystem() = default;

  [[nodiscard]] virtual bool CanGenerate() const = 0;
  [[nodiscard]] virtual int32_t GenerateCount() const = 0;

  // None when the system cannot generate. Otherwise the pending offer, drawn now (at `stage`) when
  // there is none. A draw that finds nothing to offer is not kept, and gives none.
  [[nodiscard]] std::optional<std::vector<std::string>> PrepareAbilities(TW::RH::Common::SystemRandom& random,
                                                                         int32_t stage,
                                                                         bool withoutDuplicates) {
    if (!CanGenerate()) return std::nullopt;
    if (!state_->LastGeneratedAbilities) {
      auto ids = provider_.GetRandomItems(
          GenerateCount(), random, [](const auto& item) { return std::string(item.ID()); },
          withoutDuplicates);
      if (ids.empty()) return std::nullopt;
      state_->Stage = stage;
      state_->LastGeneratedAbilities = std::move(ids);
    }
    return state_->LastGeneratedAbilities;
  }
  // The pending offer holds the id.
  [[nodiscard]] bool CanSelectAbility(const std::string& id) const {
    const auto& offer = state_->LastGeneratedAbilities;
    return offer && std::find(offer->begin(), offer->end(), id) != offer->end();
  }
  // An id of the pending offer (any id for the tutorial) clears the offer and is applied; any other id
  // changes nothing.
  void OnAbilitySelected(const std::string& id, bool tutorial) {
    if (!tutorial && !CanSelectAbility(id)) return;
    state_->LastGeneratedAbilities.reset();
    applier_.ApplyAbility(id);
    OnAbilityApplied();
    state_->IsApplied = true;
  }
  void OnAbilityDecline() {
    state_->LastGeneratedAbilities.reset();
    state_->IsApplied = true;
  }
  void ResetAbilitiesGeneration() { state_->LastGeneratedAbilities.reset(); }
  void SetStage(int32_t stage) { state_->Stage = stage; }

  [[nodiscard]] const State& GetState() const { return *state_; }
  [[nodiscard]] Provider& GetProvider() { return provider_; }
  [[nodiscard]] const Provider& GetProvider() const { return provider_; }

 protected:
  virtual void OnAbilityApplied() {}

  std::shared_ptr<State> state_;

 private:
  Provider provider_;
  IAbilityApplier& applier_;
};

}  // namespace TW::RH::CoreLogic::BattleLogic::Abilities
