// The holder of a battle character's visible active effects, one component on every character's scene
// object: it builds the effect of each new application, runs it at its kind's place on the body, lets a
// later application of a listed kind refresh the listed effect instead, and finishes effects when they
// end, when the carrier dies or when its effects are reset.
//
// Rules of the list: at most one effect per kind; an effect leaves it when it reports its end (its return
// action, which is `RemoveEffect`), when the carrier dies, and on `RemoveAllEffects` (also when this
// component is destroyed). The holder keeps an effect that left through a death until its next
// `AddEffect` or `RemoveAllEffects`, so that the effect's death reaction can run; a reaction that waits
// must hold its effect itself (`shared_from_this`). An application of a listed kind calls `Update` on the
// listed effect and discards the new object at once, so it reacts to nothing later (not even the carrier's
// death).
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"
#include "CoreLogic/BattleLogic/ActiveEffects/ActiveEffectKind.h"
#include "Engine/Component.h"
#include "Engine/Transform.h"
#include "ScenicLogic/Battle/Characters/IDamageEffectController.h"
#include "ScenicLogic/Battle/DamageEffect/DamageEffect.h"

namespace TW::RH::ScenicLogic::Battle::DamageEffect {

// Where on the character's body one kind's visual goes (head, feet, chest...).
struct DamageEffectParent {
  ActiveEffectKind kind = ActiveEffectKind::Fire;
  Engine::Handle<Engine::Transform> parent;

  [[nodiscard]] ActiveEffectKind Kind() const { return kind; }
  [[nodiscard]] Engine::Transform* Parent() const { return parent.Get(); }

  // Keys: ScenicLogic/Battle/DamageEffect/DamageEffectFields.cpp
  static const Json::Fields<DamageEffectParent>& JsonFields();
};

class DamageEffectController final : public Engine::Component, public Characters::IDamageEffectController {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.DamageEffect.DamageEffectController";

  // Keys: ScenicLogic/Battle/DamageEffect/DamageEffectFields.cpp
  static const Json::Fields<DamageEffectController>& JsonFields();

  // Builds the effect of the data's kind (the builder's error for a kind without a class reaches the
  // caller) and adds it.
  void AddEffect(const DamageEffectData& data) override;
  // Runs `effect`, or refreshes the listed effect of its kind and discards `effect`.
  void AddEffect(const std::shared_ptr<DamageEffect>& effect);
  // Finishes the effect and unlists it (nothing happens to the list when it is not there).
  void RemoveEffect(DamageEffect& effect);
  // Finishes every listed effect in list order and empties the list.
  void RemoveAllEffects() override;
  // The listed effect of that kind, or none.
  [[nodiscard]] DamageEffect* HasEffect(ActiveEffectKind kind) const;
  // Where that kind's visual goes: the passive kinds share their plain kind's place; a kind without an
  // entry (or whose entry names no transform) goes on this component's own transform.
  [[nodiscard]] Engine::Transform& GetEffectParent(ActiveEffectKind kind) const;

  [[nodiscard]] const std::vector<std::shared_ptr<DamageEffect>>& AllDamageEffects() const {
    return allDamageEffects_;
  }
  [[nodiscard]] const std::vector<DamageEffectParent>& EffectParents() const { return effectParents_; }

  // Reports every entry without a transform ("<object> DamageEffectController <kind> parent is null").
  void Awake() override;
  void OnDestroy() override { RemoveAllEffects(); }

 private:
  void Unlist(DamageEffect& effect);

  std::vector<DamageEffectParent> effectParents_;
  std::vector<std::shared_ptr<DamageEffect>> allDamageEffects_;
  // Effects unlisted by the carrier's death, kept until the holder's next change so that their own death
  // reactions, which run after the unlisting in the same death, still find them.
  std::vector<std::shared_ptr<DamageEffect>> departed_;
};

}  // namespace TW::RH::ScenicLogic::Battle::DamageEffect
