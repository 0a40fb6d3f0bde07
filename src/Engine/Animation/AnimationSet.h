// An animation set: the authored state machine an Animator plays (parameters, clips with their lengths
// and events, states, transitions). A JSON asset, shared by every animator that plays it:
//   {"parameters": [{"name": "is_attack", "type": "Trigger"}, {"name": "attack_speed", "type": "Float",
//                    "default": 1}],
//    "clips": [{"name": "Idle", "length": 1, "loop": true},
//              {"name": "Attack_End", "length": 0.8, "events": [{"time": 0.5, "function": "Attack"}]}],
//    "states": [{"name": "Idle", "clip": "Idle"},
//               {"name": "Attack", "clip": "Attack_End", "speedParameter": "attack_speed"}],
//    "defaultState": "Idle",
//    "transitions": [{"from": "Any", "to": "Attack", "conditions": [{"parameter": "is_attack", "mode":
//    "If"}]},
//                    {"from": "Attack", "to": "Idle", "exitTime": 1}]}
// Event times are normalised (0 = the clip's start, 1 = its end). Condition modes: "If" and "IfNot"
// (bools and triggers), "Greater" and "Less" (floats and ints, against "threshold"), "Equals" and
// "NotEqual" (ints). A transition from "Any" leaves whatever state plays.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Common/Json/Fields.h"

namespace TW::RH::Engine {
class Resources;
}

namespace TW::RH::Engine::Animation {

enum class ParameterType : uint8_t { Int, Float, Bool, Trigger };

enum class ConditionMode : uint8_t { If, IfNot, Greater, Less, Equals, NotEqual };

// The id of a parameter name, as animators take it (a 32-bit FNV-1a hash): stable across runs.
[[nodiscard]] int32_t StringToHash(std::string_view name);

struct AnimationParameter {
  std::string name;
  ParameterType type = ParameterType::Float;
  float defaultValue = 0.0f;  // ints and bools read it too (bools: non-zero is true)

  // Keys: Engine/Animation/AnimationFields.cpp
  static const Json::Fields<AnimationParameter>& JsonFields();
};

// A call a clip makes at a moment of its playback: the named operation of the animator's object.
struct AnimationEvent {
  float time = 0.0f;  // normalised
  std::string function;
  std::string stringParameter;
  float floatParameter = 0.0f;
  int32_t intParameter = 0;

  // Keys: Engine/Animation/AnimationFields.cpp
  static const Json::Fields<AnimationEvent>& JsonFields();
};

struct AnimationClip {
  std::string name;
  float length = 1.0f;  // seconds at speed 1
  bool loop = false;
  std::vector<AnimationEvent> events;  // in time order once read

  // Keys: Engine/Animation/AnimationFields.cpp
  static const Json::Fields<AnimationClip>& JsonFields();
};

struct AnimationState {
  std::string name;
  std::string clip;
  float speed = 1.0f;
  // A float parameter the speed is multiplied by; empty for none.
  std::string speedParameter;

  // Keys: Engine/Animation/AnimationFields.cpp
  static const Json::Fields<AnimationState>& JsonFields();
};

struct TransitionCondition {
  std::string parameter;
  ConditionMode mode = ConditionMode::If;
  float threshold = 0.0f;

  // Keys: Engine/Animation/AnimationFields.cpp
  static const Json::Fields<TransitionCondition>& JsonFields();
};

struct AnimationTransition {
  static constexpr std::string_view kAnyState = "Any";

  std::string from;
  std::string to;
  std::vector<TransitionCondition> conditions;
  // With one, the transition waits until the state's normalised time reaches it.
  std::optional<float> exitTime;
  // Whether a transition from "Any" may restart the state that plays (else it waits for another state).
  bool canTransitionToSelf = false;

  // Keys: Engine/Animation/AnimationFields.cpp
  static const Json::Fields<AnimationTransition>& JsonFields();
};

class AnimationSet {
 public:
  // Keys: Engine/Animation/AnimationFields.cpp
  static const Json::Fields<AnimationSet>& JsonFields();
  // Checks the names refer to each other; throws Common::Json::JsonReadError.
  void AfterJsonRead();

  // In authored order.
  [[nodiscard]] const std::vector<AnimationParameter>& Parameters() const { return parameters_; }
  [[nodiscard]] const std::vector<AnimationClip>& Clips() const { return clips_; }
  [[nodiscard]] const std::vector<AnimationState>& States() const { return states_; }
  [[nodiscard]] const std::vector<AnimationTransition>& Transitions() const { return transitions_; }
  [[nodiscard]] const std::string& DefaultState() const { return defaultState_; }

  [[nodiscard]] const AnimationClip* FindClip(std::string_view name) const;
  // The index of a state in States(), or -1.
  [[nodiscard]] int FindState(std::string_view name) const;

 private:
  std::vector<AnimationParameter> parameters_;
  std::vector<AnimationClip> clips_;
  std::vector<AnimationState> states_;
  std::string defaultState_;
  std::vector<AnimationTransition> transitions_;
};

// Animation sets read from content by path, each once; shared by the animators that play them.
class AnimationSetLibrary {
 public:
  explicit AnimationSetLibrary(const Resources& resources) : resources_(resources) {}

  // None when the asset is missing or broken (the resources log why).
  [[nodiscard]] std::shared_ptr<const AnimationSet> Load(std::string_view path);

 private:
  const Resources& resources_;
  std::unordered_map<std::string, std::shared_ptr<const AnimationSet>> sets_;
};

}  // namespace TW::RH::Engine::Animation
