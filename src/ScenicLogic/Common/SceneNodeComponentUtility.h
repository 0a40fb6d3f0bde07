// Lookups that fill a component reference only while it is empty, and a lookup that prefers a node's
// own live component over its descendants'.
#pragma once

#include "Engine/GameObject.h"

namespace TW::RH::ScenicLogic::Common {

struct SceneNodeComponentUtility {
  template <class T>
  static void TryGetComponentIfNull(const Engine::GameObject& node, T*& component) {
    if (component == nullptr) component = node.GetComponent<T>();
  }
  // The node first, then its active descendants depth first; may stay none.
  template <class T>
  static void TryGetComponentInChildrenIfNull(const Engine::GameObject& node, T*& component) {
    if (component == nullptr) component = node.GetComponentInChildren<T>();
  }
  // Takes the node's own component, else adds one.
  template <class T>
  static void TryAddComponentIfNull(Engine::GameObject& node, T*& component) {
    if (component != nullptr) return;
    component = node.GetComponent<T>();
    if (component == nullptr) component = &node.AddComponent<T>();
  }
};

struct SceneNodeExtensions {
  // The node's own live component, else the first on the node or its active descendants.
  template <class T>
  [[nodiscard]] static T* GetComponentRecursive(const Engine::GameObject& node) {
    if (T* own = node.GetComponent<T>()) return own;
    return node.GetComponentInChildren<T>();
  }
};

}  // namespace TW::RH::ScenicLogic::Common
