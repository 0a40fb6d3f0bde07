/*
 * Runs the state machine on the animator's own copy of the parameters, so animators sharing one
 * set do not disturb each other. SetAnimationSet, Play and TryTransition all change state through
 * Enter, which rewinds the time and marks the state as just entered. Update turns the frame's
 * delta into a span of normalised time, and CallEvents delivers the events inside it. Receivers
 * run game code in the middle of Update and may call Play, swap the set or disable the animator,
 * so what they can change is saved before the calls or checked after them.
 */
#include "Engine/Animation/Animator.h"

#include <cmath>

#include "Engine/GameObject.h"
#include "Engine/World.h"

namespace TW::RH::Engine::Animation {

void Animator::SetAnimationSet(std::shared_ptr<const AnimationSet> set) {
  set_ = std::move(set);
  parameters_.clear();
  state_ = -1;
  stateTime_ = 0.0f;
  entered_ = false;
  if (!set_) return;
  for (const AnimationParameter& parameter : set_->Parameters()) {
    const bool flag = parameter.type == ParameterType::Bool || parameter.type == ParameterType::Trigger;
    // Defaults take the form the setters store: a flag of 0.5 becomes 1, an int of 2.7 becomes 2.
    // Ints must be whole because Equals compares them with a truncated threshold.
    const float value = flag ? (parameter.defaultValue != 0.0f ? 1.0f : 0.0f)
                             : (parameter.type == ParameterType::Int ? std::trunc(parameter.defaultValue)
                                                                     : parameter.defaultValue);
    parameters_.push_back({StringToHash(parameter.name), parameter.type, value});
  }
  // An unknown default state gives -1, and Update then returns before it looks for a clip.
  Enter(set_->FindState(set_->DefaultState()));
}

const Animator::Parameter* Animator::Find(int32_t id) const {
  for (const Parameter& parameter : parameters_) {
    if (parameter.id == id) return &parameter;
  }
  return nullptr;
}

// The lookup behind every write: null for a type mismatch as well as for an unknown id, which is
// how the setters ignore both.
Animator::Parameter* Animator::Find(int32_t id, ParameterType type) {
  for (Parameter& parameter : parameters_) {
    if (parameter.id == id) return parameter.type == type ? &parameter : nullptr;
  }
  return nullptr;
}

void Animator::SetFloat(int32_t id, float value) {
  if (Parameter* parameter = Find(id, ParameterType::Float)) parameter->value = value;
}
void Animator::SetInteger(int32_t id, int32_t value) {
  if (Parameter* parameter = Find(id, ParameterType::Int)) parameter->value = static_cast<float>(value);
}
void Animator::SetBool(int32_t id, bool value) {
  if (Parameter* parameter = Find(id, ParameterType::Bool)) parameter->value = value ? 1.0f : 0.0f;
}
// Triggers do not count: setting one twice before a transition takes it still fires once.
void Animator::SetTrigger(int32_t id) {
  if (Parameter* parameter = Find(id, ParameterType::Trigger)) parameter->value = 1.0f;
}
void Animator::ResetTrigger(int32_t id) {
  if (Parameter* parameter = Find(id, ParameterType::Trigger)) parameter->value = 0.0f;
}

float Animator::GetFloat(int32_t id) const {
  const Parameter* parameter = Find(id);
  return parameter != nullptr && parameter->type == ParameterType::Float ? parameter->value : 0.0f;
}
int32_t Animator::GetInteger(int32_t id) const {
  const Parameter* parameter = Find(id);
  return parameter != nullptr && parameter->type == ParameterType::Int
             ? static_cast<int32_t>(parameter->value)
             : 0;
}
bool Animator::GetBool(int32_t id) const {
  const Parameter* parameter = Find(id);
  return parameter != nullptr &&
         (parameter->type == ParameterType::Bool || parameter->type == ParameterType::Trigger) &&
         parameter->value != 0.0f;
}

// The view points into the set's own string, so it must not outlive the set.
std::string_view Animator::CurrentStateName() const {
  return set_ && state_ >= 0 ? std::string_view(set_->States()[static_cast<size_t>(state_)].name)
                             : std::string_view();
}

// Checks nothing: callers make sure that a set is installed and state_ is not -1, and the state's
// clip must exist in the set.
const AnimationClip& Animator::Clip() const {
  return *set_->FindClip(set_->States()[static_cast<size_t>(state_)].clip);
}

// Keeps growing over loops: 2.5 seconds into a looping clip of length 1 is 2.5, so an exit time of
// 1 means "after the first pass".
float Animator::CurrentNormalizedTime() const {
  return set_ && state_ >= 0 ? stateTime_ / Clip().length : 0.0f;
}

float Animator::StateSpeed() const {
  const AnimationState& state = set_->States()[static_cast<size_t>(state_)];
  float speed = state.speed;
  // GetFloat gives 0 for a parameter that is undeclared or not a float, which freezes the state.
  // Otherwise the two multiply: speed 2 with a parameter at 1.5 plays at 3.
  if (!state.speedParameter.empty()) speed *= GetFloat(StringToHash(state.speedParameter));
  return speed;
}

bool Animator::Holds(const TransitionCondition& condition) const {
  const Parameter* parameter = Find(StringToHash(condition.parameter));
  // An undeclared parameter fails every mode, IfNot and NotEqual included.
  if (parameter == nullptr) return false;
  switch (condition.mode) {
    case ConditionMode::If:
      return parameter->value != 0.0f;
    case ConditionMode::IfNot:
      return parameter->value == 0.0f;
    case ConditionMode::Greater:
      return parameter->value > condition.threshold;
    case ConditionMode::Less:
      return parameter->value < condition.threshold;
    case ConditionMode::Equals:
      return parameter->value == std::trunc(condition.threshold);
    case ConditionMode::NotEqual:
      return parameter->value != std::trunc(condition.threshold);
  }
  return false;
}

// Takes at most one transition per call, the first that qualifies, so Update can pass through two
// states in a frame. A transition without conditions qualifies as soon as its exit time, if it has
// one, is reached.
bool Animator::TryTransition() {
  const std::string_view current = CurrentStateName();
  for (const bool fromAny : {true, false}) {
    for (const AnimationTransition& transition : set_->Transitions()) {
      const bool any = transition.from == AnimationTransition::kAnyState;
      if (any != fromAny || (!any && transition.from != current)) continue;
      // Without this, an "Any" transition on a bool that stays true would re-enter its own state
      // at every test and keep rewinding it.
      if (any && !transition.canTransitionToSelf && transition.to == current) continue;
      if (transition.exitTime && CurrentNormalizedTime() < *transition.exitTime) continue;
      bool holds = true;
      for (const TransitionCondition& condition : transition.conditions) holds = holds && Holds(condition);
      if (!holds) continue;
      // Triggers are cleared only once the whole transition holds, so one tested by a transition
      // that fails stays set for a later one. The typed Find leaves bools, ints and floats alone.
      for (const TransitionCondition& condition : transition.conditions) {
        const int32_t id = StringToHash(condition.parameter);
        if (Parameter* trigger = Find(id, ParameterType::Trigger)) trigger->value = 0.0f;
      }
      Enter(set_->FindState(transition.to));
      return true;
    }
  }
  return false;
}

void Animator::Play(std::string_view stateName) {
  if (!set_) return;
  if (const int state = set_->FindState(stateName); state >= 0) Enter(state);
}

void Animator::Enter(int state) {
  state_ = state;
  stateTime_ = 0.0f;
  entered_ = true;
}

void Animator::Update() {
  if (!set_ || state_ < 0) return;
  // An event may install another set; the clip being played stays alive until its events are done.
  const std::shared_ptr<const AnimationSet> playing = set_;
  TryTransition();
  // Read after the transition, so a state entered just now advances at its own speed.
  const float delta = GetWorld().GetTime().DeltaTime() * speed_ * StateSpeed();
  // With no time to advance, entered_ stays set and an event at 0 waits for the first frame that
  // moves.
  if (delta > 0.0f) {
    const AnimationClip& clip = Clip();
    const float from = stateTime_ / clip.length;
    stateTime_ += delta;
    // Copied and cleared before the events run: a receiver may call Play, and the mark Enter then
    // sets must survive for the next frame.
    const bool includeFrom = entered_;
    entered_ = false;
    CallEvents(clip, from, stateTime_ / clip.length, includeFrom);
  }
  // A receiver may have removed the set, which TryTransition dereferences, or replaced it, and a
  // new set's first test belongs to the next Update.
  if (set_ == playing && IsActiveAndEnabled()) TryTransition();
}

void Animator::CallEvents(const AnimationClip& clip, float from, float to, bool includeFrom) {
  if (clip.events.empty()) return;
  // The events of every pass of the clip that (from, to] touches; a clip that does not loop passes once.
  const float lastPass = clip.loop ? std::floor(to) : 0.0f;
  // Collected before any call, as pointers into the clip, which Update keeps alive even if a
  // receiver swaps the set.
  std::vector<const AnimationEvent*> due;
  for (float pass = clip.loop ? std::floor(from) : 0.0f; pass <= lastPass; pass += 1.0f) {
    for (const AnimationEvent& event : clip.events) {
      const float at = pass + event.time;
      if ((at > from || (includeFrom && at == from)) && at <= to) due.push_back(&event);
    }
  }
  // Receivers are found for each event: one may add or remove components.
  GameObject& object = GetGameObject();
  for (const AnimationEvent* event : due) {
    // Index and size are read afresh each time, since a receiver may change the list while it is
    // being walked.
    for (size_t i = 0; i < object.Components().size(); ++i) {
      Component* component = object.Components()[i].get();
      if (!component->IsActiveAndEnabled()) continue;
      if (auto* receiver = dynamic_cast<IAnimationEventReceiver*>(component))
        receiver->OnAnimationEvent(*event);
    }
    // Disabling the animator drops the remaining due events for good, as the state's time is
    // already past them. Play or a new set does not stop the loop.
    if (!IsActiveAndEnabled()) return;
  }
}

}  // namespace TW::RH::Engine::Animation
