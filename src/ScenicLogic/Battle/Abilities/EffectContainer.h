// The hero's ability areas: trigger shapes around him (a circle, orbiting swords) that apply an active
// effect and a collision hit to each enemy entering one of their parts. `ColliderElement` is one part,
// reporting the colliders that enter its trigger; `EffectContainer` is the area of one pair of container
// kind and effect kind, injected and switched on while the hero holds the ability.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"
#include "Common/Signal.h"
#include "CoreLogic/BattleLogic/ActiveEffects/ActiveEffectContainer.h"
#include "CoreLogic/BattleLogic/ActiveEffects/ActiveEffectData.h"
#include "CoreLogic/BattleLogic/ActiveEffects/ActiveEffectKind.h"
#include "CoreLogic/BattleLogic/ActiveEffects/IEffectReceiver.h"
#include "CoreLogic/BattleLogic/DamageInterfaces.h"
#include "CoreLogic/Characteristics/BaseHealthCharacteristic.h"
#include "Engine/Component.h"
#include "Engine/Physics/ContactReceiver.h"

namespace TW::RH::ScenicLogic::Battle::Abilities {

using CoreLogic::BattleLogic::ActiveEffects::ActiveEffectContainerKind;
using CoreLogic::BattleLogic::ActiveEffects::ActiveEffectKind;

class ColliderElement final : public Engine::Component, public Engine::Physics::IContactReceiver {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.Battle.Abilities.ColliderElement";

  // A body on the part would carry the hero's collisions; the part is a trigger only.
  void Start() override;
  void OnTriggerEnter(Engine::Physics::Collider& other) override { Triggered.Emit(other); }

  Signal<Engine::Physics::Collider&> Triggered;
};

class EffectContainer final : public Engine::Component {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.Battle.Abilities.EffectContainer";

  // Keys: ScenicLogic/Battle/Abilities/AbilitiesFields.cpp
  static const Json::Fields<EffectContainer>& JsonFields();

  // All but the ability id must be given.
  void Inject(std::shared_ptr<CoreLogic::Characteristics::IBaseHealthCharacteristic> healthCharacteristic,
              std::shared_ptr<CoreLogic::BattleLogic::ActiveEffects::IEffectApplier> effectApplier,
              std::shared_ptr<CoreLogic::BattleLogic::ICollisionDamageApplier> collisionDamageApplier,
              const CoreLogic::BattleLogic::ActiveEffects::ActiveEffectData& effectData,
              std::string abilityId);
  // Shows the area and starts following its parts' triggers.
  void Activate();
  void Deactivate();

  [[nodiscard]] ActiveEffectKind EffectKind() const { return effectKind_; }
  [[nodiscard]] ActiveEffectContainerKind ContainerKind() const { return containerKind_; }
  [[nodiscard]] bool IsActive() const { return !triggered_.empty(); }

  void OnDestroy() override { Deactivate(); }

 private:
  void OnTriggered(Engine::Physics::Collider& other);

  std::vector<Engine::Handle<ColliderElement>> elements_;
  ActiveEffectKind effectKind_ = ActiveEffectKind::Empty;
  ActiveEffectContainerKind containerKind_ = ActiveEffectContainerKind::Circle;

  std::shared_ptr<CoreLogic::Characteristics::IBaseHealthCharacteristic> healthCharacteristic_;
  std::shared_ptr<CoreLogic::BattleLogic::ActiveEffects::IEffectApplier> effectApplier_;
  std::shared_ptr<CoreLogic::BattleLogic::ICollisionDamageApplier> collisionDamageApplier_;
  CoreLogic::BattleLogic::ActiveEffects::ActiveEffectData effectData_;
  std::string abilityId_;
  std::vector<Connection> triggered_;
};

}  // namespace TW::RH::ScenicLogic::Battle::Abilities
