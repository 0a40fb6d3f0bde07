// Builds the objects of a stage from its level: the floor under the grid with a border on its four sides,
// the ground around it as far as the camera sees, and one copy of the block's template
// ("Templates/Levels/Blocks/<block id>") on every cell a block covers (its own cell and its children).
// A block whose template carries a BlockGroup (a gate, the home zone) is instead one object over all its
// cells. Walls, rocks and gates stand in the way; "player_start" and "player_respawn" carry the spawner's
// markers. A block id without a template builds nothing (monster waves are built by their own pieces). A
// chainsaw trap is a copy of "Templates/Levels/Traps/<trap id>" on its start cell that runs to its end cell
// and back. Everything goes under one root, which the next build destroys first.
#pragma once

#include <string>
#include <string_view>

#include "CoreLogic/Levels/ILevelData.h"
#include "Engine/GameObject.h"
#include "Engine/Object.h"

namespace TW::RH::Engine {
class SceneLoader;
class World;
}  // namespace TW::RH::Engine

namespace TW::RH::CoreLogic::Levels {
struct Block;
}

namespace TW::RH::ScenicLogic::Battle::Levels {

class BlockGroup;

class StageBuilder {
 public:
  static constexpr std::string_view kBlockTemplates = "Levels/Blocks/";
  static constexpr std::string_view kTrapTemplates = "Levels/Traps/";
  static constexpr std::string_view kFloorTemplate = "Levels/Floor";
  static constexpr std::string_view kBorderTemplate = "Levels/Border";
  static constexpr std::string_view kSurroundTemplate = "Levels/Surround";
  // How far the surrounding ground reaches beyond the border, in world units: more than half of what a
  // portrait screen's camera sees along the ground (about 12.3), with the camera's lead on top.
  static constexpr float kSurroundMargin = 14.0f;
  // Columns of every stage's grid.
  static constexpr int kColumns = 11;

  // The floor of a stage, in world units: along z from its near edge (the row 0 side) to its far edge,
  // across x `halfWidth` either side of 0.
  struct Floor {
    float nearEdge = 0.0f;
    float farEdge = 0.0f;
    float halfWidth = 0.0f;
    // Whether `position` is over the floor or its border (heights ignored): off it lie the dungeons' rooms
    // and the side modes' arenas.
    [[nodiscard]] bool Holds(const Vector3& position) const;
  };
  [[nodiscard]] static Floor FloorOf(int32_t rows);

  StageBuilder(Engine::World& world, Engine::SceneLoader& loader) : world_(world), loader_(loader) {}

  // Replaces the objects of the last build with those of `level`; returns their root.
  Engine::GameObject& Build(const CoreLogic::Levels::ILevelData& level);
  // Destroys the objects of the last build.
  void Clear();

  [[nodiscard]] Engine::GameObject* Root() const { return root_.Get(); }

 private:
  void PlaceCell(const std::string& templatePath, TW::RH::Common::Vector2Int cell, Engine::Transform& parent);
  // Centres a block's one object over its cells, puts its cell copies in and stretches its area.
  void PlaceGroup(BlockGroup& group, const CoreLogic::Levels::Block& block);

  Engine::World& world_;
  Engine::SceneLoader& loader_;
  Engine::Handle<Engine::GameObject> root_;
};

}  // namespace TW::RH::ScenicLogic::Battle::Levels
