/*
 * Checks an animation set after it is read from JSON, answers lookups by name, and caches loaded
 * sets by path. The checks run in AfterJsonRead and throw on the first broken reference, so code
 * that uses a set which passed can rely on its states, clips and parameters resolving. The library
 * hands out shared, read-only sets, so several animators may use one.
 */
#include "Engine/Animation/AnimationSet.h"

#include <algorithm>

#include "Engine/Resources.h"

namespace TW::RH::Engine::Animation {

using Common::Json::JsonReadError;

// The 32-bit FNV-1a hash. The arithmetic stays unsigned because its overflow wraps, where signed
// overflow would be undefined; the result can be negative.
int32_t StringToHash(std::string_view name) {
  uint32_t hash = 2166136261u;
  for (const char c : name) {
    // Without the cast, a byte such as 0xE9 would be sign-extended where char is signed, and the
    // hash would differ between platforms.
    hash ^= static_cast<uint8_t>(c);
    hash *= 16777619u;
  }
  return static_cast<int32_t>(hash);
}

void AnimationSet::AfterJsonRead() {
  for (size_t i = 0; i < parameters_.size(); ++i) {
    for (size_t j = 0; j < i; ++j) {
      // Compares hashes rather than names, so two different names that collide are refused as
      // well; a hash thus identifies one parameter within a set.
      if (StringToHash(parameters_[i].name) == StringToHash(parameters_[j].name)) {
        throw JsonReadError("the parameter '" + parameters_[i].name + "' is declared twice");
      }
    }
  }
  for (AnimationClip& clip : clips_) {
    // Written as a negation so that NaN is refused along with zero and negative lengths.
    if (!(clip.length > 0.0f)) throw JsonReadError("the clip '" + clip.name + "' has no length");
    // A stable sort keeps events with equal times in the order of the file.
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
  }
  auto parameter = [&](const std::string& name) -> const AnimationParameter& {
    for (const auto& p : parameters_) {
      if (p.name == name) return p;
    }
    throw JsonReadError("no parameter is named '" + name + "'");
  };
  for (const AnimationState& state : states_) {
    if (FindClip(state.clip) == nullptr)
      throw JsonReadError("the state '" + state.name + "' plays no known clip");
    // The empty name is tested first, because the lookup throws on an unknown name instead of
    // returning nothing.
    if (!state.speedParameter.empty() && parameter(state.speedParameter).type != ParameterType::Float) {
      throw JsonReadError("the speed of '" + state.name + "' must follow a float parameter");
    }
  }
  if (FindState(defaultState_) < 0)
    throw JsonReadError("the default state '" + defaultState_ + "' does not exist");
  for (const AnimationTransition& transition : transitions_) {
    // The any-state marker is accepted only as a source; a target always has to exist.
    if (transition.from != AnimationTransition::kAnyState && FindState(transition.from) < 0) {
      throw JsonReadError("a transition leaves the unknown state '" + transition.from + "'");
    }
    if (FindState(transition.to) < 0)
      throw JsonReadError("a transition enters the unknown state '" + transition.to + "'");
    for (const TransitionCondition& condition : transition.conditions) {
      const ParameterType type = parameter(condition.parameter).type;
      const bool flag = type == ParameterType::Bool || type == ParameterType::Trigger;
      // If and IfNot need a Bool or Trigger, Greater and Less need a number, and the remaining
      // modes need an Int. So Greater on a Float passes, while an equality-style test on a Float
      // is refused.
      const bool fits =
          condition.mode == ConditionMode::If || condition.mode == ConditionMode::IfNot
              ? flag
              : (condition.mode == ConditionMode::Greater || condition.mode == ConditionMode::Less
                     ? !flag
                     : type == ParameterType::Int);
      if (!fits) throw JsonReadError("a condition on '" + condition.parameter + "' does not fit its type");
    }
  }
}

// The pointer leads into the set's own vector, so it is valid only as long as the set lives.
const AnimationClip* AnimationSet::FindClip(std::string_view name) const {
  for (const auto& clip : clips_) {
    if (clip.name == name) return &clip;
  }
  return nullptr;
}

// Returns an index, with -1 for an unknown name; callers must test for it before indexing.
int AnimationSet::FindState(std::string_view name) const {
  for (size_t i = 0; i < states_.size(); ++i) {
    if (states_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

std::shared_ptr<const AnimationSet> AnimationSetLibrary::Load(std::string_view path) {
  const std::string key(path);
  if (const auto it = sets_.find(key); it != sets_.end()) return it->second;
  auto loaded = resources_.Load<AnimationSet>(path);
  // A failure is not cached, so the next call for the same path tries to load again.
  if (!loaded) return nullptr;
  auto set = std::make_shared<const AnimationSet>(std::move(*loaded));
  // The library keeps its own reference, so a set stays loaded after the last animator has let go
  // of it.
  sets_.emplace(key, set);
  return set;
}

}  // namespace TW::RH::Engine::Animation
