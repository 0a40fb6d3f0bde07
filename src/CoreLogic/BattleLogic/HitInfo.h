// `HitInfo` is the one record of a hit in battle: its damage and kind, the attacker, where and what hit,
// and the timed effect and equipment behind it. Hits are built, passed down the hit pipeline and dropped;
// the pointers in them are borrowed for that time only.
#pragma once

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Common/Math/Vector.h"
#include "CoreLogic/BattleLogic/ActiveEffects/ActiveEffectKind.h"
#include "CoreLogic/BattleLogic/HitType.h"

namespace TW::RH::CoreLogic::Characters {
class ICharacter;
}

namespace TW::RH::CoreLogic::BattleLogic {

class IProjectile;

// Active-effect id to the ids of the equipment items that grant it.
using SourceEquipmentMap = std::unordered_map<std::string, std::vector<std::string>>;

// Where and what hit.
struct HitInfoProjectile {
  HitInfoProjectile() = default;
  explicit HitInfoProjectile(std::string source) : Source(std::move(source)) {}
  HitInfoProjectile(Vector3 position, Vector3 direction, IProjectile* projectile)
      : Position(position), Direction(direction), Projectile(projectile) {}
  HitInfoProjectile(Vector3 position, Vector3 direction, std::string source)
      : Position(position), Direction(direction), Source(std::move(source)) {}

  Vector3 Position{0.0f};
  Vector3 Direction{0.0f};
  // The id of what fired or touched; empty when a projectile is named instead.
  std::string Source;
  IProjectile* Projectile = nullptr;
};

class HitInfo {
 public:
  // A hit with no attacker, no projectile data and no effect.
  HitInfo(HitType kind, float damage) : damage_(GetDamage(kind, damage)), kind_(kind) {}
  // A hit of a timed effect; `sourceEquipment` may be null.
  HitInfo(HitType kind, float damage, ActiveEffects::ActiveEffectKind activeEffectKind,
          const SourceEquipmentMap* sourceEquipment)
      : damage_(GetDamage(kind, damage)),
        kind_(kind),
        activeEffectKind_(activeEffectKind),
        sourceEquipment_(sourceEquipment) {}
  // A hit dealt by `character` (may be null).
  HitInfo(HitType kind, float damage, Characters::ICharacter* character, HitInfoProjectile projectileInfo)
      : damage_(GetDamage(kind, damage)),
        kind_(kind),
        character_(character),
        projectileInfo_(std::move(projectileInfo)) {}

  // Plain, returning and collision hits deal at least 1; every other kind keeps its damage, 0 or
  // negative included.
  [[nodiscard]] static float GetDamage(HitType kind, float damage) {
    const bool hasFloor =
        kind == HitType::Normal || kind == HitType::NormalReturning || kind == HitType::Collision;
    return hasFloor && damage < 1.0f ? 1.0f : damage;
  }

  [[nodiscard]] float Damage() const { return damage_; }
  [[nodiscard]] HitType Kind() const { return kind_; }
  [[nodiscard]] Characters::ICharacter* Character() const { return character_; }
  [[nodiscard]] const HitInfoProjectile& ProjectileInfo() const { return projectileInfo_; }
  [[nodiscard]] ActiveEffects::ActiveEffectKind ActiveEffectKind() const { return activeEffectKind_; }
  [[nodiscard]] const SourceEquipmentMap* SourceEquipment() const { return sourceEquipment_; }

 private:
  float damage_;
  HitType kind_;
  Characters::ICharacter* character_ = nullptr;
  HitInfoProjectile projectileInfo_;
  ActiveEffects::ActiveEffectKind activeEffectKind_ = ActiveEffects::ActiveEffectKind::Empty;
  const SourceEquipmentMap* sourceEquipment_ = nullptr;
};

struct HitTypeUtils {
  // Poison and fire ticks: views skip their hit reactions.
  [[nodiscard]] static bool IsPeriodicalDamage(HitType kind) {
    return kind == HitType::Poison || kind == HitType::Fire;
  }
};

}  // namespace TW::RH::CoreLogic::BattleLogic
