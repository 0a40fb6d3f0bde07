// The tutorial as authored data (content/Tutorial/TutorialData.json): a list of steps, each naming the
// conditions that start it, the actions that run while it is current and the conditions that complete it.
//
//   {"steps": [{"stepName": "Step_Play", "save": false,
//               "activatedConditions": [{"kind": "ConditionActiveWindowData", "windowsName":
//               ["MainScreen"]}], "activatedActions": [{"kind": "ActionSelectObjectData", "objectName":
//               "Play", ...}], "completedConditions": [{"kind": "ConditionClickObjectData", "objectName":
//               "Play"}], "stepsToBreak": []}]}
//
// Every condition and action entry names its data class under "kind". An entry of a kind outside the
// tables, or an entry that is not an object, fails the read with TutorialConfigError; an entry whose
// IsNullOrEmpty holds is read and later left out of its step.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Common/Json/Fields.h"
#include "Common/Math/Vector.h"

namespace TW::RH::ScenicLogic::Tutorial {

// Tutorial data that names an unknown kind or holds an empty entry; read from a file, it names the step.
class TutorialConfigError : public std::runtime_error {
 public:
  static constexpr const char* kMessage = "Не доконфигурированы конфиги";
  explicit TutorialConfigError(std::string stepName = {})
      : std::runtime_error(kMessage), stepName_(std::move(stepName)) {}
  [[nodiscard]] const std::string& StepName() const { return stepName_; }

 private:
  std::string stepName_;
};

class IConditionBaseData {
 public:
  virtual ~IConditionBaseData() = default;
  // True for a record that stands for nothing: it makes no run-time condition.
  [[nodiscard]] virtual bool IsNullOrEmpty() const = 0;
};

class ConditionBaseData : public IConditionBaseData {
 public:
  [[nodiscard]] bool IsNullOrEmpty() const override { return false; }
};

class IActionBaseData {
 public:
  virtual ~IActionBaseData() = default;
  [[nodiscard]] virtual bool IsNullOrEmpty() const = 0;
};

class ActionBaseData : public IActionBaseData {
 public:
  [[nodiscard]] bool IsNullOrEmpty() const override { return false; }
};

// ---- condition data ------------------------------------------------------------------------------

struct ConditionCurrencyData final : ConditionBaseData {
  static constexpr std::string_view kFullTypeName = "ConditionCurrencyData";
  int32_t currencySoft = 0;
  [[nodiscard]] bool IsNullOrEmpty() const override { return currencySoft < 1; }
  // Keys: ScenicLogic/Tutorial/TutorialFields.cpp
  static const Json::Fields<ConditionCurrencyData>& JsonFields();
};

struct ConditionCompletedStepData final : ConditionBaseData {
  static constexpr std::string_view kFullTypeName = "ConditionCompletedStepData";
  std::string stepName;
  [[nodiscard]] bool IsNullOrEmpty() const override { return stepName.empty(); }
  // Keys: ScenicLogic/Tutorial/TutorialFields.cpp
  static const Json::Fields<ConditionCompletedStepData>& JsonFields();
};

struct ConditionNotFinishedStepData final : ConditionBaseData {
  static constexpr std::string_view kFullTypeName = "ConditionNotFinishedStepData";
  std::string stepName;
  [[nodiscard]] bool IsNullOrEmpty() const override { return stepName.empty(); }
  // Keys: ScenicLogic/Tutorial/TutorialFields.cpp
  static const Json::Fields<ConditionNotFinishedStepData>& JsonFields();
};

struct ConditionAvailableEquipmentData final : ConditionBaseData {
  static constexpr std::string_view kFullTypeName = "ConditionAvailableEquipmentData";
  bool enable = false;
  [[nodiscard]] bool IsNullOrEmpty() const override { return !enable; }
  // Keys: ScenicLogic/Tutorial/TutorialFields.cpp
  static const Json::Fields<ConditionAvailableEquipmentData>& JsonFields();
};

struct ConditionClickObjectData final : ConditionBaseData {
  static constexpr std::string_view kFullTypeName = "ConditionClickObjectData";
  std::string objectName;
  [[nodiscard]] bool IsNullOrEmpty() const override { return objectName.empty(); }
  // Keys: ScenicLogic/Tutorial/TutorialFields.cpp
  static const Json::Fields<ConditionClickObjectData>& JsonFields();
};

struct ConditionActiveWindowData final : ConditionBaseData {
  static constexpr std::string_view kFullTypeName = "ConditionActiveWindowData";
  std::vector<std::string> windowsName;
  [[nodiscard]] bool IsNullOrEmpty() const override { return windowsName.empty(); }
  // Keys: ScenicLogic/Tutorial/TutorialFields.cpp
  static const Json::Fields<ConditionActiveWindowData>& JsonFields();
};

struct ConditionAvailableForPurchaseChestData final : ConditionBaseData {
  static constexpr std::string_view kFullTypeName = "ConditionAvailableForPurchaseChestData";
  std::string chestId;
  [[nodiscard]] bool IsNullOrEmpty() const override { return chestId.empty(); }
  // Keys: ScenicLogic/Tutorial/TutorialFields.cpp
  static const Json::Fields<ConditionAvailableForPurchaseChestData>& JsonFields();
};

struct ConditionBattleStageStartData final : ConditionBaseData {
  static constexpr std::string_view kFullTypeName = "ConditionBattleStageStartData";
  int32_t stageId = 0;
  [[nodiscard]] bool IsNullOrEmpty() const override { return stageId < 0; }
  // Keys: ScenicLogic/Tutorial/TutorialFields.cpp
  static const Json::Fields<ConditionBattleStageStartData>& JsonFields();
};

struct ConditionBattleStageFinishData final : ConditionBaseData {
  static constexpr std::string_view kFullTypeName = "ConditionBattleStageFinishData";
  int32_t stageId = 0;
  [[nodiscard]] bool IsNullOrEmpty() const override { return stageId < 0; }
  // Keys: ScenicLogic/Tutorial/TutorialFields.cpp
  static const Json::Fields<ConditionBattleStageFinishData>& JsonFields();
};

// ---- action data ---------------------------------------------------------------------------------

// Fields shared by the actions that place a template: where and how it stands (rotation in degrees).
struct ActionPlacement {
  Vector3 position{0.0f};
  Vector3 rotation{0.0f};
  // The object template made by the action: a scene template under Templates/ for the world pointers, an
  // interface template under Windows/ for the select arrow.
  std::string objectTemplate;
};

struct ActionSelectObjectData final : ActionBaseData, ActionPlacement {
  static constexpr std::string_view kFullTypeName = "ActionSelectObjectData";
  std::string objectName;
  // Seconds of real time before the arrow is placed.
  float delay = 0.0f;
  [[nodiscard]] bool IsNullOrEmpty() const override { return objectName.empty(); }
  // Keys: ScenicLogic/Tutorial/TutorialFields.cpp
  static const Json::Fields<ActionSelectObjectData>& JsonFields();
};

struct ActionWorldArrowData final : ActionBaseData, ActionPlacement {
  static constexpr std::string_view kFullTypeName = "ActionWorldArrowData";
  // Keys: ScenicLogic/Tutorial/TutorialFields.cpp
  static const Json::Fields<ActionWorldArrowData>& JsonFields();
};

struct ActionWorldTextData final : ActionBaseData, ActionPlacement {
  static constexpr std::string_view kFullTypeName = "ActionWorldTextData";
  // A localisation key.
  std::string text;
  // Keys: ScenicLogic/Tutorial/TutorialFields.cpp
  static const Json::Fields<ActionWorldTextData>& JsonFields();
};

struct ActionForceChapterData final : ActionBaseData {
  static constexpr std::string_view kFullTypeName = "ActionForceChapterData";
  std::string chapterName;
  std::string objectTemplate;
  [[nodiscard]] bool IsNullOrEmpty() const override { return chapterName.empty(); }
  // Keys: ScenicLogic/Tutorial/TutorialFields.cpp
  static const Json::Fields<ActionForceChapterData>& JsonFields();
};

// ---- the "kind" lists ----------------------------------------------------------------------------

// Every condition data kind, in the order the factory matches them.
[[nodiscard]] const Json::TypeRegistry<ConditionBaseData>& ConditionKinds();
// Every action data kind, in the order the factory matches them.
[[nodiscard]] const Json::TypeRegistry<ActionBaseData>& ActionKinds();

// A list of records that name their data class under "kind" (see the top of this file).
template <class Base>
struct KindListConverter {
  const Json::TypeRegistry<Base>& (*kinds)();

