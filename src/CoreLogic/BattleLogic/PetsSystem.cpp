/*
 * Creates one pet per place, refreshes its damage when worn items change, and collects the effects
 * meant for pets. GetPet and the item-changed handler both get their numbers from TryGetPetData,
 * which reads the equipment and the hero's damage at that moment. A change of the hero's damage
 * alone triggers no refresh here.
 */
#include "CoreLogic/BattleLogic/PetsSystem.h"

#include <algorithm>
#include <cmath>

namespace TW::RH::CoreLogic::BattleLogic {

PetsSystem::PetsSystem(IBattleManager& battleManager, Equipment::IEquipmentManager& equipment,
                       HeroDamage heroDamage)
    : battleManager_(battleManager), equipment_(equipment), heroDamage_(std::move(heroDamage)) {
  itemChanged_ = equipment_.ItemChanged().Connect([this] { OnItemChanged(); });
}

std::optional<Characters::PetData> PetsSystem::TryGetPetData(Equipment::EquipmentPlace place) const {
  for (const auto& [worn, view] : equipment_.GetEquipedItems()) {
    if (worn != place) continue;
    if (!view.Data || !view.State) return std::nullopt;
    const int32_t level = view.State->Level;
    const float heroDamage = heroDamage_ ? heroDamage_() : 0.0f;
    // The two shares are cut to whole numbers separately: 0.25 x 50 = 12.5 gives 12 and an own
    // damage of 7.8 gives 7, so 19, not the 20 of cutting their sum.
    const float leader =
        std::trunc(equipment_.GetStatValue(*view.Data, Stats::Stat::PetLeaderDamage, level) * heroDamage);
    const float own = std::trunc(equipment_.GetStatValue(*view.Data, Stats::Stat::PetDamage, level));
    return Characters::PetData(view.Data, leader + own);
  }
  return std::nullopt;
}

std::shared_ptr<Characters::Pet> PetsSystem::GetPet(Equipment::EquipmentPlace place) {
  if (const auto found = pets_.find(place); found != pets_.end()) return found->second;
  auto data = TryGetPetData(place);
  auto pet = std::make_shared<Characters::Pet>(battleManager_,
                                               data ? std::move(*data) : Characters::PetData(nullptr, 0.0f));
  pets_[place] = pet;
  return pet;
}

void PetsSystem::OnItemChanged() {
  for (const auto& [place, pet] : pets_) {
    // The pet is updated in place, so pointers handed out by GetPet follow the change; an emptied
    // place leaves its pet's last data.
    if (auto data = TryGetPetData(place)) pet->UpdatePetData(std::move(*data));
  }
}

void PetsSystem::AddEffects(const EffectList& effects) {
  for (const auto& effect : effects) {
    if (!effect) continue;
    // Temporary effects may repeat; constant ones are compared by pointer, so two equal but
    // separate objects both stay.
    if (effect->IsTemporary()) {
      temporaryEffects_.push_back(effect);
    } else if (std::find(constantEffects_.begin(), constantEffects_.end(), effect) ==
               constantEffects_.end()) {
      constantEffects_.push_back(effect);
    }
  }
  AddEffectsEvent.Emit(effects);
}

PetsSystem::EffectList PetsSystem::GetAllEffects() const {
  EffectList all = constantEffects_;
  all.insert(all.end(), temporaryEffects_.begin(), temporaryEffects_.end());
  return all;
}

}  // namespace TW::RH::CoreLogic::BattleLogic
