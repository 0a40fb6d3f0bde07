// The base of every battle character's view (hero, enemy, pet, patrolman): it binds one rules-side
// character, forwards its death and hits to its own listeners, shows the character's active effects and
// offers the health operations other battle pieces use. Projectiles reach it as an ICharacterController.
//
// Contract for the views built on it:
//  - `Init` binds a model: `Model` is set, `Initialized` raised (listeners see the new model), then the
//    virtual `Subscribe` attaches the model's events. Binding again replaces the old model's
//    connections (a pooled enemy's next life), and ends the waits its effects left from the last life.
//  - `Unsubscribe` detaches exactly what `Subscribe` attached; it runs when the view is destroyed.
//    An override calls the base it replaces.
//  - Rules-side state changes only through the model's own operations.
//  - `Died`, `Initialized` and `DamageReceived` are Signals: a listener disconnected while one is raised
//    is not called by that raise.
#pragma once

#include <memory>
#include <stdexcept>
#include <string_view>
#include <typeinfo>

#include "Common/Json/Fields.h"
#include "Common/Math/Vector.h"
#include "Common/Signal.h"
#include "CoreLogic/BattleLogic/HitInfo.h"
#include "CoreLogic/Characters/ICharacter.h"
#include "Engine/Object.h"
#include "ScenicLogic/Audio/CharacterAudioController.h"
#include "ScenicLogic/Battle/Characters/CharacterFxController.h"
#include "ScenicLogic/Battle/Characters/ICharacterController.h"
#include "ScenicLogic/Battle/Characters/IDamageEffectController.h"
#include "ScenicLogic/Common/InterfaceHandle.h"
#include "ScenicLogic/Injection/InjectableSceneBehaviour.h"

namespace TW::RH::ScenicLogic::Battle::Characters {

class CharacterController : public Injection::InjectableSceneBehaviour, public ICharacterController {
 public:
  using HitInfo = CoreLogic::BattleLogic::HitInfo;
  using HitType = CoreLogic::BattleLogic::HitType;

  // Binds the view to `model` (must not be null); see the header.
  virtual void Init(std::shared_ptr<CoreLogic::Characters::ICharacter> model);

  // A push from `position` over `distance` units; what it does is the actor's (nothing here).
  void KnockBack(const Vector3& position, float distance) override {
    OnKnockBackReceived(position, distance);
  }
  // The model's current simple projectile: what this character fires or touches with.
  [[nodiscard]] std::shared_ptr<CoreLogic::BattleLogic::SimpleProjectile> GetProjectile() override;
  [[nodiscard]] float GetHealth() const;
  void SetFullHealth();
  // Health to 0 through the health characteristic; the rules side decides what follows (death or a
  // spare life) and reports no damage.
  void Kill();

  [[nodiscard]] CoreLogic::Characters::ICharacter* Model() const { return model_.get(); }
  [[nodiscard]] const std::shared_ptr<CoreLogic::Characters::ICharacter>& ModelPtr() const { return model_; }
  // What projectiles hit: the model.
  [[nodiscard]] CoreLogic::BattleLogic::IProjectileDamageReceiver* ProjectileDamageReceiver() const override {
    return model_.get();
  }
  [[nodiscard]] Audio::CharacterAudioController* AudioController() const override {
    return audioController_.Get();
  }
  [[nodiscard]] CharacterFxController* FxControllerBase() const { return characterFxController_.Get(); }
  [[nodiscard]] IDamageEffectController* EffectController() const { return effectController_.Get(); }

  Signal<> Initialized;
  Signal<> Died;
  Signal<const HitInfo&> DamageReceived;

  // Keys: ScenicLogic/Battle/Characters/CharactersFields.cpp
  static const Json::Fields<CharacterController>& JsonFields();

  void OnDestroy() override;

 protected:
  CharacterController() = default;

  // The damage-effect controller is found on the view's own object tree.
  void OnAwake() override;

  virtual void Subscribe();
  virtual void Unsubscribe();
  virtual void OnDied(HitType type, const HitInfo& hitInfo);
  virtual void OnDamageReceived(float count, float realCount, HitType type, const HitInfo& hitInfo);
  virtual void OnKnockBackReceived(const Vector3& /*position*/, float /*distance*/) {}
  // Shows a new or updated effect of the model.
  void OnEffectAdded(const std::shared_ptr<CoreLogic::BattleLogic::ActiveEffects::ActiveEffect>& effect);

  Engine::Handle<CharacterFxController> characterFxController_;
  Engine::Handle<Audio::CharacterAudioController> audioController_;
  Common::InterfaceHandle<IDamageEffectController> effectController_;
  std::shared_ptr<CoreLogic::Characters::ICharacter> model_;

 private:
  void OnEffectsRemoving();

  Connection diedConnection_;
  Connection damageConnection_;
  Connection effectAddedConnection_;
  Connection effectUpdatedConnection_;
  Connection effectResettingConnection_;
};

// A view of one kind of model (IPlayerCharacter for the hero, IEnemy for an enemy...). `Character()` is
// the model as T; a bound model of another type is a programming error (std::bad_cast).
template <class T>
class CharacterControllerOf : public CharacterController {
 public:
  [[nodiscard]] std::shared_ptr<T> Character() const {
    if (!model_) return nullptr;
    auto typed = std::dynamic_pointer_cast<T>(model_);
    if (!typed) throw std::bad_cast();
    return typed;
  }

 protected:
  CharacterControllerOf() = default;
};

// The weapon type of the weapon that fired the hit's projectile; None when there is none.
[[nodiscard]] CoreLogic::Equipment::WeaponType WeaponTypeOf(const CoreLogic::BattleLogic::HitInfo& hitInfo);

}  // namespace TW::RH::ScenicLogic::Battle::Characters
