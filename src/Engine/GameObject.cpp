/*
 * Keeps an object's own flags, tag and layer, and hands work that reaches beyond it, such as
 * activation, attaching and destruction, to its World. A tag or layer is checked before it is
 * stored, so a rejected value throws and leaves the old one in place.
 */
#include "Engine/GameObject.h"

#include <stdexcept>

#include "Engine/World.h"

namespace TW::RH::Engine {

GameObject::GameObject(World& world, std::string name) : Object(std::move(name)), world_(&world) {}

GameObject::~GameObject() {
  for (const auto& component : components_) component->gameObject_ = nullptr;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  // Refresh receives only the object, so the new flag has to be stored first.
  world_->Refresh(*this);
}

void GameObject::SetTag(std::string_view tag) {
  if (!world_->Tags().Contains(tag))
    throw std::invalid_argument("Tag: " + std::string(tag) + " is not defined.");
  tag_ = tag;
}

void GameObject::SetLayer(int layer) {
  if (layer < 0 || layer >= LayerTable::kCount) {
    throw std::out_of_range("A game object's layer must be in 0..31, not " + std::to_string(layer));
  }
  layer_ = layer;
}

void GameObject::Destroy() {
  world_->Destroy(*this);
}

void GameObject::SetSurvivesSceneLoad() {
  world_->MoveToSurvivors(*this);
}

void GameObject::Attach(std::shared_ptr<Component> component, int executionOrder, uint8_t phases,
                        LiveList liveList) {
  world_->Attach(*this, std::move(component), executionOrder, phases, liveList);
}

GameObject* GameObject::Parent() const {
  const Transform* parent = transform_->Parent();
  // The nullptr for a root ends the upward walk in GetComponentInParent.
  return parent != nullptr ? &parent->GetGameObject() : nullptr;
}

}  // namespace TW::RH::Engine
