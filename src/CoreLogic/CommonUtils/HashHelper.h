// The text hash that keys the records of the older single-document save; the same function as
// CoreLogic::HashHelper except that the empty text hashes to 0.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "CoreLogic/HashHelper.h"

namespace TW::RH::CoreLogic::CommonUtils {

class HashHelper {
 public:
  [[nodiscard]] static int32_t ComputeHash(std::string_view str) {
    return str.empty() ? 0 : CoreLogic::HashHelper::ComputeHash(str);
  }
  [[nodiscard]] static int32_t ComputeHash(std::span<const uint8_t> data) noexcept {
    return CoreLogic::HashHelper::ComputeHash(data);
  }
};

}  // namespace TW::RH::CoreLogic::CommonUtils
