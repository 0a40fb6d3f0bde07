// The battle session's pets: one per pet place, made when first asked for, following the worn items'
// changes, and the ability effects aimed at the pets (constant ones once each, temporary ones as given).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Common/OrderedMap.h"
#include "Common/Signal.h"
#include "CoreLogic/BattleLogic/Abilities/Effect.h"
#include "CoreLogic/BattleLogic/IBattleManager.h"
#include "CoreLogic/Characters/Pet.h"
#include "CoreLogic/Equipment/EquipmentPlace.h"
#include "CoreLogic/Equipment/IEquipmentManager.h"

namespace TW::RH::CoreLogic::BattleLogic {

class PetsSystem {
 public:
  using EffectList = std::vector<std::shared_ptr<Abilities::Effect>>;
  // The hero's current damage, which a pet's leader share is taken of.
  using HeroDamage = std::function<float()>;

  // `battleManager` and `equipment` must outlive the system.
  PetsSystem(IBattleManager& battleManager, Equipment::IEquipmentManager& equipment, HeroDamage heroDamage);

  // The pet of the place, made on first request; a place with no item gives a pet with no data's
  // damage (0) until an item is worn there.
  [[nodiscard]] std::shared_ptr<Characters::Pet> GetPet(Equipment::EquipmentPlace place);
  // The numbers of the item worn at the place: floor(PetLeaderDamage x hero damage) + floor(PetDamage),
  // both at the item's level; none for an empty place.
  [[nodiscard]] std::optional<Characters::PetData> TryGetPetData(Equipment::EquipmentPlace place) const;
  void AddEffects(const EffectList& effects);
  // The constant effects, then the temporary ones.
  [[nodiscard]] EffectList GetAllEffects() const;
  void Dispose() { itemChanged_.Disconnect(); }

  // Raised with every list given to AddEffects.
  Signal<const EffectList&> AddEffectsEvent;

 private:
  void OnItemChanged();

  IBattleManager& battleManager_;
  Equipment::IEquipmentManager& equipment_;
  HeroDamage heroDamage_;
  OrderedMap<Equipment::EquipmentPlace, std::shared_ptr<Characters::Pet>> pets_;
  EffectList constantEffects_;
  EffectList temporaryEffects_;
  Connection itemChanged_;
};

}  // namespace TW::RH::CoreLogic::BattleLogic
