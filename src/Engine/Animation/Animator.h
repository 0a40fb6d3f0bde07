// Plays an animation set on its object: parameters written by the game move it between states, and the
// clips' events call named operations on the object's components (IAnimationEventReceiver).
//
// Each frame, after every other component's Update (a late execution order), in game time:
//   1. the first transition whose conditions hold (those from "Any" first, then those of the current state,
//      each in authored order) enters its state at time 0; triggers it tested are consumed;
//   2. the state's time advances by the frame's delta x the animator's speed x the state's speed (x its
//      speed parameter); events whose normalised time was passed in this frame are called, in time order
//      (an event at 0 when the state is entered; a looping clip calls its events on every loop);
//   3. transitions are tested once more, so that a clip that ended hands over within the frame.
// Transitions are immediate (no blending). Speed 0 freezes the state's time; transitions are still taken.
// Writes of a parameter the set does not declare, or of another type, are ignored. The animator only runs
// while it is enabled on an active object; parameters written meanwhile are kept.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"
#include "Engine/Animation/AnimationSet.h"
#include "Engine/Component.h"

namespace TW::RH::Engine::Animation {

// Components of an animator's object that want its clips' events derive from this next to Component.
class IAnimationEventReceiver {
 public:
  virtual ~IAnimationEventReceiver() = default;
  // `event.function` names the operation; receivers ignore names that are not theirs.
  virtual void OnAnimationEvent(const AnimationEvent& event) = 0;
};

class Animator final : public Component {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.Engine.Animation.Animator";
  // After the game's own Update, before LateUpdate.
  static constexpr int kExecutionOrder = 30000;
  // Keys: Engine/Animation/AnimationFields.cpp
  static const Json::Fields<Animator>& JsonFields();

  void Update() override;

  // Installs a set (none to stop animating): its default state at time 0, its parameters at their defaults.
  void SetAnimationSet(std::shared_ptr<const AnimationSet> set);
  [[nodiscard]] const std::shared_ptr<const AnimationSet>& GetAnimationSet() const { return set_; }
  // Enters the named state at time 0 at once, whatever the transitions say; a name the set does not hold
  // (or no set) changes nothing.
  void Play(std::string_view state);

  [[nodiscard]] float Speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }

  // By name or by id (StringToHash of the name).
  void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
  void SetFloat(int32_t id, float value);
  void SetInteger(std::string_view name, int32_t value) { SetInteger(StringToHash(name), value); }
  void SetInteger(int32_t id, int32_t value);
  void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
  void SetBool(int32_t id, bool value);
  // A trigger stays set until a transition consumes it or it is reset.
  void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
  void SetTrigger(int32_t id);
  void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
  void ResetTrigger(int32_t id);
  // 0 (false) for parameters the set does not declare.
  [[nodiscard]] float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
  [[nodiscard]] float GetFloat(int32_t id) const;
  [[nodiscard]] int32_t GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
  [[nodiscard]] int32_t GetInteger(int32_t id) const;
  [[nodiscard]] bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
  [[nodiscard]] bool GetBool(int32_t id) const;
  [[nodiscard]] bool HasParameter(int32_t id) const { return Find(id) != nullptr; }

  // The state playing: its name (empty without a set), its time in seconds and normalised (past 1 once a
  // clip that does not loop has ended).
  [[nodiscard]] std::string_view CurrentStateName() const;
  [[nodiscard]] float CurrentStateTime() const { return stateTime_; }
  [[nodiscard]] float CurrentNormalizedTime() const;

 private:
  struct Parameter {
    int32_t id = 0;
    ParameterType type = ParameterType::Float;
    float value = 0.0f;  // ints, bools and triggers held as floats
  };

  [[nodiscard]] const Parameter* Find(int32_t id) const;
  Parameter* Find(int32_t id, ParameterType type);
  [[nodiscard]] bool Holds(const TransitionCondition& condition) const;
  bool TryTransition();
  void Enter(int state);
  void CallEvents(const AnimationClip& clip, float from, float to, bool includeFrom);
  [[nodiscard]] const AnimationClip& Clip() const;
  [[nodiscard]] float StateSpeed() const;

  float speed_ = 1.0f;
  std::shared_ptr<const AnimationSet> set_;
  std::vector<Parameter> parameters_;
  int state_ = -1;
  float stateTime_ = 0.0f;
  bool entered_ = false;  // the state was entered and has not advanced yet
};

}  // namespace TW::RH::Engine::Animation
