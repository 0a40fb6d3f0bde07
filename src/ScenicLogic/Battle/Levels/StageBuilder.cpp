/*
 * Turns level data into scene objects in a fixed order: floor, surround and border first, then
 * blocks, then traps, with every copy parented under the root that Build creates. Cells become
 * world positions through PositionConverter, and the drawn floor and the Holds test both take
 * their near edge from FloorOf. A template that does not load is skipped, so a stage can come out
 * partial but still returns its root. Only root_ is kept between calls; Build replaces it and
 * Clear drops it.
 */
#include "ScenicLogic/Battle/Levels/StageBuilder.h"

#include <cmath>

#include "CoreLogic/Common/ContentId.h"
#include "CoreLogic/Levels/Block.h"
#include "Engine/Physics/Collider.h"
#include "Engine/SceneLoader.h"
#include "Engine/World.h"
#include "ScenicLogic/Battle/Entities/Traps/CycleMovingTrap.h"
#include "ScenicLogic/Battle/Levels/BlockGroup.h"
#include "ScenicLogic/Battle/PositionConverter.h"

namespace TW::RH::ScenicLogic::Battle::Levels {

using TW::RH::Common::Vector2Int;

// Can run before the first build or twice in a row: the handle then gives no object and only the
// reset happens.
void StageBuilder::Clear() {
  if (Engine::GameObject* root = root_.Get()) root->Destroy();
  root_ = nullptr;
}

void StageBuilder::PlaceCell(const std::string& templatePath, Vector2Int cell, Engine::Transform& parent) {
  const Engine::Template* source = loader_.LoadTemplate(templatePath);
  if (source == nullptr) return;
  Engine::GameObject& copy = loader_.Instantiate(*source, &parent);
  copy.GetTransform().SetPosition(PositionConverter::Int2PosToVector3(cell));
}

void StageBuilder::PlaceGroup(BlockGroup& group, const CoreLogic::Levels::Block& block) {
  // The box starts at the block's own cell, so a block without children keeps low equal to high
  // and is centred on that cell. Cells at x -1, 0 and 1 give low -1, high 1 and a middle of 0.
  Vector3 low = PositionConverter::Int2PosToVector3(block.position);
  Vector3 high = low;
  for (const Vector2Int& child : block.children) {
    const Vector3 at = PositionConverter::Int2PosToVector3(child);
    low = glm::min(low, at);
    high = glm::max(high, at);
  }
  Engine::GameObject& object = group.GetGameObject();
  // The object moves before its cells are placed and before the collider centre is worked out.
  // Moving it later would carry the placed cells along and spoil the local centre.
  object.GetTransform().SetPosition((low + high) * 0.5f);
  Engine::GameObject* cells = group.cells.Get();
  Engine::Transform& cellParent = cells != nullptr ? cells->GetTransform() : object.GetTransform();
  if (!group.cellTemplate.empty()) {
    PlaceCell(group.cellTemplate, block.position, cellParent);
    for (const Vector2Int& child : block.children) PlaceCell(group.cellTemplate, child, cellParent);
  }
  // low and high are cell centres, so the size adds one whole cell for the two outer halves, then
  // the margin on both sides. Cells from x -1 to 1 with a margin of 0.5 give 2 + 1 + 1 = 4 wide.
  // The collider keeps its own height and vertical centre.
  if (Engine::Physics::BoxCollider* area = group.area.Get()) {
    // One cell is 1 wide and SCALE deep.
    const Vector3 size =
        high - low + Vector3{1.0f, 0.0f, PositionConverter::SCALE} + Vector3{2.0f * group.margin};
    area->SetSize({size.x, area->Size().y, size.z});
    // The collider's centre is in its own local space, so the world middle is converted through
    // the collider's transform, which may be a different one from the group's.
    const Vector3 centre = area->GetTransform().InverseTransformPoint((low + high) * 0.5f);
    area->SetCenter({centre.x, area->Center().y, centre.z});
  }
}

// The limits are inclusive: with 11 columns halfWidth is 5.5, so x = 6.5 still counts and 6.6 does
// not.
bool StageBuilder::Floor::Holds(const Vector3& position) const {
  // The border is one unit wide.
  return std::abs(position.x) <= halfWidth + 1.0f && position.z >= nearEdge - 1.0f &&
         position.z <= farEdge + 1.0f;
}

StageBuilder::Floor StageBuilder::FloorOf(int32_t rows) {
  // Cell positions are cell centres, so the edge lies half a row before row 0. Zero rows make the
  // far edge equal the near one.
  const float nearEdge = PositionConverter::Int2PosToVector3({0, 0}).z - PositionConverter::SCALE * 0.5f;
  return {nearEdge, nearEdge + static_cast<float>(rows) * PositionConverter::SCALE,
          static_cast<float>(kColumns) * 0.5f};
}

Engine::GameObject& StageBuilder::Build(const CoreLogic::Levels::ILevelData& level) {
  // The old stage must go before root_ is overwritten, since that handle is the builder's only way
  // to reach it.
  Clear();
  Engine::GameObject& root = world_.CreateGameObject("Stage_" + level.Id());
  root_ = Engine::Handle<Engine::GameObject>(root);
  Engine::Transform& parent = root.GetTransform();

  // The grid spans x from -5.5 to 5.5 and one row depth per row along z.
  const float depth = static_cast<float>(level.Height()) * PositionConverter::SCALE;
  const float nearEdge = FloorOf(level.Height()).nearEdge;
  const float width = static_cast<float>(kColumns);
  const float centreZ = nearEdge + depth * 0.5f;
  if (const Engine::Template* floor = loader_.LoadTemplate(kFloorTemplate)) {
    Engine::GameObject& copy = loader_.Instantiate(*floor, &parent);
    copy.GetTransform().SetPosition({0.0f, 0.0f, centreZ});
    // Position is the middle and scale the full extent, which counts on a floor template one unit
    // in size with its origin at its centre.
    copy.GetTransform().SetLocalScale({width, 1.0f, depth});
  }
  // The ground beyond the border reaches as far as the camera sees from any cell, so that the window
  // never shows the dark beyond the stage.
  if (const Engine::Template* surround = loader_.LoadTemplate(kSurroundTemplate)) {
    Engine::GameObject& copy = loader_.Instantiate(*surround, &parent);
    copy.GetTransform().SetPosition({0.0f, 0.0f, centreZ});
    // Each side adds the one-unit border and the margin: 11 + 2 * (1 + 14) = 41 units across.
    copy.GetTransform().SetLocalScale(
        {width + 2.0f * (1.0f + kSurroundMargin), 1.0f, depth + 2.0f * (1.0f + kSurroundMargin)});
  }
  if (const Engine::Template* border = loader_.LoadTemplate(kBorderTemplate)) {
    // Each strip's centre lies half a unit outside the floor edge. The near and far strips are two
    // units wider than the floor and so fill the corners; the side strips stop at the floor's
    // depth and do not overlap them.
    const struct {
      Vector3 position;
      Vector3 scale;
    } sides[] = {
        {{0.0f, 0.0f, nearEdge - 0.5f}, {width + 2.0f, 1.0f, 1.0f}},
        {{0.0f, 0.0f, nearEdge + depth + 0.5f}, {width + 2.0f, 1.0f, 1.0f}},
        {{-width * 0.5f - 0.5f, 0.0f, centreZ}, {1.0f, 1.0f, depth}},
        {{width * 0.5f + 0.5f, 0.0f, centreZ}, {1.0f, 1.0f, depth}},
    };
    for (const auto& side : sides) {
      Engine::GameObject& copy = loader_.Instantiate(*border, &parent);
      copy.GetTransform().SetPosition(side.position);
      copy.GetTransform().SetLocalScale(side.scale);
    }
  }
  for (const CoreLogic::Levels::Block& block : level.Blocks()) {
    if (!block.IsValid() || block.id == CoreLogic::Levels::Block::EmptyName) continue;
    // Ids come from level files: only plain content ids name a template.
    if (!CoreLogic::Common::IsValidContentId(block.id)) continue;
    const std::string path = std::string(kBlockTemplates) + block.id;
    const Engine::Template* source = loader_.LoadTemplate(path);
    if (source == nullptr) continue;
    Engine::GameObject& first = loader_.Instantiate(*source, &parent);
    first.GetTransform().SetPosition(PositionConverter::Int2PosToVector3(block.position));
    // The copy just made becomes the one object for all the cells, and PlaceGroup moves it to
    // their middle. Without the `continue`, every child cell would get a further whole group.
    if (BlockGroup* group = first.GetComponent<BlockGroup>()) {
      PlaceGroup(*group, block);
      continue;
    }
    for (const Vector2Int& child : block.children) PlaceCell(path, child, parent);
  }
  for (const CoreLogic::Levels::ChainsawTrap& trap : level.ChainsawTraps()) {
    if (!trap.IsValid() || !CoreLogic::Common::IsValidContentId(trap.id)) continue;
    const Engine::Template* source = loader_.LoadTemplate(std::string(kTrapTemplates) + trap.id);
    if (source == nullptr) continue;
    Engine::GameObject& copy = loader_.Instantiate(*source, &parent);
    const Vector3 start = PositionConverter::Int2PosToVector3(trap.start);
    copy.GetTransform().SetPosition(start);
    // A trap template without this component simply stays on its start cell.
    if (auto* motion = copy.GetComponent<Entities::Traps::CycleMovingTrap>())
      motion->Init(start, PositionConverter::Int2PosToVector3(trap.end));
  }
  // The next Build or Clear destroys this object, so the reference must not be kept across stages.
  return root;
}

}  // namespace TW::RH::ScenicLogic::Battle::Levels
