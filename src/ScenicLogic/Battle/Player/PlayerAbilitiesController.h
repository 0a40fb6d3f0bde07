// Turns the hero's area abilities into active trigger areas on his model: the area filed under an
// ability's container kind and effect kind is injected and switched on while he holds the ability, and
// the visible blades under each of `effectParents` are fanned out over half a turn.
//
// Fields: "containers" (references to the model's areas; each pair of kinds once), "effectParents"
// (references to the transforms whose active children are fanned out).
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"
#include "Common/Signal.h"
#include "CoreLogic/BattleLogic/Abilities/FrameworkEffects.h"
#include "Engine/Object.h"
#include "ScenicLogic/Battle/Abilities/ContainersByKinds.h"
#include "ScenicLogic/Battle/Abilities/EffectContainer.h"
#include "ScenicLogic/Battle/Player/PlayerCompanions.h"
#include "ScenicLogic/Injection/InjectableSceneBehaviour.h"

namespace TW::RH::CoreLogic::BattleLogic::ActiveEffects {
class ActiveEffectsManager;
}

namespace TW::RH::ScenicLogic::Battle::Player {

class PlayerAbilitiesController final : public Injection::InjectableSceneBehaviour,
                                        public IPlayerAbilitiesController {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.Player.PlayerAbilitiesController";

  // Keys: ScenicLogic/Battle/Player/PlayerFields.cpp
  static const Json::Fields<PlayerAbilitiesController>& JsonFields();

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  // Activates the areas of the abilities `model` holds, then follows the ones he gains and loses.
  void Inject(const std::shared_ptr<CoreLogic::Characters::PlayerCharacter>& model) override;
  void Unsubscribe() override;
  void OnDestroy() override { Unsubscribe(); }

  // The area of a pair of kinds; none when the model has no such area.
  [[nodiscard]] Abilities::EffectContainer* Find(Abilities::ActiveEffectContainerKind containerKind,
                                                 Abilities::ActiveEffectKind effectKind) const;
  // Spreads the active children of each parent: child i of n at 180 / n x i degrees about the vertical.
  void FanOut();

 private:
  using Ability = std::shared_ptr<CoreLogic::BattleLogic::Abilities::ActiveEffectAbility>;
  // The area of an ability's container; none (logged) when the effect or the area is unknown.
  Abilities::EffectContainer* AreaOf(const Ability& ability) const;
  void Activate(const Ability& ability);
  void Deactivate(const Ability& ability);

  std::vector<Engine::Handle<Abilities::EffectContainer>> containers_;
  std::vector<Engine::Handle<Engine::Transform>> effectParents_;

  Abilities::ContainersByKinds<Abilities::EffectContainer> containersByKinds_;
  std::shared_ptr<CoreLogic::BattleLogic::ActiveEffects::ActiveEffectsManager> activeEffectsManager_;
  std::shared_ptr<CoreLogic::Characters::PlayerCharacter> playerCharacter_;
  Connection received_;
  Connection deactivated_;
};

}  // namespace TW::RH::ScenicLogic::Battle::Player
