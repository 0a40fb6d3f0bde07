// The tutorial as authored data (content/Tutorial/TutorialData.json): a list of steps, each naming the
// conditions that start it, the actions that run while it is current and the conditions that complete it.
//
//   {"steps": [{"stepName": "Step_Play", "save": false,
//               "activatedConditions": [{"kind": "ConditionActiveWindowData", "windowsName": ["MainScreen"]}],
//               "activatedActions": [{"kind": "ActionSelectObjectData", "objectName": "Play", ...}],
//               "completedConditions": [{"kind": "ConditionClickObjectData", "objectName": "Play"}],
//               "stepsToBreak": []}]}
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

#include "Common/Json/JsonFields.h"
#include "Common/Json/TypeRegistry.h"
#include "Common/Math/Vector.h"

namespace TW::RH::ScenicLogic::Tutorial {

// Tutorial data that names an unknown kind or holds an empty entry; read from a file, it names the step.
class TutorialConfigError : public std::runtime_error {
 public:
  static constexpr const char* kMessage = "Не доконфигурированы конфиги";
  explicit TutorialConfigError(std::string stepName = {}) : std::runtime_error(kMessage), stepName_(std::move(stepName)) {}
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
  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields = MakeFields<ConditionCurrencyData>(Field("currencySoft", &ConditionCurrencyData::currencySoft));
    return fields;
  }
};

struct ConditionCompletedStepData final : ConditionBaseData {
  static constexpr std::string_view kFullTypeName = "ConditionCompletedStepData";
  std::string stepName;
  [[nodiscard]] bool IsNullOrEmpty() const override { return stepName.empty(); }
  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields = MakeFields<ConditionCompletedStepData>(Field("stepName", &ConditionCompletedStepData::stepName));
    return fields;
  }
};

struct ConditionNotFinishedStepData final : ConditionBaseData {
  static constexpr std::string_view kFullTypeName = "ConditionNotFinishedStepData";
  std::string stepName;
  [[nodiscard]] bool IsNullOrEmpty() const override { return stepName.empty(); }
  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields =
        MakeFields<ConditionNotFinishedStepData>(Field("stepName", &ConditionNotFinishedStepData::stepName));
    return fields;
  }
};

struct ConditionAvailableEquipmentData final : ConditionBaseData {
  static constexpr std::string_view kFullTypeName = "ConditionAvailableEquipmentData";
  bool enable = false;
  [[nodiscard]] bool IsNullOrEmpty() const override { return !enable; }
  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields =
        MakeFields<ConditionAvailableEquipmentData>(Field("enable", &ConditionAvailableEquipmentData::enable));
    return fields;
  }
};

struct ConditionClickObjectData final : ConditionBaseData {
  static constexpr std::string_view kFullTypeName = "ConditionClickObjectData";
  std::string objectName;
  [[nodiscard]] bool IsNullOrEmpty() const override { return objectName.empty(); }
  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields = MakeFields<ConditionClickObjectData>(Field("objectName", &ConditionClickObjectData::objectName));
    return fields;
  }
};

struct ConditionActiveWindowData final : ConditionBaseData {
  static constexpr std::string_view kFullTypeName = "ConditionActiveWindowData";
  std::vector<std::string> windowsName;
  [[nodiscard]] bool IsNullOrEmpty() const override { return windowsName.empty(); }
  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields =
        MakeFields<ConditionActiveWindowData>(Field("windowsName", &ConditionActiveWindowData::windowsName));
    return fields;
  }
};

struct ConditionAvailableForPurchaseChestData final : ConditionBaseData {
  static constexpr std::string_view kFullTypeName = "ConditionAvailableForPurchaseChestData";
  std::string chestId;
  [[nodiscard]] bool IsNullOrEmpty() const override { return chestId.empty(); }
  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields = MakeFields<ConditionAvailableForPurchaseChestData>(
        Field("chestId", &ConditionAvailableForPurchaseChestData::chestId));
    return fields;
  }
};

