// The authored record of an enemy's aimed attack: the shot being aimed (one aim line per projectile) and
// the timing of its aim lines. Content files live under "Aiming/".
#pragma once

#include <string_view>

#include "Common/Json/JsonFields.h"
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

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields = MakeFields<AimingSettings>(Field("shot", &AimingSettings::shot),
                                                          Field("startdelay", &AimingSettings::startdelay),
                                                          Field("duration", &AimingSettings::duration));
    return fields;
  }
};

struct AimingSequence {
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.Battle.Aiming.AimingSequence";
  Aiming::AimingSettings AimingSettings;

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields =
        MakeFields<AimingSequence>(Field("AimingSettings", &AimingSequence::AimingSettings));
    return fields;
  }
};

}  // namespace TW::RH::ScenicLogic::Battle::Aiming
