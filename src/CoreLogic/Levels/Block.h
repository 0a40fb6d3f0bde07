// One occupied cell of a level: a level object (wall, spawn point, gate...) or, inside a monster wave,
// one monster. Read-only once read: the level hands out const references only.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Common/Math/Vector.h"

namespace TW::RH::CoreLogic::Levels {

struct Block {
  // The id of a child cell that holds nothing.
  static constexpr std::string_view EmptyName = "EmptyChild";

  Block() = default;
  Block(std::string id, TW::RH::Common::Vector2Int position, bool isObstacle,
        TW::RH::Common::Vector2Int parent, std::vector<TW::RH::Common::Vector2Int> children, float timer)
      : id(std::move(id)),
        position(position),
        isObstacle(isObstacle),
        parent(parent),
        children(std::move(children)),
        timer(timer) {}

  // A block without an id names nothing the stage could build.
  [[nodiscard]] bool IsValid() const { return !id.empty(); }

  std::string id;
  TW::RH::Common::Vector2Int position{0, 0};
  bool isObstacle = false;
  TW::RH::Common::Vector2Int parent{0, 0};
  std::vector<TW::RH::Common::Vector2Int> children;
  float timer = 0.0f;
};

}  // namespace TW::RH::CoreLogic::Levels
