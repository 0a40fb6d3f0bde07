// The kind of an item definition.
#pragma once

#include <cstdint>

namespace TW::RH::CoreLogic::Items {

enum class LootType : int32_t { Material = 0, Equipment = 1 };

}  // namespace TW::RH::CoreLogic::Items
