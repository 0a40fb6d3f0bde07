// The two tables every item id is resolved against: item definitions (materials and equipment) and
// random items. The item manager fills them once; bundles and previews share them.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "CoreLogic/Items/IInventoryItemData.h"
#include "CoreLogic/Items/IRandomItemData.h"

namespace TW::RH::CoreLogic::Items {

using InventoryItemsTable = std::unordered_map<std::string, std::shared_ptr<const IInventoryItemData>>;
using RandomItemsTable = std::unordered_map<std::string, std::shared_ptr<const IRandomItemData>>;

}  // namespace TW::RH::CoreLogic::Items
