// The kinds of breakable objects of the chapter world (crates, pots): the loot one pays when the hero
// breaks it and the seconds before it stands again. A row's id is the kind, also the name of its template.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Common/Json/Fields.h"
#include "Common/OrderedMap.h"
#include "CoreLogic/Common/Data/Entity.h"
#include "CoreLogic/Defaults/Data/IDefinition.h"
#include "CoreLogic/Defaults/Data/TableBuilding.h"
#include "CoreLogic/Defaults/Validation/DefinitionsValidator.h"
#include "CoreLogic/Loot/LootInfo.h"
#include "CoreLogic/TypeNames.h"

namespace TW::RH::CoreLogic::BreakableObjects::Data {

struct BreakableObjectsData : CoreLogic::Common::Data::Entity {
  float expierence = 0.0f;
  int64_t gold = 0;
  int64_t crystals = 0;
  int32_t souls = 0;
  int64_t amethysts = 0;
  // Item id to its drop cell as written ("chance|count").
  OrderedMap<std::string, std::string> dropLoot;
  // Seconds before a broken object stands again.
  int64_t coolDown = 0;

  // The drop cells read by the definitions check, in the order written.
  [[nodiscard]] const OrderedMap<std::string, Loot::LootInfo>& DropLoot() const { return dropLoot_; }

  OrderedMap<std::string, Loot::LootInfo> dropLoot_;

  // Keys: CoreLogic/BreakableObjects/BreakableObjectsFields.cpp
  static const Json::Fields<BreakableObjectsData>& JsonFields();
};

class BreakableObjectsDataContainer : public Defaults::Data::IDefinition {
 public:
  static constexpr std::string_view kFullTypeName = TypeNames::BreakableObjectsDataContainer;

  // Kind to its row; of two rows with one id the later counts.
  std::unordered_map<std::string, BreakableObjectsData> ItemsDataMap;
  std::vector<Defaults::Validation::DefinitionIssue> Issues;

  // The row of a kind; none without one.
  [[nodiscard]] const BreakableObjectsData* Find(const std::string& kind) const {
    const auto it = ItemsDataMap.find(kind);
    return it == ItemsDataMap.end() ? nullptr : &it->second;
  }

  void AfterJsonRead();

  // Keys: CoreLogic/BreakableObjects/BreakableObjectsFields.cpp
  static const Json::Fields<BreakableObjectsDataContainer>& JsonFields();

 private:
  Defaults::Data::RowList<BreakableObjectsData> itemsDataMap_;
};

}  // namespace TW::RH::CoreLogic::BreakableObjects::Data
