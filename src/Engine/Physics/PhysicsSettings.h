// The physics authoring data ("Settings/Physics"): the names of the layers and the pairs of layers that do
// not meet. A document reads
//   {"layers": [{"index": 8, "name": "Player"}, ...],
//    "ignore": [{"layer": "PlayerTrigger", "with": ["Enemy", "Obstacle", ...]}, ...]}
// Every pair not listed meets; an ignore entry works both ways.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"

namespace TW::RH::Engine {
class LayerTable;
class Resources;
}  // namespace TW::RH::Engine

namespace TW::RH::Engine::Physics {

class PhysicsWorld;

struct NamedLayer {
  int32_t index = 0;
  std::string name;

  // Keys: Engine/Physics/PhysicsFields.cpp
  static const Json::Fields<NamedLayer>& JsonFields();
};

struct LayerIgnore {
  std::string layer;
  std::vector<std::string> with;

  // Keys: Engine/Physics/PhysicsFields.cpp
  static const Json::Fields<LayerIgnore>& JsonFields();
};

struct PhysicsSettings {
  std::vector<NamedLayer> layers;
  std::vector<LayerIgnore> ignore;

  // Keys: Engine/Physics/PhysicsFields.cpp
  static const Json::Fields<PhysicsSettings>& JsonFields();
};

// Settings that name a layer outside 0..31, give one index two names, or ignore a layer no one named.
class PhysicsSettingsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Names the layers in `layers`, then sets `physics`'s matrix from scratch (every pair meeting but the
// ignored ones). Checks everything before changing anything; throws PhysicsSettingsError.
void ApplyPhysicsSettings(const PhysicsSettings& settings, LayerTable& layers, PhysicsWorld& physics);

// Reads the document at `path` and applies it. Throws PhysicsSettingsError when it is missing or does not
// read as settings.
void LoadPhysicsSettings(const Resources& resources, std::string_view path, LayerTable& layers,
                         PhysicsWorld& physics);

}  // namespace TW::RH::Engine::Physics
