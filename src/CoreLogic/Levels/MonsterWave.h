// One wave of monsters of a level: its number (0 for the first wave) and one block per monster, the
// block's id being the monster's id.
#pragma once

#include <cstdint>
#include <memory>
#include <ranges>
#include <string>
#include <utility>
#include <vector>

#include "CoreLogic/Levels/Block.h"

namespace TW::RH::CoreLogic::Levels {

class MonsterWave {
 public:
  MonsterWave() = default;
  explicit MonsterWave(int32_t id, std::vector<Block> blocks = {}) : id_(id), blocks_(std::move(blocks)) {}

  [[nodiscard]] int32_t Id() const { return id_; }
  [[nodiscard]] const std::vector<Block>& Blocks() const { return blocks_; }

  // The monster id of each block, in list order; a lazy view, walked afresh each time it is iterated.
  [[nodiscard]] auto GetAllMonsters() const {
    return std::views::transform(blocks_, [](const Block& block) -> const std::string& { return block.id; });
  }

  // Orders waves by ascending id; a missing wave counts as id 0. Negative, zero or positive like a
  // three-way comparison.
  [[nodiscard]] static int32_t ComareById(const MonsterWave* a, const MonsterWave* b) {
    const int32_t left = a != nullptr ? a->id_ : 0;
    const int32_t right = b != nullptr ? b->id_ : 0;
    return left < right ? -1 : (left > right ? 1 : 0);
  }

 private:
  int32_t id_ = 0;
  std::vector<Block> blocks_;
};

}  // namespace TW::RH::CoreLogic::Levels
