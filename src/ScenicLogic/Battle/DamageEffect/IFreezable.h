// A battle character that can be frozen solid: its behaviour pauses and resumes on request.
#pragma once

namespace TW::RH::ScenicLogic::Battle::DamageEffect {

class IFreezable {
 public:
  virtual ~IFreezable() = default;
  // True pauses the character's behaviour, false resumes it.
  virtual void ToggleFreeze(bool state) = 0;
};

}  // namespace TW::RH::ScenicLogic::Battle::DamageEffect
