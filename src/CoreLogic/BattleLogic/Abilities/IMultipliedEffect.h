// An effect whose strength outside modifiers can raise: its effective multiplier is its own multiplier
// x (1 + the sum of the modifiers) at the moment it takes effect.
#pragma once

#include <numeric>
#include <utility>
#include <vector>

namespace TW::RH::CoreLogic::BattleLogic::Abilities {

class IMultipliedEffect {
 public:
  virtual ~IMultipliedEffect() = default;
  [[nodiscard]] virtual const std::vector<float>& MultiplierModifiers() const = 0;
  virtual void SetMultiplierModifiers(std::vector<float> modifiers) = 0;
  virtual void AddModifier(float modifier) = 0;
  virtual void ResetModifiers() = 0;
};

// The list of modifiers every multiplied effect keeps.
class MultiplierModifierList : public IMultipliedEffect {
 public:
  [[nodiscard]] const std::vector<float>& MultiplierModifiers() const override {
    return multiplierModifiers_;
  }
  void SetMultiplierModifiers(std::vector<float> modifiers) override {
    multiplierModifiers_ = std::move(modifiers);
  }
  void AddModifier(float modifier) override { multiplierModifiers_.push_back(modifier); }
  void ResetModifiers() override { multiplierModifiers_.clear(); }

 protected:
  std::vector<float> multiplierModifiers_;
};

// multiplier x (1 + sum of the modifiers).
[[nodiscard]] inline float EffectiveMultiplier(float multiplier, const std::vector<float>& modifiers) {
  return multiplier * (1.0f + std::accumulate(modifiers.begin(), modifiers.end(), 0.0f));
}

}  // namespace TW::RH::CoreLogic::BattleLogic::Abilities
