// The authored record of an enemy's aimed attack: the shot being aimed (one aim line per projectile) and
// the timing of its aim lines. Content files live under "Aiming/".
#pragma once

#include <string_view>

#include "Common/Json/Fields.h"
#include "ScenicLogic/Battle/Shooting/ShotAssets.h"

namespace TW::RH::ScenicLogic::Battle::Aiming {

struct AimingSettings {
  Shooting::AssetReference<Shooting::Shot> shot;
  // Seconds before the aim lines appear.
  float startdelay = 0.0f;
  // Seconds the aim-line animation lasts when the target is not tracked.
  float duration = 0.0f;

  [[nodiscard]] const Shooting::Shot* Shot() const { return shot.Get(); }
  [[nodiscard]] float StartDelay() const { return startdelay; }
  [[nodiscard]] float Duration() const { return duration; }

  // Keys: ScenicLogic/Battle/Aiming/AimingFields.cpp
  static const Json::Fields<AimingSettings>& JsonFields();
};

struct AimingSequence {
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.Battle.Aiming.AimingSequence";
  Aiming::AimingSettings AimingSettings;

  // Keys: ScenicLogic/Battle/Aiming/AimingFields.cpp
  static const Json::Fields<AimingSequence>& JsonFields();
};

}  // namespace TW::RH::ScenicLogic::Battle::Aiming
