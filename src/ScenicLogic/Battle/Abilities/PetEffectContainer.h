// A pet's counterpart of the hero's ability areas: it names the pair of container kind and effect kind
// the pet's ability controller finds it by, and shows its object when it starts and when activated.
#pragma once

#include <string_view>

#include "Common/EnumNames.h"
#include "Common/Json/Fields.h"
#include "Engine/GameObject.h"
#include "ScenicLogic/Battle/Abilities/EffectContainer.h"

namespace TW::RH::ScenicLogic::Battle::Abilities {

class PetEffectContainer final : public Engine::Component {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.Battle.Abilities.PetEffectContainer";

  // Keys: ScenicLogic/Battle/Abilities/AbilitiesFields.cpp
  static const Json::Fields<PetEffectContainer>& JsonFields();

  void Start() override { Activate(); }
  void Activate() { GetGameObject().SetActive(true); }

  [[nodiscard]] ActiveEffectKind EffectKind() const { return effectKind_; }
  [[nodiscard]] ActiveEffectContainerKind ContainerKind() const { return containerKind_; }

 private:
  ActiveEffectKind effectKind_ = ActiveEffectKind::Empty;
  ActiveEffectContainerKind containerKind_ = ActiveEffectContainerKind::Circle;
};

}  // namespace TW::RH::ScenicLogic::Battle::Abilities
