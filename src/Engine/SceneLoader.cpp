/*
 * Turns JSON entries into live objects in two passes: BuildObject walks the entries recursively,
 * creating objects and components and noting ids and fields in a Unit, then ReadFields fills the
 * components once that Unit's ids are known. Scene loads and Instantiate go through Guarded, which
 * uses built_ to undo a failed build. A nested template gets a Unit of its own in BuildTree, while
 * built_, expanding_ and depth_ are shared by the whole nest, so the limits count across
 * templates. That shared state has no lock, so calls on one loader must not overlap between
 * threads.
 */
#include "Engine/SceneLoader.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "Common/Json/JsonIo.h"
#include "Engine/ComponentRegistry.h"
#include "Engine/ObjectReference.h"
#include "Engine/Resources.h"
#include "Engine/Template.h"

namespace TW::RH::Engine {

using nlohmann::ordered_json;

// What one scene document or one template expansion gathers while its objects are built: the ids
// its fields may refer to, and the fields still to be read.
struct SceneLoader::Unit {
  std::string source;
  std::unordered_map<std::string, Object*> ids;
  struct PendingFields {
    Component* component;
    const ComponentRegistry::Entry* entry;
    // Points into the JSON document, which must stay alive and unchanged until ReadFields is done.
    const ordered_json* fields;
  };
  std::vector<PendingFields> fields;

