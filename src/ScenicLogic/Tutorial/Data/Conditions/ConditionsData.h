// The data of the tutorial conditions that read the inventory, the hero's level, the shop's keys, the hub
// map's teleport and the scene objects marked active.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"
#include "CoreLogic/Shop/ChestKeyType.h"
#include "ScenicLogic/Tutorial/TutorialData.h"

namespace TW::RH::ScenicLogic::Tutorial::Data::Conditions {

struct ConditionCollectedTaroCardData final : ConditionBaseData {
  // A literal, not derived from the struct's name: renaming the struct leaves this string as it
  // was.
  static constexpr std::string_view kFullTypeName = "ConditionCollectedTaroCardData";
  bool enable = false;
  // A default record counts as empty, because enable starts as false; the data must set it to true
  // for the condition to count as present.
  [[nodiscard]] bool IsNullOrEmpty() const override { return !enable; }
  // Keys: ScenicLogic/Tutorial/TutorialFields.cpp
  static const Json::Fields<ConditionCollectedTaroCardData>& JsonFields();
};

struct ConditionSufficientLevelData final : ConditionBaseData {
  static constexpr std::string_view kFullTypeName = "ConditionSufficientLevelData";
  int32_t level = 0;
  // Zero, the default, is a real level here: 0 and 5 count as filled, -1 as empty.
  [[nodiscard]] bool IsNullOrEmpty() const override { return level < 0; }
  // Keys: ScenicLogic/Tutorial/TutorialFields.cpp
  static const Json::Fields<ConditionSufficientLevelData>& JsonFields();
};

struct ConditionHasEquipmentWithIdData final : ConditionBaseData {
  static constexpr std::string_view kFullTypeName = "ConditionHasEquipmentWithIdData";
  std::vector<std::string> _ids;
  [[nodiscard]] bool IsNullOrEmpty() const override { return _ids.empty(); }
  // Exact, case-sensitive search from the front. Duplicate ids change nothing, and an empty list
  // contains no id.
  [[nodiscard]] bool Contains(const std::string& id) const {
    return std::find(_ids.begin(), _ids.end(), id) != _ids.end();
  }
  // Keys: ScenicLogic/Tutorial/TutorialFields.cpp
  static const Json::Fields<ConditionHasEquipmentWithIdData>& JsonFields();
};

// Does not override IsNullOrEmpty, so the base's answer stands whatever _keyType holds, None
// included.
struct ConditionHasChestKeyData final : ConditionBaseData {
  static constexpr std::string_view kFullTypeName = "ConditionHasChestKeyData";
  CoreLogic::Shop::ChestKeyType _keyType = CoreLogic::Shop::ChestKeyType::None;
  // Keys: ScenicLogic/Tutorial/TutorialFields.cpp
  static const Json::Fields<ConditionHasChestKeyData>& JsonFields();
};

// Here too the base answers IsNullOrEmpty. A false _canUse is therefore not treated as an empty
// record by this type, unlike a false enable in ConditionCollectedTaroCardData.
struct ConditionCanUseHudMapTeleportData final : ConditionBaseData {
  static constexpr std::string_view kFullTypeName = "ConditionCanUseHudMapTeleportData";
  bool _canUse = false;
  // Keys: ScenicLogic/Tutorial/TutorialFields.cpp
  static const Json::Fields<ConditionCanUseHudMapTeleportData>& JsonFields();
};

struct ConditionActiveSceneNodeData final : ConditionBaseData {
  static constexpr std::string_view kFullTypeName = "ConditionActiveSceneNodeData";
  std::vector<std::string> _sceneNodeNames;
  // Looks at the number of names, not at their content: a list holding one empty string still
  // counts as filled.
  [[nodiscard]] bool IsNullOrEmpty() const override { return _sceneNodeNames.empty(); }
  // Keys: ScenicLogic/Tutorial/TutorialFields.cpp
  static const Json::Fields<ConditionActiveSceneNodeData>& JsonFields();
};

}  // namespace TW::RH::ScenicLogic::Tutorial::Data::Conditions
