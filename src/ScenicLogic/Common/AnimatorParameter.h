// One stored animator parameter: its name, its kind and the one value of that kind, applied to an
// animator on demand.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace TW::RH::ScenicLogic::Common {

enum class AnimatorType : int32_t { Int = 0, Float = 1, Bool = 2, Trigger = 3 };

class AnimatorParameter {
 public:
  AnimatorParameter(std::string key, int32_t value)
      : type(AnimatorType::Int), key(std::move(key)), intValue(value) {}
  AnimatorParameter(std::string key, float value)
      : type(AnimatorType::Float), key(std::move(key)), floatValue(value) {}
  AnimatorParameter(std::string key, bool value)
      : type(AnimatorType::Bool), key(std::move(key)), boolValue(value) {}
  explicit AnimatorParameter(std::string key) : type(AnimatorType::Trigger), key(std::move(key)) {}

  [[nodiscard]] AnimatorType Type() const { return type; }
  [[nodiscard]] const std::string& Key() const { return key; }
  [[nodiscard]] float FloatValue() const { return floatValue; }
  [[nodiscard]] int32_t IntValue() const { return intValue; }
  [[nodiscard]] bool BoolValue() const { return boolValue; }

  // Sets the parameter of its kind on `animator` (SetInteger, SetFloat, SetBool) or fires the trigger
  // (SetTrigger); an unknown kind does nothing.
  template <class Animator>
  void ApplyTo(Animator& animator) const {
    switch (type) {
      case AnimatorType::Int:
        animator.SetInteger(key, intValue);
        break;
      case AnimatorType::Float:
        animator.SetFloat(key, floatValue);
        break;
      case AnimatorType::Bool:
        animator.SetBool(key, boolValue);
        break;
      case AnimatorType::Trigger:
        animator.SetTrigger(key);
        break;
    }
  }

 private:
  AnimatorType type;
  std::string key;
  float floatValue = 0.0f;
  int32_t intValue = 0;
  bool boolValue = false;
};

}  // namespace TW::RH::ScenicLogic::Common
