// The data of the tutorial conditions that read the inventory, the hero's level, the shop's keys, the hub
// map's teleport and the scene objects marked active.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Json/JsonFields.h"
#include "CoreLogic/Shop/ChestKeyType.h"
#include "ScenicLogic/Tutorial/TutorialData.h"

namespace TW::RH::ScenicLogic::Tutorial::Data::Conditions {

struct ConditionCollectedTaroCardData final : ConditionBaseData {
  static constexpr std::string_view kFullTypeName = "ConditionCollectedTaroCardData";
  bool enable = false;
  [[nodiscard]] bool IsNullOrEmpty() const override { return !enable; }
  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields =
        MakeFields<ConditionCollectedTaroCardData>(Field("enable", &ConditionCollectedTaroCardData::enable));
    return fields;
  }
};

struct ConditionSufficientLevelData final : ConditionBaseData {
  static constexpr std::string_view kFullTypeName = "ConditionSufficientLevelData";
  int32_t level = 0;
  [[nodiscard]] bool IsNullOrEmpty() const override { return level < 0; }
  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields = MakeFields<ConditionSufficientLevelData>(Field("level", &ConditionSufficientLevelData::level));
    return fields;
  }
};

struct ConditionHasEquipmentWithIdData final : ConditionBaseData {
  static constexpr std::string_view kFullTypeName = "ConditionHasEquipmentWithIdData";
  std::vector<std::string> _ids;
  [[nodiscard]] bool IsNullOrEmpty() const override { return _ids.empty(); }
  [[nodiscard]] bool Contains(const std::string& id) const {
    return std::find(_ids.begin(), _ids.end(), id) != _ids.end();
  }
  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields = MakeFields<ConditionHasEquipmentWithIdData>(Field("_ids", &ConditionHasEquipmentWithIdData::_ids));
    return fields;
  }
};

struct ConditionHasChestKeyData final : ConditionBaseData {
  static constexpr std::string_view kFullTypeName = "ConditionHasChestKeyData";
  CoreLogic::Shop::ChestKeyType _keyType = CoreLogic::Shop::ChestKeyType::None;
  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields = MakeFields<ConditionHasChestKeyData>(Field(
        "_keyType", &ConditionHasChestKeyData::_keyType,
        EnumByName<CoreLogic::Shop::ChestKeyType>()));
    return fields;
  }
};

struct ConditionCanUseHudMapTeleportData final : ConditionBaseData {
  static constexpr std::string_view kFullTypeName = "ConditionCanUseHudMapTeleportData";
  bool _canUse = false;
  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields =
        MakeFields<ConditionCanUseHudMapTeleportData>(Field("_canUse", &ConditionCanUseHudMapTeleportData::_canUse));
    return fields;
  }
};

struct ConditionActiveSceneNodeData final : ConditionBaseData {
  static constexpr std::string_view kFullTypeName = "ConditionActiveSceneNodeData";
  std::vector<std::string> _sceneNodeNames;
  [[nodiscard]] bool IsNullOrEmpty() const override { return _sceneNodeNames.empty(); }
  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields =
        MakeFields<ConditionActiveSceneNodeData>(Field("_sceneNodeNames", &ConditionActiveSceneNodeData::_sceneNodeNames));
    return fields;
  }
};

}  // namespace TW::RH::ScenicLogic::Tutorial::Data::Conditions
