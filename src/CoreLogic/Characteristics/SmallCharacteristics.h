// The hero's small characteristics: the experience factor of loot, the environment objects the hero
// passes through, and the buffs of tarot cards.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Common/Signal.h"
#include "CoreLogic/Characteristics/Characteristic.h"

namespace TW::RH::CoreLogic::Characteristics {

// The factor by which the session multiplies the experience of loot; 1 until the smart ability raises it.
class ExpierenceCharacteristic : public Characteristic {
 public:
  using Characteristic::Characteristic;
  // Back to 1, before a reload applies the abilities again.
  void Reset() { SmartLevel = 1.0f; }
  float SmartLevel = 1.0f;
};

enum class EnvironmentObjectType : int32_t { Water = 0, Wall = 1 };

// The environment object types the hero walks through.
class EnvironmentInteractionCharacteristic : public Characteristic {
 public:
  using Characteristic::Characteristic;

  [[nodiscard]] const std::vector<EnvironmentObjectType>& IgnoredObjects() const { return ignoredObjects_; }
  // Appends the type (a repeat is appended again) and raises OnChanged.
  void Ignore(EnvironmentObjectType type) {
    ignoredObjects_.push_back(type);
    onChanged_.Emit();
  }
  // Passes through nothing, before a reload applies the abilities again; raises OnChanged when something
  // was passed through.
  void Reset() {
    if (ignoredObjects_.empty()) return;
    ignoredObjects_.clear();
    onChanged_.Emit();
  }
  [[nodiscard]] Signal<>& OnChanged() { return onChanged_; }

 private:
  std::vector<EnvironmentObjectType> ignoredObjects_;
  Signal<> onChanged_;
};

// A tarot card's buff: the ability that granted it strengthens the effects of the `Activator` ability by
// `Multiplier`.
struct BuffEffectParams {
  std::string AbilityId;
  std::string Activator;
  float Multiplier = 0.0f;

  bool operator==(const BuffEffectParams&) const = default;
};

// The hero's buffs; emptied on each reload, after which the tarot-card effects add theirs again.
class BuffCharacteristic : public Characteristic {
 public:
  using Characteristic::Characteristic;

  [[nodiscard]] const std::vector<BuffEffectParams>& Buffs() const { return buffs_; }
  // Appends the buff, then raises BuffAdded with it.
  void AddEffect(BuffEffectParams buff) {
    buffs_.push_back(buff);
    // A copy: a listener that adds a buff of its own may move the list.
    buffAdded_.Emit(buff);
  }
  void Reset() { buffs_.clear(); }
  [[nodiscard]] Signal<const BuffEffectParams&>& BuffAdded() { return buffAdded_; }

 private:
  std::vector<BuffEffectParams> buffs_;
  Signal<const BuffEffectParams&> buffAdded_;
};

}  // namespace TW::RH::CoreLogic::Characteristics
