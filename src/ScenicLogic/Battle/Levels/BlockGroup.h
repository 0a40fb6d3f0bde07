// A level block that is one object over all its cells (a gate, the home zone) rather than one copy per
// cell. Its template is built once, at the centre of the block's cells; a copy of `cellTemplate` stands
// on every cell under `cells` (the group's own object when not set), and the box `area` is stretched over
// all the cells, `margin` world units wider on every side, so that one trigger covers the block.
//
//   {"type": "TW.RH.ScenicLogic.Battle.Levels.BlockGroup",
//    "fields": {"cellTemplate": "Levels/Blocks/gate", "cells": {"ref": "gate"}, "area": {"ref": "zone"},
//    "margin": 0.8}}
#pragma once

#include <string>
#include <string_view>

#include "Common/Json/Fields.h"
#include "Engine/Component.h"
#include "Engine/GameObject.h"
#include "Engine/Object.h"
#include "Engine/Physics/Collider.h"

namespace TW::RH::ScenicLogic::Battle::Levels {

class BlockGroup final : public Engine::Component {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.Battle.Levels.BlockGroup";

  // Keys: ScenicLogic/Battle/Levels/LevelsFields.cpp
  static const Json::Fields<BlockGroup>& JsonFields();

  std::string cellTemplate;
  Engine::Handle<Engine::GameObject> cells;
  Engine::Handle<Engine::Physics::BoxCollider> area;
  // World units added to the area on every side, beyond the cells.
  float margin = 0.0f;
};

}  // namespace TW::RH::ScenicLogic::Battle::Levels
