// A chainsaw trap of a level: a saw running between two cells of one row or one column.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "Common/Math/Vector.h"

namespace TW::RH::CoreLogic::Levels {

struct ChainsawTrap {
  ChainsawTrap() = default;
  ChainsawTrap(std::string id, TW::RH::Common::Vector2Int start, TW::RH::Common::Vector2Int end)
      : id(std::move(id)), start(start), end(end) {}

  // A saw runs along a row or a column only; ends that coincide make a straight path too. The
  // differences are taken in 64 bits, so cells far apart never wrap into a false "straight".
  [[nodiscard]] static bool IsValidPath(TW::RH::Common::Vector2Int start, TW::RH::Common::Vector2Int end) {
    const int64_t dx = static_cast<int64_t>(end.x) - start.x;
    const int64_t dy = static_cast<int64_t>(end.y) - start.y;
    return dx == 0 || dy == 0;
  }
  // An id that is not blank and a straight path.
  [[nodiscard]] bool IsValid() const { return HasId() && IsValidPath(start, end); }

  std::string id;
  TW::RH::Common::Vector2Int start{0, 0};
  TW::RH::Common::Vector2Int end{0, 0};

 private:
  [[nodiscard]] bool HasId() const {
    for (const char c : id) {
      if (c != ' ' && c != '\t' && c != '\n' && c != '\v' && c != '\f' && c != '\r') return true;
    }
    return false;
  }
};

}  // namespace TW::RH::CoreLogic::Levels
