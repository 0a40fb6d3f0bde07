/*
 * Turns the authored layer names and ignore pairs into a filled layer table and a collision
 * matrix. Loading reads the JSON document into a plain record and hands it to the apply step,
 * which works on local copies and commits them at the end. Layers are named before the ignore
 * entries are resolved, because those refer to layers by name.
 */
#include "Engine/Physics/PhysicsSettings.h"
#include "Common/Json/JsonIo.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "Engine/LayerTable.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Resources.h"

namespace TW::RH::Engine::Physics {

void ApplyPhysicsSettings(const PhysicsSettings& settings, LayerTable& layers, PhysicsWorld& physics) {
  // Starts from the current table, so layers the settings leave out keep their names.
  LayerTable named = layers;
  std::vector<bool> taken(LayerTable::kCount, false);
  for (const NamedLayer& layer : settings.layers) {
    if (layer.index < 0 || layer.index >= LayerTable::kCount) {
      throw PhysicsSettingsError("Physics settings: layer index " + std::to_string(layer.index) +
                                 " is outside 0..31");
    }
    if (layer.name.empty())
      throw PhysicsSettingsError("Physics settings: layer " + std::to_string(layer.index) + " has no name");
    if (taken[static_cast<size_t>(layer.index)]) {
      throw PhysicsSettingsError("Physics settings: layer " + std::to_string(layer.index) +
                                 " is named twice");
    }
    taken[static_cast<size_t>(layer.index)] = true;
    // Clears the layer's old name before the lookup, else a layer keeping its name would clash
    // with itself: with 8 already "Player", an entry {8, "Player"} would find 8 and throw. A name
    // still held by another index is refused, so the entry order matters when names move.
    named.SetName(layer.index, "");
    if (const int other = named.NameToLayer(layer.name); other >= 0) {
      throw PhysicsSettingsError("Physics settings: '" + layer.name + "' is already layer " +
                                 std::to_string(other));
    }
    named.SetName(layer.index, layer.name);
  }
  // Searches the working copy, so an ignore entry may use a name the table already had.
  auto find = [&](const std::string& name) {
    const int index = named.NameToLayer(name);
    if (index < 0) throw PhysicsSettingsError("Physics settings: no layer is named '" + name + "'");
    return index;
  };
  CollisionMatrix matrix;
  for (const LayerIgnore& entry : settings.ignore) {
    const int layer = find(entry.layer);
    // One call clears both directions: for layers 8 and 9, bit 9 of row 8 and bit 8 of row 9.
    for (const std::string& other : entry.with) matrix.Set(layer, find(other), false);
  }
  // Every check that throws has passed by here, so a rejected document leaves both outputs
  // untouched.
  layers = std::move(named);
  physics.SetMatrix(matrix);
}

void LoadPhysicsSettings(const Resources& resources, std::string_view path, LayerTable& layers,
                         PhysicsWorld& physics) {
  const auto document = resources.LoadJson(path);
  if (!document) throw PhysicsSettingsError("Physics settings: '" + std::string(path) + "' is missing");
  PhysicsSettings settings;
  try {
    Common::Json::Read(*document, settings);
  } catch (const Common::Json::JsonReadError& error) {
    // Rethrown with the path as the error type callers already handle.
    throw PhysicsSettingsError("Physics settings: '" + std::string(path) + "': " + error.what());
  }
  ApplyPhysicsSettings(settings, layers, physics);
}

}  // namespace TW::RH::Engine::Physics
