// The projectiles one shot of the hero releases from his weapon's emitter layout: the forward wave, the
// shotgun spreads from every fan point, and on the first shot of a sequence only, the diagonal fans, the
// sideways waves and the backward wave.
#pragma once

#include <vector>

#include "CoreLogic/BattleLogic/Projectiles.h"
#include "CoreLogic/Characteristics/WeaponInfo.h"
#include "ScenicLogic/Battle/Player/PlayerEmitterController.h"

namespace TW::RH::ScenicLogic::Battle::Player::Shooting {

// One projectile of a wave: where it leaves from and how far it turns from its aim (degrees).
struct ProjectileLaunch {
  Battle::Shooting::ProjectileEmitter* emitter = nullptr;
  float angle = 0.0f;
  CoreLogic::BattleLogic::ProjectileType type = CoreLogic::BattleLogic::ProjectileType::Main;
  // Launches of one wave share the number; a fan takes its projectiles one by one, a straight wave all
  // of them before arming any.
  int wave = 0;
  bool fan = false;
};

// Replaces `out` with the launches of one shot, wave by wave in firing order. No layout, a wave of
// count 0 and an empty group or fan point give no launches.
void PlanShot(const WeaponEmitters* layout, const CoreLogic::Characteristics::WeaponInfo& weapon,
              bool isFirstShot, std::vector<ProjectileLaunch>& out);

// The angle of projectile `index` of a fan of `count` over `permissibleAngle` degrees: evenly inside it,
// never on its edges.
[[nodiscard]] float FanAngle(float permissibleAngle, int count, int index, float sign);

}  // namespace TW::RH::ScenicLogic::Battle::Player::Shooting
