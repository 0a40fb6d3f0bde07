// The field lists of Animation's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "Engine/Animation/AnimationSet.h"
#include "Engine/Animation/Animator.h"

namespace TW::RH::Engine::Animation {

// Only the speed is configured through JSON; the animation set is given at run time through
// SetAnimationSet.
const Json::Fields<Animator>& Animator::JsonFields() {
  using namespace Common::Json;
  // Built on the first call and shared by later ones. Being static, it outlives the call, which
  // makes returning a reference valid; the same pattern serves the other lists below.
  static const auto fields = MakeFields<Animator>(Field("speed", &Animator::speed_));
  return fields;
}

}  // namespace TW::RH::Engine::Animation

namespace TW::RH::Engine::Animation {

const Json::Fields<AnimationParameter>& AnimationParameter::JsonFields() {
  using namespace Common::Json;
  // The type is stored by its name rather than its number, so a file does not depend on the order
  // of the enumerators.
  static const auto fields = MakeFields<AnimationParameter>(
      Field("name", &AnimationParameter::name).Strict(),
      Field("type", &AnimationParameter::type, EnumByName<ParameterType>()).Strict(),
      Field("default", &AnimationParameter::defaultValue));
  return fields;
}

const Json::Fields<AnimationEvent>& AnimationEvent::JsonFields() {
  using namespace Common::Json;
  // Events may stand in any order in the file, as AnimationSet::AfterJsonRead sorts them by time.
  static const auto fields = MakeFields<AnimationEvent>(
      Field("time", &AnimationEvent::time).Strict(), Field("function", &AnimationEvent::function).Strict(),
      Field("stringParameter", &AnimationEvent::stringParameter),
      Field("floatParameter", &AnimationEvent::floatParameter),
      Field("intParameter", &AnimationEvent::intParameter));
  return fields;
}

const Json::Fields<AnimationClip>& AnimationClip::JsonFields() {
  using namespace Common::Json;
  // The list does not check the length's range; AnimationSet::AfterJsonRead refuses a clip whose
  // length is not above 0.
  static const auto fields = MakeFields<AnimationClip>(
      Field("name", &AnimationClip::name).Strict(), Field("length", &AnimationClip::length).Strict(),
      Field("loop", &AnimationClip::loop), Field("events", &AnimationClip::events).Strict());
  return fields;
}

const Json::Fields<AnimationState>& AnimationState::JsonFields() {
  using namespace Common::Json;
  // The clip and the speed parameter are names, resolved against the whole set once it is read. An
  // empty `speedParameter` means that the state follows none.
  static const auto fields = MakeFields<AnimationState>(
      Field("name", &AnimationState::name).Strict(), Field("clip", &AnimationState::clip).Strict(),
      Field("speed", &AnimationState::speed), Field("speedParameter", &AnimationState::speedParameter));
  return fields;
}

const Json::Fields<TransitionCondition>& TransitionCondition::JsonFields() {
  using namespace Common::Json;
  // Whether the mode suits the parameter cannot be told from this record alone; the set checks it
  // where the parameter's type is known.
  static const auto fields = MakeFields<TransitionCondition>(
      Field("parameter", &TransitionCondition::parameter).Strict(),
      Field("mode", &TransitionCondition::mode, EnumByName<ConditionMode>()).Strict(),
      Field("threshold", &TransitionCondition::threshold));
  return fields;
}

const Json::Fields<AnimationTransition>& AnimationTransition::JsonFields() {
  using namespace Common::Json;
  // `from` may hold the any-state marker instead of a state's name, while `to` must name a real
  // state. The default of `exitTime` is an empty optional, which keeps "no exit time" distinct
  // from a time of 0.
  static const auto fields = MakeFields<AnimationTransition>(
      Field("from", &AnimationTransition::from).Strict(), Field("to", &AnimationTransition::to).Strict(),
      Field("conditions", &AnimationTransition::conditions).Strict(),
      Field("exitTime", &AnimationTransition::exitTime).Default(std::nullopt),
      Field("canTransitionToSelf", &AnimationTransition::canTransitionToSelf));
  return fields;
}

const Json::Fields<AnimationSet>& AnimationSet::JsonFields() {
  using namespace Common::Json;
  // These lists refer to one another by name, so the checks wait for AfterJsonRead, when all five
  // members are filled. A renamed clip, state or parameter must be changed wherever it is
  // mentioned.
  static const auto fields = MakeFields<AnimationSet>(
      Field("parameters", &AnimationSet::parameters_).Strict(),
      Field("clips", &AnimationSet::clips_).Strict(), Field("states", &AnimationSet::states_).Strict(),
      Field("defaultState", &AnimationSet::defaultState_).Strict(),
      Field("transitions", &AnimationSet::transitions_).Strict());
  return fields;
}

}  // namespace TW::RH::Engine::Animation
