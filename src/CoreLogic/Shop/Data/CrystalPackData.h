// A crystal pack of the shop (soft currency), opened for hard currency, an advertisement or for free.
#pragma once

#include <cstdint>

namespace TW::RH::CoreLogic::Shop::Data {

enum class CrystalOpenType : int32_t { Hard = 0, Ads = 1, Free = 2 };

struct CrystalPackData {
  CrystalOpenType OpenType{};
};

}  // namespace TW::RH::CoreLogic::Shop::Data
