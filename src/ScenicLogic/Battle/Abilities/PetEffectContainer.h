// A pet's counterpart of the hero's ability areas: it names the pair of container kind and effect kind
// the pet's ability controller finds it by, and shows its object when it starts and when activated.
#pragma once

#include <string_view>

#include "Common/EnumNames.h"
#include "Common/Json/JsonFields.h"
#include "ScenicLogic/Battle/Abilities/EffectContainer.h"

namespace TW::RH::ScenicLogic::Battle::Abilities {

class PetEffectContainer final : public Engine::Component {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.Battle.Abilities.PetEffectContainer";

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    using P = PetEffectContainer;
    static const auto fields =
        MakeFields<P>(Field("effectKind", &P::effectKind_,
                            EnumByName<ActiveEffectKind>()),
                      Field("_containerKind", &P::containerKind_, EnumByName<ActiveEffectContainerKind>()));
    return fields;
  }

  void Start() override { Activate(); }
  void Activate() { GetGameObject().SetActive(true); }

  [[nodiscard]] ActiveEffectKind EffectKind() const { return effectKind_; }
  [[nodiscard]] ActiveEffectContainerKind ContainerKind() const { return containerKind_; }

 private:
  ActiveEffectKind effectKind_ = ActiveEffectKind::Empty;
  ActiveEffectContainerKind containerKind_ = ActiveEffectContainerKind::Circle;
};

}  // namespace TW::RH::ScenicLogic::Battle::Abilities
