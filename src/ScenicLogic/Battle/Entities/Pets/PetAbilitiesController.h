// Files a pet's ability areas by their pair of kinds when the pet is injected. The pet shows none of its
// received effects through them yet, so nothing else listens here.
//
// Fields: "containers" (references to the pet's areas; each pair of kinds once).
#pragma once

#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"
#include "Engine/GameObject.h"
#include "ScenicLogic/Battle/Abilities/ContainersByKinds.h"
#include "ScenicLogic/Battle/Abilities/PetEffectContainer.h"
#include "ScenicLogic/Injection/InjectableSceneBehaviour.h"

namespace TW::RH::ScenicLogic::Battle::Entities::Pets {

class PetAbilitiesController final : public Injection::InjectableSceneBehaviour {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.Entities.Pets.PetAbilitiesController";

  // Keys: ScenicLogic/Battle/Entities/Pets/PetsFields.cpp
  static const Json::Fields<PetAbilitiesController>& JsonFields();

  // Files the areas; two areas of one pair throw std::invalid_argument.
  void Inject() { containersByKinds_.Build(containers_, GetGameObject().Name()); }

  [[nodiscard]] Abilities::PetEffectContainer* Find(Abilities::ActiveEffectContainerKind containerKind,
                                                    Abilities::ActiveEffectKind effectKind) const {
    return containersByKinds_.Find(containerKind, effectKind);
  }

 private:
  std::vector<Engine::Handle<Abilities::PetEffectContainer>> containers_;
  Abilities::ContainersByKinds<Abilities::PetEffectContainer> containersByKinds_;
};

}  // namespace TW::RH::ScenicLogic::Battle::Entities::Pets
