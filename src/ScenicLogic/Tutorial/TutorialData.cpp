/*
 * Reads the tutorial document into step records and converts the lists of conditions and actions
 * to and from JSON. FromJson walks the steps and has Json::Read fill each one, while
 * KindListConverter picks the concrete class of a list entry through the registries returned by
 * ConditionKinds and ActionKinds. A bad entry raises TutorialConfigError, which FromJson rethrows
 * with the step's name; a value of the wrong shape raises JsonReadError.
 */
#include "ScenicLogic/Tutorial/TutorialData.h"

#include <nlohmann/json.hpp>

#include "Common/Json/JsonIo.h"
#include "Common/Json/JsonText.h"
#include "Common/Json/TypeRegistry.h"
#include "ScenicLogic/Tutorial/Data/Conditions/ConditionsData.h"

namespace TW::RH::ScenicLogic::Tutorial {

namespace {

constexpr std::string_view kKindKey = "kind";

template <class Base, class J>
std::shared_ptr<const Base> ReadKind(const Json::TypeRegistry<Base>& kinds, const J& entry,
                                     const Json::ReadOptions& options) {
  // A null entry is refused here as well, although FromJson accepts null for a whole step.
  if (!entry.is_object()) throw TutorialConfigError();
  const auto kind = entry.find(kKindKey);
  if (kind == entry.end() || !kind->is_string()) throw TutorialConfigError();
  // get_ref borrows the string without copying it and throws on any other JSON type, hence the
  // is_string test above.
  const auto* found = kinds.FindByName(kind->template get_ref<const typename J::string_t&>());
  if (found == nullptr) throw TutorialConfigError();
  // The two JSON classes are distinct types with separate readers in the registry, so the choice
  // is made at compile time.
  if constexpr (std::is_same_v<J, nlohmann::ordered_json>) {
    return std::shared_ptr<const Base>(found->readOrdered(entry, options));
  } else {
    return std::shared_ptr<const Base>(found->read(entry, options));
  }
}

template <class Base, class J>
void ReadKindList(const Json::TypeRegistry<Base>& kinds, const J& json,
                  std::vector<std::shared_ptr<const Base>>& out, const Json::ReadOptions& options) {
  // Clearing first makes null read as an empty list and keeps a repeated read from appending to
  // old entries.
  out.clear();
  if (json.is_null()) return;
  if (!json.is_array()) throw Json::JsonReadError("expected an array");
  out.reserve(json.size());
  for (const auto& entry : json) out.push_back(ReadKind(kinds, entry, options));
}

}  // namespace

template <class Base>
void KindListConverter<Base>::Write(Json::JsonWriter& w,
                                    const std::vector<std::shared_ptr<const Base>>& list) const {
  w.BeginArray();
  for (const auto& entry : list) {
    if (!entry) {
      w.Null();
      continue;
    }
    // typeid of the dereferenced pointer gives the concrete class, since the base is polymorphic.
    const auto* found = kinds().FindByType(typeid(*entry));
    if (found == nullptr) throw std::logic_error("a tutorial record of a kind outside its list");
    w.BeginObject();
    // The kind goes into the same object as the record's members, where ReadKind looks for it.
    w.Key(kKindKey);
    w.String(found->fullTypeName);
    found->writeMembers(w, *entry);
    w.EndObject();
  }
  w.EndArray();
}

template <class Base>
void KindListConverter<Base>::Read(const nlohmann::json& json, std::vector<std::shared_ptr<const Base>>& out,
                                   const Json::ReadOptions& options) const {
  ReadKindList(kinds(), json, out, options);
}

template <class Base>
void KindListConverter<Base>::Read(const nlohmann::ordered_json& json,
                                   std::vector<std::shared_ptr<const Base>>& out,
                                   const Json::ReadOptions& options) const {
  ReadKindList(kinds(), json, out, options);
}

// The converter's members are defined only in this file, so a list of another base type needs its
// own instantiation here and an extern declaration in the header.
template struct KindListConverter<ConditionBaseData>;
template struct KindListConverter<ActionBaseData>;

const Json::TypeRegistry<ConditionBaseData>& ConditionKinds() {
  using namespace Data::Conditions;
  // Built on the first call, so the table does not depend on the initialisation order of other
  // statics.
  static const auto kinds = Json::TypeRegistry<ConditionBaseData>::Of<
      ConditionCurrencyData, ConditionCompletedStepData, ConditionNotFinishedStepData,
      ConditionAvailableEquipmentData, ConditionClickObjectData, ConditionActiveWindowData,
      ConditionAvailableForPurchaseChestData, ConditionBattleStageStartData, ConditionBattleStageFinishData,
      ConditionCollectedTaroCardData, ConditionSufficientLevelData, ConditionHasEquipmentWithIdData,
      ConditionHasChestKeyData, ConditionCanUseHudMapTeleportData, ConditionActiveSceneNodeData>();
  return kinds;
}

const Json::TypeRegistry<ActionBaseData>& ActionKinds() {
  static const auto kinds =
      Json::TypeRegistry<ActionBaseData>::Of<ActionSelectObjectData, ActionForceChapterData,
                                             ActionWorldArrowData, ActionWorldTextData>();
  return kinds;
}

std::shared_ptr<const TutorialData> TutorialData::FromJson(std::string_view text) {
  const nlohmann::ordered_json document = Json::ParseOrderedText(text);
  if (!document.is_object()) throw Json::JsonReadError("expected an object");
  auto data = std::make_shared<TutorialData>();
  const auto steps = document.find("steps");
  // A missing or null list is a valid, empty tutorial: "{}" yields no steps.
  if (steps == document.end() || steps->is_null()) return data;
  if (!steps->is_array()) throw Json::JsonReadError("expected an array", "steps");
  // Step by step, so that a failure names the step it is in.
  for (const auto& entry : *steps) {
    if (entry.is_null()) {
      // The null keeps its place, so later steps hold the same positions as in the document.
      data->steps.push_back(nullptr);
      continue;
    }
    try {
      auto step = std::make_shared<StepData>();
      Json::Read(entry, *step);
      data->steps.push_back(std::move(step));
    } catch (const TutorialConfigError&) {
      // The inner throw carries no name, so it is looked up in the raw entry. An unknown kind
      // inside "Step_Play" reports "Step_Play"; a stepName that is missing or not a string reports
      // an empty name. Other exceptions pass through unchanged.
      const auto name = entry.is_object() ? entry.find("stepName") : entry.end();
      throw TutorialConfigError(name != entry.end() && name->is_string() ? name->get<std::string>()
                                                                         : std::string());
    }
  }
  return data;
}

}  // namespace TW::RH::ScenicLogic::Tutorial
