// Calls back for trigger contacts whose object carries one tag; an empty tag never matches.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "Engine/Component.h"
#include "Engine/GameObject.h"

namespace TW::RH::ScenicLogic::Common {

class TriggerCondition {
 public:
  explicit TriggerCondition(std::string tag) : tag_(std::move(tag)) {}

  // `collider` is the contact's collider component; a destroyed or absent one never matches.
  void InvokeOnMatch(const Engine::Component* collider, const std::function<void()>& callback) const {
    if (callback && IsMatch(collider)) callback();
  }

 private:
  [[nodiscard]] bool IsMatch(const Engine::Component* collider) const {
    if (tag_.empty() || collider == nullptr || collider->IsDestroyed()) return false;
    return collider->GetGameObject().CompareTag(tag_);
  }

  std::string tag_;
};

}  // namespace TW::RH::ScenicLogic::Common