struct ConditionBattleStageStartData final : ConditionBaseData {
  static constexpr std::string_view kFullTypeName = "ConditionBattleStageStartData";
  int32_t stageId = 0;
  [[nodiscard]] bool IsNullOrEmpty() const override { return stageId < 0; }
  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields =
        MakeFields<ConditionBattleStageStartData>(Field("stageId", &ConditionBattleStageStartData::stageId));
    return fields;
  }
};

struct ConditionBattleStageFinishData final : ConditionBaseData {
  static constexpr std::string_view kFullTypeName = "ConditionBattleStageFinishData";
  int32_t stageId = 0;
  [[nodiscard]] bool IsNullOrEmpty() const override { return stageId < 0; }
  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields =
        MakeFields<ConditionBattleStageFinishData>(Field("stageId", &ConditionBattleStageFinishData::stageId));
    return fields;
  }
};

// ---- action data ---------------------------------------------------------------------------------

// Fields shared by the actions that place a template: where and how it stands (rotation in degrees).
struct ActionPlacement {
  TW::RH::Common::Vector3 position{0.0f};
  TW::RH::Common::Vector3 rotation{0.0f};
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
  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    using D = ActionSelectObjectData;
    static const auto fields =
        MakeFields<D>(Field("objectName", &D::objectName), Field("delay", &D::delay), Field("position", &D::position),
                      Field("rotation", &D::rotation), Field("template", &D::objectTemplate));
    return fields;
  }
};

struct ActionWorldArrowData final : ActionBaseData, ActionPlacement {
  static constexpr std::string_view kFullTypeName = "ActionWorldArrowData";
  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    using D = ActionWorldArrowData;
    static const auto fields = MakeFields<D>(Field("position", &D::position), Field("rotation", &D::rotation),
                                             Field("template", &D::objectTemplate));
    return fields;
  }
};

struct ActionWorldTextData final : ActionBaseData, ActionPlacement {
  static constexpr std::string_view kFullTypeName = "ActionWorldTextData";
  // A localisation key.
  std::string text;
  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    using D = ActionWorldTextData;
    static const auto fields = MakeFields<D>(Field("text", &D::text), Field("position", &D::position),
                                             Field("rotation", &D::rotation), Field("template", &D::objectTemplate));
    return fields;
  }
};

struct ActionForceChapterData final : ActionBaseData {
  static constexpr std::string_view kFullTypeName = "ActionForceChapterData";
  std::string chapterName;
  std::string objectTemplate;
  [[nodiscard]] bool IsNullOrEmpty() const override { return chapterName.empty(); }
  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    using D = ActionForceChapterData;
    static const auto fields =
        MakeFields<D>(Field("chapterName", &D::chapterName), Field("template", &D::objectTemplate));
    return fields;
  }
};

// ---- the "kind" lists ----------------------------------------------------------------------------

// Every condition data kind, in the order the factory matches them.
[[nodiscard]] const TW::RH::Common::Json::TypeRegistry<ConditionBaseData>& ConditionKinds();
// Every action data kind, in the order the factory matches them.
[[nodiscard]] const TW::RH::Common::Json::TypeRegistry<ActionBaseData>& ActionKinds();

// A list of records that name their data class under "kind" (see the top of this file).
template <class Base>
struct KindListConverter {
  const TW::RH::Common::Json::TypeRegistry<Base>& (*kinds)();

  void Write(TW::RH::Common::Json::JsonWriter& w, const std::vector<std::shared_ptr<const Base>>& list) const;
  void Read(const nlohmann::json& json, std::vector<std::shared_ptr<const Base>>& out,
            const TW::RH::Common::Json::ReadOptions& options) const;
  void Read(const nlohmann::ordered_json& json, std::vector<std::shared_ptr<const Base>>& out,
            const TW::RH::Common::Json::ReadOptions& options) const;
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

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    using S = StepData;
    static const KindListConverter<ConditionBaseData> conditions{&ConditionKinds};
    static const KindListConverter<ActionBaseData> actions{&ActionKinds};
    static const auto fields = MakeFields<S>(
        Field("stepName", &S::stepName), Field("save", &S::save),
        Field("activatedConditions", &S::activatedConditions, conditions),
        Field("activatedActions", &S::activatedActions, actions),
        Field("completedConditions", &S::completedConditions, conditions), Field("stepsToBreak", &S::stepsToBreak));
    return fields;
  }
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
