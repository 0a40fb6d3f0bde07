// The hero's weapon as a characteristic: the weapon info that abilities change and projectiles read.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "CoreLogic/Characteristics/Characteristic.h"
#include "CoreLogic/Characteristics/WeaponInfo.h"

namespace TW::RH::CoreLogic::Characteristics {

class WeaponCharacteristic : public Characteristic {
 public:
  WeaponCharacteristic(std::shared_ptr<WeaponInfo> info, std::shared_ptr<TW::RH::Common::SystemRandom> random)
      : Characteristic(std::move(random)), info_(std::move(info)) {}

  // Shared with the projectiles in flight, which keep the weapon they were fired with. May be none.
  [[nodiscard]] const std::shared_ptr<WeaponInfo>& Info() const { return info_; }
  void SetInfo(std::shared_ptr<WeaponInfo> info) { info_ = std::move(info); }
  // Adds the pair to the weapon's effects (once); nothing without a weapon info.
  void AddActiveEffect(const std::string& abilityId, const std::string& effectId) {
    if (info_) info_->AddEffectData(abilityId, effectId);
  }

 private:
  std::shared_ptr<WeaponInfo> info_;
};

}  // namespace TW::RH::CoreLogic::Characteristics
