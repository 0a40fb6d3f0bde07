/*
 * Turns the configured kind and rarity names into the enum lists that the merge offer filters the
 * inventory by.
 */
#include "CoreLogic/MergeOfferModule/Data/MergeOfferDataContainer.h"

#include <algorithm>

namespace TW::RH::CoreLogic::MergeOfferModule::Data {

namespace {
template <class E>
std::vector<E> Parse(const std::vector<std::string>& names) {
  std::vector<E> out;
  for (const auto& name : names) {
    const auto value = TW::RH::Common::EnumFromString<E>(name);
    if (value && std::find(out.begin(), out.end(), *value) == out.end()) out.push_back(*value);
  }
  return out;
}
}  // namespace

// Each list is built anew and assigned, so a second read replaces the earlier values instead of
// adding to them.
void MergeOfferDataContainer::AfterJsonRead() {
  EquipmentTypes = Parse<Equipment::EquipmentType>(CommonData.EquipmentTypes);
  Rarities = Parse<Equipment::Rarity>(CommonData.Rarities);
}

}  // namespace TW::RH::CoreLogic::MergeOfferModule::Data
