// The ability offers of the angel (two abilities to choose from: the first from the slot list, the last
// from the last-slot list) and of the demon (one ability, paid with "decrease_maxHP" once chosen).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "CoreLogic/BattleLogic/Abilities/ApplyAbilitySystem.h"
#include "CoreLogic/BattleLogic/Abilities/RandomAbilityProvider.h"
#include "CoreLogic/BattleLogic/NpcManagement/OfferingCharacterData.h"
#include "CoreLogic/BattleLogic/SessionSystemsState.h"

namespace TW::RH::CoreLogic::BattleLogic::NpcManagement {

class AngelAbilityProvider {
 public:
  // Rows of slot 0 feed the first positions, rows of slot 1 the last; other slots are not used.
  explicit AngelAbilityProvider(const std::vector<AngelData>& rows);

  // None for 0; otherwise count - 1 draws from the slot list (duplicates allowed, whatever is asked),
  // then one draw from the last-slot list. An empty list gives fewer entries.
  template <class Converter>
  [[nodiscard]] auto GetRandomItems(int32_t count, TW::RH::Common::SystemRandom& random, Converter converter,
                                    bool /*withoutDuplicates*/) const {
    std::vector<std::invoke_result_t<Converter, const Abilities::AbilityProbability&>> result;
    if (count <= 0) return result;
    result = slot_.GetRandomItems(count - 1, random, converter, false);
    auto last = lastSlot_.GetRandomItems(1, random, converter, false);
    result.insert(result.end(), last.begin(), last.end());
    return result;
  }
  // Out of both lists.
  void RemoveAbility(const std::string& id) {
    slot_.RemoveAbility(id);
    lastSlot_.RemoveAbility(id);
  }

 private:
  Abilities::RandomAbilityProvider slot_;
  Abilities::RandomAbilityProvider lastSlot_;
};

class AngelSystem final : public Abilities::ApplyAbilitySystem<AngelSystemState, AngelAbilityProvider> {
 public:
  using ApplyAbilitySystem::ApplyAbilitySystem;
  [[nodiscard]] bool CanGenerate() const override { return true; }
  [[nodiscard]] int32_t GenerateCount() const override { return 2; }
  void RemoveAbility(const std::string& id) { GetProvider().RemoveAbility(id); }
};

class DemonSystem final
    : public Abilities::ApplyAbilitySystem<DemonSystemState, Abilities::RandomAbilityProvider> {
 public:
  // The price of every demon's ability, applied after it.
  static constexpr std::string_view kPriceAbilityId = "decrease_maxHP";

  DemonSystem(std::shared_ptr<DemonSystemState> state, Abilities::RandomAbilityProvider provider,
              Abilities::IAbilityApplier& applier)
      : ApplyAbilitySystem(std::move(state), std::move(provider), applier), applier_(applier) {}

  [[nodiscard]] bool CanGenerate() const override { return true; }
  [[nodiscard]] int32_t GenerateCount() const override { return 1; }
  void RemoveAbility(const std::string& id) { GetProvider().RemoveAbility(id); }

 protected:
  void OnAbilityApplied() override { applier_.ApplyAbility(std::string(kPriceAbilityId)); }

 private:
  Abilities::IAbilityApplier& applier_;
};

// The demon's list: every row at its weight.
[[nodiscard]] Abilities::RandomAbilityProvider DemonRandomAbilityProvider(const std::vector<DemonData>& rows);

}  // namespace TW::RH::CoreLogic::BattleLogic::NpcManagement
