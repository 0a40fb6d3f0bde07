// links: ScenicLogic
// Showing and hiding the location map with 200 registered markers (the hub, dungeon, gate and mercenary
// kinds in turn, each with its sprite and its glow, teleport button or level text), as the map window's
// opening and closing do, against a bare loop that only switches as many sprites. Goal: under 0.2 ms a
// showing.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/ComponentRegistry.h"
#include "Engine/GameObject.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Resources.h"
#include "Engine/SceneLoader.h"
#include "Engine/Template.h"
#include "Engine/World.h"
#include "ScenicLogic/Injection/SingletonHost.h"
#include "ScenicLogic/LocationMap/LocationMapController.h"
#include "ScenicLogic/ScenicComponents.h"

namespace {

namespace SL = TW::RH::ScenicLogic;
using TW::RH::Engine::GameObject;

constexpr int kMarkers = 200;

// A marker of `type` with its sprite on a child, and its glow, teleport button and level text.
nlohmann::ordered_json Marker(const std::string& type, int index) {
  // Each ref names an id given among the children below. The ids repeat from marker to marker,
  // which works because every marker is instantiated from a template of its own.
  nlohmann::ordered_json fields = {{"_spriteRenderer", {{"ref", "sprite"}}},
                                   {"_transform", {{"ref", "icon"}}}};
  // The kinds differ in their refs alone: a dungeon marker gets the glow and the button, a gate
  // the glow and the text, a mercenary just the glow and a hub just the button.
  if (type != "HubMapMarker") fields["_glowEffect"] = {{"ref", "glow"}};
  if (type == "HubMapMarker" || type == "DungeonMapMarker") fields["_teleportButton"] = {{"ref", "button"}};
  if (type == "GateMapMarker") fields["_requireLevelText"] = {{"ref", "text"}};
  // The markers stand on a grid of 20 by 10: index 45 is at x 5, z 2. All four children are made
  // for every kind, so each marker has the same number of objects. The extra braces around a lone
  // component make it a list of one, since nlohmann reads a list of pairs that start with strings
  // as an object.
  nlohmann::ordered_json marker = {
      {"name", "Marker_" + std::to_string(index)},
      {"position", {{"x", index % 20}, {"y", 16}, {"z", index / 20}}},
      {"components", {{{"type", "TW.RH.ScenicLogic.LocationMap.Markers." + type}, {"fields", fields}}}},
      {"children",
       {{{"name", "Icon"},
         {"id", "icon"},
         {"components",
          {{{"type", "TW.RH.Engine.Rendering.SpriteRenderer"}, {"id", "sprite"}, {"enabled", false}}}}},
        {{"name", "Glow"}, {"id", "glow"}, {"active", false}},
        {{"name", "Button"},
         {"active", false},
         {"components", {{{"type", "TW.RH.ScenicLogic.LocationMap.MapTeleportButton"}, {"id", "button"}}}}},
        {{"name", "Text"},
         {"active", false},
         {"components", {{{"type", "TW.RH.Engine.Rendering.WorldLabel"}, {"id", "text"}}}}}}}};
  return marker;
}

struct MapScene {
  MapScene() {
    // The templates give their components by type name, so the types are registered before the
    // first marker is loaded.
    SL::RegisterComponents(registry);
    const char* kinds[] = {"HubMapMarker", "DungeonMapMarker", "GateMapMarker", "MercenaryMapMarker"};
    for (int i = 0; i < kMarkers; ++i) {
      const TW::RH::Engine::Template source{"Bench/Marker", Marker(kinds[i % 4], i)};
      loader.Instantiate(source);
    }
    // This may be null, which the benchmark checks before it uses the controller.
    controller = SL::LocationMap::LocationMapController::Instance();
  }

  // The order of the members matters: the loader is given the three above it, the host points at
  // the world and the loader, and the scope at the host. They are built in this order before the
  // constructor's body runs, and torn down in reverse, so the scope ends while the world still
  // stands.
  TW::RH::Engine::World world;
  TW::RH::Engine::ComponentRegistry registry;
  TW::RH::Engine::Resources resources{RH_BENCH_CONTENT_DIR};
  TW::RH::Engine::SceneLoader loader{world, registry, resources};
  // The host keeps addresses of this scene's own members, so a scene has to stay where it was
  // built; a copy's host would point into the first one.
  SL::Injection::SingletonHost host{.world = &world, .loader = &loader};
  SL::Injection::SingletonHost::Scope scope{host};
  SL::LocationMap::LocationMapController* controller = nullptr;
};

void BM_ShowAndHideTheMap(benchmark::State& state) {
  MapScene scene;
  // The null test comes first, as the count is read through the controller. A map with markers
  // left out would give too short a time.
  if (scene.controller == nullptr || scene.controller->ActiveMarkers().size() != kMarkers) {
    state.SkipWithError("the markers did not register");
    return;
  }
  for (auto _ : state) {
    // One iteration is a showing and a hiding together, so the time printed covers both. The
    // hiding also brings the map back to the state the next showing starts from.
    scene.controller->ShowMap();
    scene.controller->HideMap();
  }
  state.counters["markers"] = static_cast<double>(scene.controller->ActiveMarkers().size());
}
BENCHMARK(BM_ShowAndHideTheMap)->Unit(benchmark::kMicrosecond);

void BM_SwitchSpritesOnly(benchmark::State& state) {
  TW::RH::Engine::World world;
  std::vector<TW::RH::Engine::Rendering::SpriteRenderer*> sprites;
  for (int i = 0; i < kMarkers; ++i)
    sprites.push_back(
        &world.CreateGameObject("Sprite").AddComponent<TW::RH::Engine::Rendering::SpriteRenderer>());
  for (auto _ : state) {
    // All sprites go on before the first goes off, in two passes, as a showing and then a hiding
    // would switch them.
    for (auto* sprite : sprites) sprite->SetEnabled(true);
    for (auto* sprite : sprites) sprite->SetEnabled(false);
  }
}
BENCHMARK(BM_SwitchSpritesOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
