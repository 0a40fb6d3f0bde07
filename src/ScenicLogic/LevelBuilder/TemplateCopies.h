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
  std::optional<Vector3> position;
  Engine::Transform* parent = nullptr;
};

// A copy of `source` whose root starts inactive: none of its hooks runs until it is activated.
[[nodiscard]] Engine::GameObject& InactiveCopy(Engine::SceneLoader& loader, const Engine::Template& source,
                                               const CopyPlace& place = {});
// Whether the template's root is active (its "active" key, true when absent).
[[nodiscard]] bool RootActive(const Engine::Template& source);

template <class T>
[[nodiscard]] std::shared_ptr<T> CopyWith(Engine::SceneLoader& loader, const Engine::Template& source,
                                          const CopyPlace& place = {}) {
  Engine::GameObject& copy = InactiveCopy(loader, source, place);
  T* component = copy.GetComponent<T>();
  if (component == nullptr) {
    copy.Destroy();
    return nullptr;
  }
  copy.SetActive(RootActive(source));
  return std::dynamic_pointer_cast<T>(component->shared_from_this());
}

}  // namespace TW::RH::ScenicLogic::LevelBuilder
