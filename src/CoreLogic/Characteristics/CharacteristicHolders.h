// The holders through which ability effects find the characteristics they change. A character (or the
// enemy factory) implements the holders of what it has; an effect tests for the holder it needs and
// does nothing without it. A getter gives none while the characteristic is not built yet.
#pragma once

#include <memory>

namespace TW::RH::CoreLogic::Characteristics {

class ProjectileDamageCharacteristic;
class HealthCharacteristic;
class WeaponCharacteristic;
class ExpierenceCharacteristic;
class EnvironmentInteractionCharacteristic;
class ActiveEffectsCharacteristic;
class AppliedActiveEffectCharacteristic;
class BuffCharacteristic;

// The common base of every holder.
class ICharacteristicHolder {
 public:
  virtual ~ICharacteristicHolder() = default;
};

class IProjectileDamageCharacteristicHolder : public virtual ICharacteristicHolder {
 public:
  [[nodiscard]] virtual const std::shared_ptr<Characteristics::ProjectileDamageCharacteristic>&
  ProjectileDamageCharacteristic() const = 0;
};

class IHealthCharacteristicHolder : public virtual ICharacteristicHolder {
 public:
  [[nodiscard]] virtual const std::shared_ptr<Characteristics::HealthCharacteristic>& HealthCharacteristic()
      const = 0;
};

class IWeaponCharacteristicHolder : public virtual ICharacteristicHolder {
 public:
  [[nodiscard]] virtual const std::shared_ptr<Characteristics::WeaponCharacteristic>& WeaponCharacteristic()
      const = 0;
};

class IExperienceCharacteristicHolder : public virtual ICharacteristicHolder {
 public:
  [[nodiscard]] virtual const std::shared_ptr<ExpierenceCharacteristic>& ExperienceCharacteristic() const = 0;
};

class IEnvironmentalCharacteristicHolder : public virtual ICharacteristicHolder {
 public:
  [[nodiscard]] virtual const std::shared_ptr<Characteristics::EnvironmentInteractionCharacteristic>&
  EnvironmentInteractionCharacteristic() const = 0;
};

class IActiveEffectsCharacteristicHolder : public virtual ICharacteristicHolder {
 public:
  [[nodiscard]] virtual const std::shared_ptr<ActiveEffectsCharacteristic>& ActiveEffectCharacteristic()
      const = 0;
};

class IAppliedActiveEffectCharacteristicHolder : public virtual ICharacteristicHolder {
 public:
  [[nodiscard]] virtual const std::shared_ptr<AppliedActiveEffectCharacteristic>&
  AppliedEffectCharacteristic() const = 0;
};

class IBuffCharacteristicHolder : public virtual ICharacteristicHolder {
 public:
  [[nodiscard]] virtual const std::shared_ptr<Characteristics::BuffCharacteristic>& BuffCharacteristic()
      const = 0;
};

}  // namespace TW::RH::CoreLogic::Characteristics
