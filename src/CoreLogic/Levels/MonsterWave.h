// One wave of monsters of a level: its number (0 for the first wave) and one block per monster, the
// block's id being the monster's id.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "CoreLogic/Levels/Block.h"

namespace TW::RH::CoreLogic::Levels {

// The monster ids of a wave's blocks, read through the blocks on every pass rather than copied.
class MonsterIds {
 public:
  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = std::string;
    using difference_type = std::ptrdiff_t;
    using pointer = const std::string*;
    using reference = const std::string&;

    Iterator() = default;
    explicit Iterator(const Block* at) : at_(at) {}
    reference operator*() const { return at_->id; }
    pointer operator->() const { return &at_->id; }
    Iterator& operator++() {
      ++at_;
      return *this;
    }
    Iterator operator++(int) {
      Iterator before = *this;
      ++at_;
      return before;
    }
    bool operator==(const Iterator&) const = default;

   private:
    const Block* at_ = nullptr;
  };

  explicit MonsterIds(const std::vector<Block>& blocks) : blocks_(&blocks) {}
  [[nodiscard]] Iterator begin() const { return Iterator(blocks_->data()); }
  [[nodiscard]] Iterator end() const { return Iterator(blocks_->data() + blocks_->size()); }
  [[nodiscard]] size_t size() const { return blocks_->size(); }

 private:
  const std::vector<Block>* blocks_;
};

class MonsterWave {
 public:
  MonsterWave() = default;
  explicit MonsterWave(int32_t id, std::vector<Block> blocks = {}) : id_(id), blocks_(std::move(blocks)) {}

  [[nodiscard]] int32_t Id() const { return id_; }
  [[nodiscard]] const std::vector<Block>& Blocks() const { return blocks_; }

  // The monster id of each block, in list order, walked afresh each time it is iterated. Valid while
  // the wave lives.
  [[nodiscard]] MonsterIds GetAllMonsters() const { return MonsterIds(blocks_); }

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
