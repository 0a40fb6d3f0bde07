// The hub screens, which are also the slots of the bottom bar.
#pragma once

#include <cstdint>

namespace TW::RH::ScenicLogic::Meta {

enum class ScreenType : int32_t { Shop = 0, Inventory = 1, Main = 2, Talents = 3, Dummy = 4 };

}  // namespace TW::RH::ScenicLogic::Meta
