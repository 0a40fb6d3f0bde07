// The field lists of Equipment's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "CoreLogic/Equipment/EquipmentData.h"
#include "CoreLogic/Equipment/EquipmentManager.h"
#include "CoreLogic/Equipment/EquipmentProgressionData.h"
#include "CoreLogic/Equipment/EquipmentState.h"
#include "CoreLogic/Equipment/EquipmentUpgradeData.h"

namespace TW::RH::CoreLogic::Equipment {

// The list is built on the first call and kept in a function static, so the returned reference
// stays valid afterwards; the other lists here work the same way.
const Json::Fields<EquipmentProgressionData>& EquipmentProgressionData::JsonFields() {
  using namespace Json;
  using P = EquipmentProgressionData;
  static const auto fields = MakeFields<P>(Field("level", &P::Level), Field("soft_price", &P::SoftPrice),
                                           Field("scroll_price", &P::ScrollPrice));
  return fields;
}

const Json::Fields<EquipmentState>& EquipmentState::JsonFields() {
  using namespace Json;
  using S = EquipmentState;
  // These keys are the stored spelling, "IsEquiped" included. Renaming one would leave the values
  // already written under the old key unread.
  static const auto fields =
      MakeFields<S>(Field("IsEquiped", &S::IsEquiped), Field("Level", &S::Level), Field("Rarity", &S::Rarity),
                    Field("IsNew", &S::IsNew), Field("ID", &S::ID), Field("UniqueID", &S::UniqueID));
  return fields;
}

}  // namespace TW::RH::CoreLogic::Equipment

namespace TW::RH::CoreLogic::Equipment {

// Describes what stands under "visual" in EquipmentData, whose field there has this type.
const Json::Fields<EquipmentVisual>& EquipmentVisual::JsonFields() {
  using namespace Json;
  static const auto fields =
      MakeFields<EquipmentVisual>(Field("lobby_model", &EquipmentVisual::LobbyModel),
                                  Field("battle_model", &EquipmentVisual::BattleModel));
  return fields;
}

const Json::Fields<EquipmentData>& EquipmentData::JsonFields() {
  using namespace Json;
  using E = EquipmentData;
  using TW::RH::Common::kEnumNames;
  // The inherited parameter fields come first, then the item's own. Type, rarity and key stat are
  // written as numbers, so renumbering those enums would change the meaning of existing
  // definitions. "stats" is taken in as plain text; Stats() turns it into numbers later.
  static const auto fields = Extend<E>(
      Common::Data::ParameteredData::JsonFields(), Field("id", &E::id_), Field("name", &E::name_),
      Field("type", &E::kind_, EnumByNumber<EquipmentType>()), Field("icon", &E::icon_),
      Field("description", &E::description_), Field("rarity", &E::Rarity, EnumByNumber<Equipment::Rarity>()),
      Field("statDescription", &E::StatDescription), Field("stats", &E::statTexts_),
      Field("key_stat", &E::KeyStat, EnumByNumber<Stats::Stat>()), Field("visual", &E::visual_),
      Field("ability", &E::Ability), Field("isDismantlable", &E::isDismantlable_),
      Field("priority", &E::Priority));
  return fields;
}

const Json::Fields<EquipmentManagerState>& EquipmentManagerState::JsonFields() {
  using namespace Json;
  using S = EquipmentManagerState;
  // Places are keyed by name, so the names of EquipmentPlace belong to the format while its
  // numbers do not. The value is optional because Unequip leaves the place in the map with no id.
  static const auto fields =
      MakeFields<S>(Field("EquipedItems", &S::EquipedItems,
                          MapOf(EnumByName<EquipmentPlace>(), Converter<std::optional<std::string>>{})));
  return fields;
}

const Json::Fields<EquipmentUpgradeData>& EquipmentUpgradeData::JsonFields() {
  using namespace Json;
  using TW::RH::Common::kEnumNames;
  using U = EquipmentUpgradeData;
  // Kind and rarity use the same number form as in EquipmentData; together they are the key under
  // which the manager files the row.
  static const auto fields =
      MakeFields<U>(Field("type", &U::Kind, EnumByNumber<EquipmentType>()),
                    Field("rarity", &U::Rarity, EnumByNumber<Equipment::Rarity>()),
                    Field("level_bonus", &U::LevelBonus), Field("max_level", &U::MaxLevel));
  return fields;
}

}  // namespace TW::RH::CoreLogic::Equipment
