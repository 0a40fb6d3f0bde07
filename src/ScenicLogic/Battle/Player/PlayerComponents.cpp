// The component and widget types of this folder that content may name.
#include "ScenicLogic/FeatureComponents.h"

#include "Engine/ComponentRegistry.h"
#include "ScenicLogic/Battle/Player/AnimationEvents.h"
#include "ScenicLogic/Battle/Player/DamageCooldownController.h"
#include "ScenicLogic/Battle/Player/Equipment/EquipmentPetController.h"
#include "ScenicLogic/Battle/Player/Equipment/EquipmentWeaponController.h"
#include "ScenicLogic/Battle/Player/Equipment/PetBattleController.h"
#include "ScenicLogic/Battle/Player/Equipment/PetPlacement.h"
#include "ScenicLogic/Battle/Player/Moving/CameraMovingController.h"
#include "ScenicLogic/Battle/Player/Moving/CameraShakeController.h"
#include "ScenicLogic/Battle/Player/Moving/PlayerMovingController.h"
#include "ScenicLogic/Battle/Player/Moving/PointerController.h"
#include "ScenicLogic/Battle/Player/PlayerAbilitiesController.h"
#include "ScenicLogic/Battle/Player/PlayerAnimationController.h"
#include "ScenicLogic/Battle/Player/PlayerController.h"
#include "ScenicLogic/Battle/Player/PlayerEmitterController.h"
#include "ScenicLogic/Battle/Player/PlayerEnvironmentEffectsController.h"
#include "ScenicLogic/Battle/Player/PlayerFxController.h"
#include "ScenicLogic/Battle/Player/Shooting/PlayerShootingController.h"
#include "ScenicLogic/Battle/Player/WeaponViewController.h"

namespace TW::RH::ScenicLogic {

// Hands the registry one concrete component type per line, as a template argument only; no
// component object is passed in. Each type stands for itself, so a new component of this folder
// needs both its include above and its own line here before content can name it.
void RegisterPlayerComponents(Engine::ComponentRegistry& registry) {
  registry.Register<Battle::Player::PlayerController>();
  registry.Register<Battle::Player::DamageCooldownController>();
  // PlayerController keeps this type and the damage cooldown in handles to the concrete class and
  // tests each handle before use. On a hero whose handle is unset, the movement or cooldown calls
  // are simply left out.
  registry.Register<Battle::Player::Moving::PlayerMovingController>();
  registry.Register<Battle::Player::Moving::PointerController>();
  registry.Register<Battle::Player::PlayerAnimationController>();
  registry.Register<Battle::Player::AnimationEvents>();
  registry.Register<Battle::Player::EmittersController>();
  registry.Register<Battle::Player::WeaponEmitters>();
  registry.Register<Battle::Player::PlayerEmitterController>();
  registry.Register<Battle::Player::WeaponController>();
  registry.Register<Battle::Player::WeaponViewController>();
  // PlayerController does not name this type: it looks for IPlayerShootingController on its object
  // tree. When nothing there implements that interface, ChooseTarget returns null and no shooting
  // is started.
  registry.Register<Battle::Player::Shooting::PlayerShootingController>();
  registry.Register<Battle::Player::Equipment::BattleEquipmentWeaponController>();
  registry.Register<Battle::Player::Moving::CameraMovingController>();
  registry.Register<Battle::Player::Moving::CameraShakeController>();
  registry.Register<Battle::Player::Equipment::PetBattleController>();
  registry.Register<Battle::Player::Equipment::PetPositionController>();
  registry.Register<Battle::Player::Equipment::PetScaleController>();
  registry.Register<Battle::Player::PlayerAbilitiesController>();
  registry.Register<Battle::Player::PlayerEnvironmentEffectsController>();
  // PlayerController reaches its effect component through Fx, which throws std::bad_cast if the
  // component does not implement IPlayerFxController. Content that gives the hero another kind of
  // CharacterFxController therefore fails at the first effect call, not at load.
  registry.Register<Battle::Player::PlayerFxController>();
  registry.Register<Battle::Player::Equipment::EquipmentPetController>();
  registry.Register<Battle::Player::Equipment::PatrolmanBattleEquipmentWeaponController>();
}

}  // namespace TW::RH::ScenicLogic
