// The read-only face of one stage's level, whatever format version it was read from: its id, the number
// of rows of its grid, its level objects, chainsaw traps and monster waves.
//
// A grid cell (x, y) stands in the battle world at (x - 5, 0, (y - 10.5) * 1.2).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CoreLogic/Levels/Block.h"
#include "CoreLogic/Levels/ChainsawTrap.h"
#include "CoreLogic/Levels/MonsterWave.h"

namespace TW::RH::CoreLogic::Levels {

class ILevelData {
 public:
  virtual ~ILevelData() = default;

  [[nodiscard]] virtual const std::string& Id() const = 0;
  [[nodiscard]] virtual uint32_t Height() const = 0;
  [[nodiscard]] virtual const std::vector<Block>& Blocks() const = 0;
  [[nodiscard]] virtual const std::vector<ChainsawTrap>& ChainsawTraps() const = 0;
  [[nodiscard]] virtual int32_t GetWavesCount() const = 0;
  // The wave numbered `id` (0 for the first), or none for a negative id or one not below the count.
  // Waves stored out of order are sorted by id in place the first time this notices it.
  [[nodiscard]] virtual std::shared_ptr<const MonsterWave> GetWave(int32_t id) = 0;
};

}  // namespace TW::RH::CoreLogic::Levels