  [[noreturn]] void Fail(const std::string& what) const { throw ContentError(source + ": " + what); }
  void AddId(const ordered_json& entry, Object& object) {
    const auto id = entry.find("id");
    if (id == entry.end()) return;
    if (!id->is_string()) Fail("an id must be text");
    // emplace keeps the first entry and reports false for a duplicate, so a repeated id fails
    // instead of redirecting references.
    if (!ids.emplace(id->get<std::string>(), &object).second)
      Fail("the id '" + id->get<std::string>() + "' is used twice");
  }
};

namespace {

// Reads `value` over `target`, so that components the value leaves out keep theirs.
template <class T, class Fail>
void ReadInto(const ordered_json& value, T& target, const char* what, const Fail& fail) {
  try {
    Common::Json::Read(value, target);
  } catch (const Common::Json::JsonReadError& error) {
    fail(std::string(what) + ": " + error.what());
  }
}

}  // namespace

SceneLoader::SceneLoader(World& world, const ComponentRegistry& registry, const Resources& resources,
                         Poster poster)
    : world_(world), registry_(registry), resources_(resources), poster_(std::move(poster)) {}

// Defined here because destroying templates_ needs the complete Template, which the header only
// declares.
SceneLoader::~SceneLoader() = default;

Scene* SceneLoader::LoadScene(std::string_view name, LoadSceneMode mode) {
  const std::string path = "Scenes/" + std::string(name);
  // Read before the scene is created: a Single load unloads the other scenes, so a missing file
  // has to be noticed first.
  const auto document = resources_.LoadJson(path);
  if (!document) return nullptr;
  Scene& scene = world_.CreateScene(std::string(name), mode);
  try {
    BuildScene(*document, scene, path);
  } catch (const ContentError&) {
    // Loaded alone it is the only scene left and stays, empty.
    world_.UnloadScene(scene);
    throw;
  }
  return &scene;
}

void SceneLoader::LoadSceneAsync(std::string_view name, LoadSceneMode mode,
                                 std::function<void(Scene*)> done) {
  // Owns a copy of the name, since the caller's view may be gone when the work runs. It also holds
  // this, so the loader must still exist by then.
  Later([this, name = std::string(name), mode, done = std::move(done)] {
    Scene* scene = nullptr;
    try {
      scene = LoadScene(name, mode);
    } catch (const ContentError&) {
      // The caller hears none; the error itself goes on to whoever runs the posted work.
      done(nullptr);
      throw;
    }
    // Outside the try, so that a ContentError thrown by done itself does not call done a second
    // time.
    done(scene);
  });
}

void SceneLoader::LoadTemplateAsync(std::string_view path, std::function<void(const Template*)> done) {
  Later([this, path = std::string(path), done = std::move(done)] { done(LoadTemplate(path)); });
}

void SceneLoader::Later(std::function<void()> work) {
  if (poster_) {
    poster_(std::move(work));
  } else {
    // Runs inside the caller's own call, so an exception from the work reaches whoever asked for
    // the load.
    work();
  }
}

template <class Build>
decltype(auto) SceneLoader::Guarded(Build&& build) {
  // Objects from here on belong to this call. If a component starts another build while an outer
  // one is under way, the mark is above zero and a failure undoes the inner part only.
  const size_t mark = built_.size();
  try {
    World::ActivationBatch batch(world_);
    // decltype(auto) keeps a GameObject& a reference, so the caller gets the built object itself.
    decltype(auto) result = build();
    // An inner build leaves its objects listed, so that a later failure of the outer one destroys
    // them too.
    if (mark == 0) built_.clear();
    return result;
  } catch (...) {
    for (size_t i = mark; i < built_.size(); ++i) {
      // An object that is already gone yields null and is skipped.
      if (GameObject* object = built_[i].Get()) object->Destroy();
    }
    built_.resize(mark);
    throw;
  }
}

void SceneLoader::BuildScene(const ordered_json& document, Scene& scene, std::string_view source) {
  const auto objects = document.is_object() ? document.find("objects") : document.end();
  if (objects == document.end() || !objects->is_array()) {
    throw ContentError(std::string(source) + ": a scene is {\"objects\": [...]}");
  }
  Scene& previous = world_.ActiveScene();
  // Root entries are created without a parent and land in the active scene, so the target must be
  // active while they are built.
  world_.SetActiveScene(scene);
  try {
    // Returns a dummy int because Guarded stores the result in a variable, which a void build
    // could not fill.
    Guarded([&]() -> int {
      // One scene is one set of ids: its objects may refer to each other.
      Unit unit{std::string(source), {}, {}};
      for (const auto& entry : *objects) BuildObject(entry, nullptr, unit);
      ReadFields(unit);
      return 0;
    });
  } catch (...) {
    if (previous.IsLoaded()) world_.SetActiveScene(previous);
    throw;
  }
  // An additive load thus leaves the active scene as it was, after success and failure alike.
  if (previous.IsLoaded()) world_.SetActiveScene(previous);
}

const Template* SceneLoader::LoadTemplate(std::string_view path) {
  const std::string key(path);
  if (const auto it = templates_.find(key); it != templates_.end()) return it->second.get();
  auto document = resources_.LoadJson("Templates/" + key);
  if (!document) return nullptr;
  auto loaded = std::make_unique<Template>(Template{key, std::move(*document)});
  const Template* result = loaded.get();
  // The map holds pointers, so a Template keeps its address when nested loads grow the map;
  // expanding_ and pending fields rely on that. A missing template is not remembered and is looked
  // up again next time.
  templates_.emplace(key, std::move(loaded));
  return result;
}

GameObject* SceneLoader::Instantiate(std::string_view templatePath, Transform* parent) {
  const Template* source = LoadTemplate(templatePath);
  return source != nullptr ? &Instantiate(*source, parent) : nullptr;
}

GameObject& SceneLoader::Instantiate(const Template& source, Transform* parent) {
  return Guarded([&]() -> GameObject& { return BuildTree(source, parent); });
}

GameObject& SceneLoader::Instantiate(const Template& source, const Common::Vector3& position,
                                     const Common::Quaternion& rotation, Transform* parent) {
  return Guarded([&]() -> GameObject& {
    GameObject& object = BuildTree(source, parent);
    // Placed within the build, so the hooks that run afterwards already see the final position and
    // rotation.
    object.GetTransform().SetPosition(position);
    object.GetTransform().SetRotation(rotation);
    return object;
  });
}

GameObject& SceneLoader::BuildTree(const Template& source, Transform* parent) {
  Unit unit{"Templates/" + source.path, {}, {}};
  // Only templates still being expanded count, so using one twice side by side is fine. If A
  // includes B and B includes A, expanding_ holds A and B when A comes up again, and the error
  // shows A -> B -> A.
  if (std::find(expanding_.begin(), expanding_.end(), &source) != expanding_.end()) {
    std::string chain;
    for (const Template* outer : expanding_) chain += outer->path + " -> ";
    unit.Fail("the template includes itself (" + chain + source.path + ")");
  }
  expanding_.push_back(&source);
  // Pops on a throw as well; a stale entry would make later uses of this template look like a
  // cycle.
  struct Leave {
    std::vector<const Template*>& expanding;
    ~Leave() { expanding.pop_back(); }
  } leave{expanding_};
  GameObject& object = BuildObject(source.root, parent, unit);
  ReadFields(unit);
  return object;
}

GameObject& SceneLoader::BuildObject(const ordered_json& entry, Transform* parent, Unit& unit) {
  if (!entry.is_object()) unit.Fail("an object entry must be a JSON object");
  // Depth 0 to 255 passes and the 257th nested entry fails. An entry naming a template takes one
  // level and that template's root another.
  if (depth_ >= kMaxObjectDepth)
    unit.Fail("objects nest more than " + std::to_string(kMaxObjectDepth) + " deep");
  ++depth_;
  struct Leave {
    size_t& depth;
    ~Leave() { --depth; }
  } leave{depth_};
  if (const auto templatePath = entry.find("template"); templatePath != entry.end()) {
    if (!templatePath->is_string()) unit.Fail("a template path must be text");
    const Template* nested = LoadTemplate(templatePath->get<std::string>());
    if (nested == nullptr) unit.Fail("no template '" + templatePath->get<std::string>() + "'");
    // The template's ids stay its own; the entry's id names the copy's root here.
    GameObject& object = BuildTree(*nested, parent);
    // Applied after the tree is built, so the entry's keys win over those of the template's root.
    ApplyObjectKeys(entry, object, unit);
    return object;
  }
  // Checked before creation: with 20000 objects listed, the next one fails. Template entries are
  // counted when their root gets here.
  if (built_.size() >= kMaxObjectsPerLoad) {
    unit.Fail("one load may build at most " + std::to_string(kMaxObjectsPerLoad) + " objects");
  }
  const auto name = entry.find("name");
  GameObject& object = world_.CreateGameObject(
      name != entry.end() && name->is_string() ? name->get<std::string>() : "GameObject", parent);
  // Listed before anything else can fail, so that Guarded can destroy it.
  built_.push_back(Handle<GameObject>(object));
  ApplyObjectKeys(entry, object, unit);

  if (const auto components = entry.find("components"); components != entry.end()) {
    if (!components->is_array()) unit.Fail("'components' of '" + object.Name() + "' must be a list");
    for (const auto& item : *components) {
      const auto type = item.is_object() ? item.find("type") : item.end();
      if (type == item.end() || !type->is_string())
        unit.Fail("a component of '" + object.Name() + "' has no type");
      const ComponentRegistry::Entry* registered = registry_.Find(type->get<std::string>());
      if (registered == nullptr) unit.Fail("unknown component type '" + type->get<std::string>() + "'");
      Component& component = registered->add(object);
      unit.AddId(item, component);
      if (const auto enabled = item.find("enabled"); enabled != item.end()) {
        if (!enabled->is_boolean()) unit.Fail("'enabled' must be true or false");
        component.SetEnabled(enabled->get<bool>());
      }
      if (const auto fields = item.find("fields"); fields != item.end()) {
        // Only noted for now, since a field may refer to an id that appears later in the document.
        unit.fields.push_back({&component, registered, &*fields});
      }
    }
  }
  if (const auto children = entry.find("children"); children != entry.end()) {
    if (!children->is_array()) unit.Fail("'children' of '" + object.Name() + "' must be a list");
    for (const auto& child : *children) BuildObject(child, &object.GetTransform(), unit);
  }
  return object;
}

// Writes only the keys that are present, so a template copy keeps the rest of its root's values. A
// name that is not text is ignored, while other unfit values fail.
void SceneLoader::ApplyObjectKeys(const ordered_json& entry, GameObject& object, Unit& unit) {
  const auto fail = [&](const std::string& what) { unit.Fail("'" + object.Name() + "': " + what); };
  unit.AddId(entry, object);
  if (const auto name = entry.find("name"); name != entry.end() && name->is_string())
    object.SetName(name->get<std::string>());
  if (const auto active = entry.find("active"); active != entry.end()) {
    if (!active->is_boolean()) fail("'active' must be true or false");
    object.SetActive(active->get<bool>());
  }
  if (const auto tag = entry.find("tag"); tag != entry.end()) {
    if (!tag->is_string() || !world_.Tags().Contains(tag->get<std::string>()))
      fail("undefined tag " + tag->dump());
    object.SetTag(tag->get<std::string>());
  }
  if (const auto layer = entry.find("layer"); layer != entry.end()) {
    int index = -1;
    if (layer->is_string()) index = world_.Layers().NameToLayer(layer->get<std::string>());
    if (layer->is_number_integer())
      index = static_cast<int>(std::clamp<int64_t>(layer->get<int64_t>(), -1, LayerTable::kCount));
    if (index < 0 || index >= LayerTable::kCount) fail("undefined layer " + layer->dump());
    object.SetLayer(index);
  }
  Transform& transform = object.GetTransform();
  if (const auto position = entry.find("position"); position != entry.end()) {
    // Starts from the current value: {"y": 5} over a root at (1, 2, 3) gives (1, 5, 3).
    Common::Vector3 value = transform.LocalPosition();
    ReadInto(*position, value, "position", fail);
    transform.SetLocalPosition(value);
  }
  if (const auto rotation = entry.find("rotation"); rotation != entry.end()) {
    Common::Vector3 value = transform.LocalEulerAngles();
    ReadInto(*rotation, value, "rotation", fail);
    transform.SetLocalEulerAngles(value);
  }
  if (const auto scale = entry.find("scale"); scale != entry.end()) {
    Common::Vector3 value = transform.LocalScale();
    ReadInto(*scale, value, "scale", fail);
    transform.SetLocalScale(value);
  }
}

void SceneLoader::ReadFields(Unit& unit) {
  // Makes this Unit's ids the ones references resolve against. A nested template has finished its
  // own ReadFields before the outer one starts.
  const ReferenceScope scope(unit.ids);
  for (const auto& pending : unit.fields) {
    try {
      pending.entry->readFields(*pending.component, *pending.fields);
    } catch (const Common::Json::JsonReadError& error) {
      unit.Fail("fields of " + pending.entry->typeName + " on '" + pending.component->GetGameObject().Name() +
                "': " + error.what());
    }
  }
}

}  // namespace TW::RH::Engine