  void Write(Json::JsonWriter& w, const std::vector<std::shared_ptr<const Base>>& list) const;
  void Read(const nlohmann::json& json, std::vector<std::shared_ptr<const Base>>& out,
            const Json::ReadOptions& options) const;
  void Read(const nlohmann::ordered_json& json, std::vector<std::shared_ptr<const Base>>& out,
            const Json::ReadOptions& options) const;
};

extern template struct KindListConverter<ConditionBaseData>;
extern template struct KindListConverter<ActionBaseData>;

class IStepData {
 public:
  virtual ~IStepData() = default;
};

struct StepData final : IStepData {
  std::string stepName;
  bool save = false;
  std::vector<std::shared_ptr<const ConditionBaseData>> activatedConditions;
  std::vector<std::shared_ptr<const ActionBaseData>> activatedActions;
  std::vector<std::shared_ptr<const ConditionBaseData>> completedConditions;
  std::vector<std::string> stepsToBreak;

  // Keys: ScenicLogic/Tutorial/TutorialFields.cpp
  static const Json::Fields<StepData>& JsonFields();
};

class ITutorialData {
 public:
  virtual ~ITutorialData() = default;
  [[nodiscard]] virtual const std::vector<std::shared_ptr<const StepData>>& Steps() const = 0;
};

class TutorialData final : public ITutorialData {
 public:
  // Reads the document; TutorialConfigError for a foreign kind or an empty entry, JsonReadError for text
  // that is not the document.
  [[nodiscard]] static std::shared_ptr<const TutorialData> FromJson(std::string_view text);

  // A null entry is a missing step: the manager skips it.
  std::vector<std::shared_ptr<const StepData>> steps;

  [[nodiscard]] const std::vector<std::shared_ptr<const StepData>>& Steps() const override { return steps; }
};

}  // namespace TW::RH::ScenicLogic::Tutorial
