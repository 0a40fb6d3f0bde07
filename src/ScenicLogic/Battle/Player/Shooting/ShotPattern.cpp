/*
 * Builds the flat launch list of one shot from the emitter layout and the weapon's counts.
 * `PlanShot` passes one wave counter through `Straight` and `Fan`, which append their launches and
 * advance it. The order of the calls is therefore the firing order.
 */
#include "ScenicLogic/Battle/Player/Shooting/ShotPattern.h"

namespace TW::RH::ScenicLogic::Battle::Player::Shooting {

using CoreLogic::BattleLogic::ProjectileType;

namespace {

void Straight(const EmittersController* group, int count, ProjectileType type, int& wave,
              std::vector<ProjectileLaunch>& out) {
  // Returns before the counter moves, so skipped waves leave no gaps in the numbers.
  if (group == nullptr || count <= 0 || group->emmiters.empty()) return;
  for (int i = 0; i < count; ++i)
    out.push_back({group->GetEmitter(i, count), group->Angle(), type, wave, false});
  ++wave;
}

void Fan(const DiagonalEmitter& point, int count, ProjectileType type, float permissibleAngle, int& wave,
         std::vector<ProjectileLaunch>& out) {
  if (count <= 0 || point.Emitter() == nullptr) return;
  // The whole fan leaves from one emitter; only the angle differs.
  for (int i = 0; i < count; ++i)
    out.push_back({point.Emitter(), FanAngle(permissibleAngle, count, i, point.Sign()), type, wave, true});
  ++wave;
}

}  // namespace

float FanAngle(float permissibleAngle, int count, int index, float sign) {
  // Dividing by count + 1 keeps the edges free: 90 degrees with 2 projectiles gives 30 and 60, and
  // a sign of -1 mirrors them to -30 and -60.
  return permissibleAngle / static_cast<float>(count + 1) * static_cast<float>(index + 1) * sign;
}

void PlanShot(const WeaponEmitters* layout, const CoreLogic::Characteristics::WeaponInfo& weapon,
              bool isFirstShot, std::vector<ProjectileLaunch>& out) {
  out.clear();
  if (layout == nullptr) return;
  int wave = 0;
  Straight(layout->Front(), weapon.FrontArrowCount, ProjectileType::Main, wave, out);
  for (const auto& point : layout->Diagonal())
    Fan(point, weapon.ShotgunShotsCount, ProjectileType::Side, weapon.ShotgunShotsAngle, wave, out);
  if (!isFirstShot) return;
  for (const auto& point : layout->Diagonal())
    Fan(point, weapon.DiagonalArrowsCount, ProjectileType::Side, 90.0f, wave, out);
  for (const auto& group : layout->Side())
    Straight(group.Get(), weapon.SideArrowsCount, ProjectileType::Side, wave, out);
  Straight(layout->Back(), weapon.RearArrowsCount, ProjectileType::Side, wave, out);
}

}  // namespace TW::RH::ScenicLogic::Battle::Player::Shooting
