// Builds scenes and templates from content: "Scenes/<name>" and "Templates/<path>" under the content
// root, components made through the registry by type name. An object entry reads
//   {"name": "Hero", "id": "hero", "active": true, "tag": "Player", "layer": "Player" (or 0..31),
//    "position": {"x":0,"y":0,"z":0}, "rotation": {"x":0,"y":90,"z":0} (degrees), "scale": {...},
//    "components": [{"type": "<full type name>", "id": "gun", "enabled": true, "fields": {...}}],
//    "children": [<object entries>]}
// or {"template": "<template path>", ...the same keys, which override the template's root}.
// A template file is one object entry; a scene file is {"objects": [<object entries>]}. Ids are local to
// their template. Fields are read before any hook runs; then Awake/OnEnable run in execution order
// across everything built. Content is outside data: a template that includes itself (directly or through
// others), objects nested more than kMaxObjectDepth deep, or one load building more than
// kMaxObjectsPerLoad objects is a ContentError.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Common/Math/Vector.h"
#include "Engine/World.h"

namespace TW::RH::Engine {

class ComponentRegistry;
class Resources;
struct Template;  // Engine/Template.h

// Content that names an unknown type, a missing template, an undefined tag or layer, or holds a value
// or reference that does not fit. Nothing built by the failed call is left in the world.
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class SceneLoader {
 public:
  // Runs a completion on the main thread on a later frame (FrameLoop::Post); without one, asynchronous
  // loads complete before they return.
  using Poster = std::function<void(std::function<void()>)>;

  // Templates repeat their children, so a few kilobytes of content could ask for millions of objects.
  static constexpr size_t kMaxObjectsPerLoad = 20000;
  // Parents above an object, counted through the templates it comes from; each level costs stack.
  static constexpr size_t kMaxObjectDepth = 256;

  SceneLoader(World& world, const ComponentRegistry& registry, const Resources& resources,
              Poster poster = nullptr);
  ~SceneLoader();

  // Loads "Scenes/<name>": alone (every scene but the survivors' is unloaded and the new one becomes
  // active) or on top of the loaded ones. None, with nothing changed, when the scene does not exist.
  Scene* LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  // The same, on a later frame. Broken content completes with none and rethrows the ContentError into
  // the posted work's runner (the main-thread queue reports it).
  void LoadSceneAsync(std::string_view name, LoadSceneMode mode, std::function<void(Scene*)> done);

  // "Templates/<path>", read once and kept. None when missing.
  [[nodiscard]] const Template* LoadTemplate(std::string_view path);
  // The same, on a later frame.
  void LoadTemplateAsync(std::string_view path, std::function<void(const Template*)> done);
  // A copy of the template in the active scene (or under `parent`); none when the template is missing.
  GameObject* Instantiate(std::string_view templatePath, Transform* parent = nullptr);
  GameObject& Instantiate(const Template& source, Transform* parent = nullptr);
  // The copy placed at a world position and rotation.
  GameObject& Instantiate(const Template& source, const Common::Vector3& position,
                          const Common::Quaternion& rotation, Transform* parent = nullptr);
  // Builds the objects of a scene document into `scene` (tests and tools); `source` names it in errors.
  void BuildScene(const nlohmann::ordered_json& document, Scene& scene, std::string_view source);

 private:
  struct Unit;

  // Runs `build` in one activation batch; when it throws, destroys every object it made, then rethrows.
  template <class Build>
  decltype(auto) Guarded(Build&& build);
  GameObject& BuildTree(const Template& source, Transform* parent);
  GameObject& BuildObject(const nlohmann::ordered_json& entry, Transform* parent, Unit& unit);
  void ApplyObjectKeys(const nlohmann::ordered_json& entry, GameObject& object, Unit& unit);
  void ReadFields(Unit& unit);
  void Later(std::function<void()> work);

  World& world_;
  const ComponentRegistry& registry_;
  const Resources& resources_;
  Poster poster_;
  std::unordered_map<std::string, std::unique_ptr<Template>> templates_;
  std::vector<Handle<GameObject>> built_;   // made by the build under way
  std::vector<const Template*> expanding_;  // the templates whose trees are being built, outermost first
  size_t depth_ = 0;                        // objects being built, one inside the other
};

}  // namespace TW::RH::Engine
