// A set of root objects loaded together; unloading it destroys them. The World owns every scene.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace TW::RH::Engine {

class GameObject;

class Scene {
 public:
  explicit Scene(std::string name) : name_(std::move(name)) {}
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  [[nodiscard]] const std::string& Name() const { return name_; }
  // False once unloaded (its objects are then destroyed).
  [[nodiscard]] bool IsLoaded() const { return loaded_; }
  // In order of their sibling index; destroyed objects stay listed until the end of the frame.
  [[nodiscard]] const std::vector<std::shared_ptr<GameObject>>& RootGameObjects() const { return roots_; }

 private:
  friend class World;
  friend class Transform;

  std::string name_;
  std::vector<std::shared_ptr<GameObject>> roots_;
  bool loaded_ = true;
};

}  // namespace TW::RH::Engine
