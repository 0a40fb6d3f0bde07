/*
 * Forwards a component's shortcuts to its game object, and its enabling and destruction to the
 * world that runs the hooks.
 */
#include "Engine/Component.h"

#include "Engine/GameObject.h"
#include "Engine/World.h"

namespace TW::RH::Engine {

Transform& Component::GetTransform() const {
  return gameObject_->GetTransform();
}

World& Component::GetWorld() const {
  return gameObject_->GetWorld();
}

bool Component::CompareTag(std::string_view tag) const {
  return gameObject_->CompareTag(tag);
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Before the component is attached there is no world to tell, so only the flag changes.
  if (gameObject_ != nullptr) gameObject_->GetWorld().Refresh(*this);
}

void Component::Destroy() {
  if (gameObject_ != nullptr) gameObject_->GetWorld().Destroy(*this);
}

Tasks::CancellationToken Component::DestroyCancellationToken() {
  if (!destroySource_) {
    destroySource_ = std::make_unique<Tasks::CancellationSource>();
    // The source is made on first request, so one requested after destruction must be cancelled
    // here.
    if (IsDestroyed()) destroySource_->Cancel();
  }
  return destroySource_->Token();
}

void Component::CancelDestroyToken() {
  if (destroySource_) destroySource_->Cancel();
}

}  // namespace TW::RH::Engine
