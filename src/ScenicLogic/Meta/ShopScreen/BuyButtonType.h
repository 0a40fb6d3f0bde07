// The ways a shop chest or pack is opened. Member names are sent to analytics as text.
#pragma once

#include <array>
#include <cstdint>

#include "Common/EnumNames.h"

namespace TW::RH::ScenicLogic::Meta::ShopScreen {

enum class BuyButtonType : int32_t {
  Free = 0,
  Ads = 1,
  Key = 2,
  HardPrice = 3,
};

}  // namespace TW::RH::ScenicLogic::Meta::ShopScreen

namespace TW::RH::Common {

template <>
struct EnumNameTable<ScenicLogic::Meta::ShopScreen::BuyButtonType> {
  using E = ScenicLogic::Meta::ShopScreen::BuyButtonType;
  static constexpr std::array<EnumName<E>, 4> kNames{{
      {E::Free, "Free"},
      {E::Ads, "Ads"},
      {E::Key, "Key"},
      {E::HardPrice, "HardPrice"},
  }};
};

}  // namespace TW::RH::Common
