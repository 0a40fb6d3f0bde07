// The weighted lists the battle's offers are drawn from: a list of weighted entries and the draw of an
// offer from it; the ability form, keyed by ability id.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "Common/SystemRandom.h"
#include "CoreLogic/BattleLogic/Abilities/AbilityProbability.h"
#include "CoreLogic/Common/RandomSelectUtils.h"

namespace TW::RH::CoreLogic::BattleLogic::Abilities {

template <class T>
class BaseRandomEntityProvider {
 public:
  BaseRandomEntityProvider() = default;
  explicit BaseRandomEntityProvider(std::vector<T> items) : items_(std::move(items)) {}

  [[nodiscard]] const std::vector<T>& Items() const { return items_; }

  // Up to `count` weighted draws over the list, in order, each converted. Without duplicates an entry
  // drawn once is left out of the later draws. The result is shorter than `count` when the list has no
  // entry of positive weight left to give.
  template <class Converter>
  [[nodiscard]] auto GetRandomItems(int32_t count, TW::RH::Common::SystemRandom& random, Converter converter,
                                    bool withoutDuplicates) const {
    std::vector<std::invoke_result_t<Converter, const T&>> result;
    std::vector<const T*> entries;
    entries.reserve(items_.size());
    for (const auto& item : items_) entries.push_back(&item);
    std::vector<const T*> drawn;
    for (int32_t slot = 0; slot < count; ++slot) {
      const auto picked =
          Common::RandomSelectUtils::SelectByWeight(entries, random, withoutDuplicates ? &drawn : nullptr);
      if (!picked) break;
      drawn.push_back(*picked);
      result.push_back(converter(**picked));
    }
    return result;
  }

  template <class Predicate>
  void RemoveItem(Predicate predicate) {
    std::erase_if(items_, predicate);
  }

 private:
  std::vector<T> items_;
};

class RandomAbilityProvider : public BaseRandomEntityProvider<AbilityProbability> {
 public:
  using BaseRandomEntityProvider::BaseRandomEntityProvider;

  // The entry of the ability; none when the list does not hold it.
  [[nodiscard]] const AbilityProbability* GetAbility(const std::string& id) const {
    for (const auto& item : Items()) {
      if (item.ID() == id) return &item;
    }
    return nullptr;
  }
  void RemoveAbility(const std::string& id) {
    RemoveItem([&id](const AbilityProbability& item) { return item.ID() == id; });
  }
};

}  // namespace TW::RH::CoreLogic::BattleLogic::Abilities
