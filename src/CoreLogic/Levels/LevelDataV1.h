// Version 1 of the level format, the current one: the level's id and height, its blocks, monster waves
// and chainsaw traps, read from the "data" object of a level file.
//
//   {"id": "Chapter1_Stage1_Map1", "height": 20,
//    "blocks": [{"id": "wall", "position": {"x": 0, "y": 3}, "isObstacle": true,
//                "parent": {"x": 0, "y": 3}, "children": [{"x": 1, "y": 3}], "timer": 0}],
//    "monster_waves": [{"id": 0, "blocks": [{"id": "enemy_bat", "position": {"x": 4, "y": 12}}]}],
//    "chain_saws": [{"id": "saw", "start": {"x": 2, "y": 3}, "end": {"x": 2, "y": 9}}]}
//
// Keys match without regard to case (a key given twice takes its last value), unknown keys are ignored,
// absent keys leave their defaults, and an absent or null list reads as empty.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "CoreLogic/Levels/ILevelData.h"

namespace TW::RH::CoreLogic::Levels {

class LevelDataV1 : public ILevelData {
 public:
  static constexpr std::string_view kTypeName = "LevelDataV1";
  // The format versions this class reads.
  static constexpr int32_t kLevelDataVersions[] = {1};

  // No id, height 0, no blocks, waves or traps.
  LevelDataV1() = default;
  LevelDataV1(std::string id, uint32_t height) : id_(std::move(id)), height_(height) {}
  // The migration copy: id, height, blocks and traps, and a new wave for each wave (same id, its own
  // copy of the blocks), so the copy shares nothing with the source.
  LevelDataV1(const LevelDataV1& other);
  // Id, height, blocks and traps of any level; no waves.
  explicit LevelDataV1(const ILevelData& other);
  LevelDataV1& operator=(const LevelDataV1&) = delete;

  // Reads the "data" object of a level file. Throws Common::Json::JsonReadError (with the path of the
  // bad value) when a value does not fit its key, when a list holds anything but objects, and when a
  // block has no id.
  [[nodiscard]] static std::shared_ptr<LevelDataV1> Read(const nlohmann::ordered_json& data);

  [[nodiscard]] const std::string& Id() const override { return id_; }
  [[nodiscard]] uint32_t Height() const override { return height_; }
  [[nodiscard]] const std::vector<Block>& Blocks() const override { return blocks_; }
  [[nodiscard]] const std::vector<ChainsawTrap>& ChainsawTraps() const override { return chainSawTraps_; }
  [[nodiscard]] int32_t GetWavesCount() const override;
  [[nodiscard]] std::shared_ptr<const MonsterWave> GetWave(int32_t id) override;

 private:
  std::string id_;
  uint32_t height_ = 0;
  std::vector<Block> blocks_;
  std::vector<std::shared_ptr<MonsterWave>> monsterWaves_;
  std::vector<ChainsawTrap> chainSawTraps_;
};

}  // namespace TW::RH::CoreLogic::Levels
