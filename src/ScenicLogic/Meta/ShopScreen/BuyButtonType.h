// The ways a shop chest or pack is opened. Member names are sent to analytics as text.
#pragma once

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
inline constexpr bool kNamedEnum<ScenicLogic::Meta::ShopScreen::BuyButtonType> = true;

}  // namespace TW::RH::Common
