// The muzzle layouts on the hero's model: per weapon type a set of emitter groups (forward, fan points,
// sideways, backwards) that the projectiles of one shot leave from, and the base emitter that target
// choice measures from.
#pragma once

#include <string_view>
#include <vector>

#include "Common/EnumNames.h"
#include "Common/Json/Fields.h"
#include "CoreLogic/Equipment/WeaponType.h"
#include "Engine/Component.h"
#include "Engine/Object.h"
#include "ScenicLogic/Battle/Shooting/ProjectileEmitter.h"

namespace TW::RH::ScenicLogic::Battle::Player {

// One group of parallel muzzle points; every projectile of the group is turned by `Angle` degrees.
class EmittersController final : public Engine::Component {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.Battle.Player.EmittersController";
  // Keys: ScenicLogic/Battle/Player/PlayerFields.cpp
  static const Json::Fields<EmittersController>& JsonFields();

  [[nodiscard]] float Angle() const { return angle; }
  // The emitter of projectile `number` of a wave of `count`: an odd wave uses the group from its first
  // emitter, an even one from its second; projectiles past the last emitter share it. None for an empty
  // group.
  [[nodiscard]] Battle::Shooting::ProjectileEmitter* GetEmitter(int number, int count) const;

  float angle = 0.0f;
  std::vector<Engine::Handle<Battle::Shooting::ProjectileEmitter>> emmiters;
};

// A fan point: its projectiles spread to the right (`isRight`) or to the left.
struct DiagonalEmitter {
  // Keys: ScenicLogic/Battle/Player/PlayerFields.cpp
  static const Json::Fields<DiagonalEmitter>& JsonFields();
  [[nodiscard]] Battle::Shooting::ProjectileEmitter* Emitter() const { return emmiter.Get(); }
  [[nodiscard]] float Sign() const { return isRight ? 1.0f : -1.0f; }

  Engine::Handle<Battle::Shooting::ProjectileEmitter> emmiter;
  bool isRight = true;
};

// One layout of emitter groups.
class WeaponEmitters final : public Engine::Component {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.Battle.Player.WeaponEmitters";
  // Keys: ScenicLogic/Battle/Player/PlayerFields.cpp
  static const Json::Fields<WeaponEmitters>& JsonFields();

  [[nodiscard]] EmittersController* Front() const { return front.Get(); }
  [[nodiscard]] const std::vector<DiagonalEmitter>& Diagonal() const { return diagonal; }
  [[nodiscard]] EmittersController* Back() const { return back.Get(); }
  [[nodiscard]] const std::vector<Engine::Handle<EmittersController>>& Side() const { return side; }

  Engine::Handle<EmittersController> front;
  std::vector<DiagonalEmitter> diagonal;
  Engine::Handle<EmittersController> back;
  std::vector<Engine::Handle<EmittersController>> side;
};

class PlayerEmitterController final : public Engine::Component {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.Battle.Player.PlayerEmitterController";

  struct PlayerWeaponEmitter {
    // Keys: ScenicLogic/Battle/Player/PlayerFields.cpp
    static const Json::Fields<PlayerWeaponEmitter>& JsonFields();
    [[nodiscard]] CoreLogic::Equipment::WeaponType WeaponType() const { return weaponType; }
    [[nodiscard]] WeaponEmitters* Emitter() const { return emitter.Get(); }

    CoreLogic::Equipment::WeaponType weaponType = CoreLogic::Equipment::WeaponType::Dual_Revolvers;
    Engine::Handle<WeaponEmitters> emitter;
  };

  // Keys: ScenicLogic/Battle/Player/PlayerFields.cpp
  static const Json::Fields<PlayerEmitterController>& JsonFields();

  // The layout of the first entry for `type`; none when no entry has it.
  [[nodiscard]] WeaponEmitters* GetEmitters(CoreLogic::Equipment::WeaponType type) const;
  [[nodiscard]] Battle::Shooting::ProjectileEmitter* BaseEmitter() const { return baseEmitter.Get(); }

  std::vector<PlayerWeaponEmitter> emitters;
  Engine::Handle<Battle::Shooting::ProjectileEmitter> baseEmitter;
};

}  // namespace TW::RH::ScenicLogic::Battle::Player
