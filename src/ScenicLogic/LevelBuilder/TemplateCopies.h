// Copies of object templates that must carry a given component: the copy is made inactive, kept and
// given back its own active flag when the component is there, destroyed unseen when it is not.
#pragma once

#include <memory>
#include <optional>

#include "Common/Math/Vector.h"
#include "Engine/GameObject.h"
#include "Engine/SceneLoader.h"
#include "Engine/Transform.h"

namespace TW::RH::ScenicLogic::LevelBuilder {

// Where a copy goes: in the active scene, or under `parent`, at its template's place or at `position`
// with no rotation.
struct CopyPlace {
  std::optional<TW::RH::Common::Vector3> position;
  Engine::Transform* parent = nullptr;
};

template <class T>
[[nodiscard]] std::shared_ptr<T> CopyWith(Engine::SceneLoader& loader, const Engine::Template& source,
                                          const CopyPlace& place = {}) {
  Engine::Template hidden{source.path, source.root};
  const bool active = source.root.is_object() ? source.root.value("active", true) : true;
  hidden.root["active"] = false;
  Engine::GameObject& copy =
      place.position ? loader.Instantiate(hidden, *place.position,
                                          TW::RH::Common::Quaternion(1.0f, 0.0f, 0.0f, 0.0f), place.parent)
                     : loader.Instantiate(hidden, place.parent);
  T* component = copy.GetComponent<T>();
  if (component == nullptr) {
    copy.Destroy();
    return nullptr;
  }
  copy.SetActive(active);
  return std::dynamic_pointer_cast<T>(component->shared_from_this());
}

}  // namespace TW::RH::ScenicLogic::LevelBuilder
