/*
 * Builds the list of sheets on first use, keeps it for the rest of the run and searches it by type
 * name. The list owns the sheets and is handed out as const, so references and pointers to them
 * stay good after a lookup.
 */
#include "ExportLib/DefinitionSheets.h"

#include "Common/Json/TypeRegistry.h"
#include "CoreLogic/ABTesting/ABTestingData.h"
#include "CoreLogic/Analytics/Data/AnalyticsDataContainer.h"
#include "CoreLogic/Chapters/ChapterDescriptionData.h"
#include "CoreLogic/Chapters/StageData.h"
#include "CoreLogic/Equipment/EquipmentData.h"
#include "CoreLogic/PushNotifications/PushPriority.h"
#include "CoreLogic/TamberWorks/TutorialDefinition.h"
#include "ExportLib/QuestAndStoreSheets.h"
#include "ExportLib/RecordSheetOf.h"

namespace TW::RH::ExportLib {

namespace {

namespace Core = TW::RH::CoreLogic;

std::vector<std::unique_ptr<RecordSheet>> MakeSheets() {
  // Counted from the fields Entity itself registers, so the two sheets that take it below follow
  // along when that set changes.
  const size_t entity = Core::Common::Data::Entity::JsonFields().Count();
  std::vector<std::unique_ptr<RecordSheet>> sheets;
  sheets.push_back(SheetOf<Core::Equipment::EquipmentData>(
      "TW.RH.CoreLogic.Equipment.EquipmentData", "Equipment",
      {kIdColumn, {.key = "priority", .names = {"Priority"}, .defaultIfEmpty = 999}},
      {Core::Common::Data::ParameteredData::JsonFields().Count()}));
  sheets.push_back(SheetOf<Core::Chapters::StageData>(
      "TW.RH.CoreLogic.Chapters.StageData", "Chapter",
      {kIdColumn, {.key = "levelNameToProbProbWeight", .names = {"Уровни"}, .newIfEmpty = true}}));
  sheets.push_back(SheetOf<Core::Chapters::ChapterDescriptionData>(
      "TW.RH.CoreLogic.Chapters.ChapterDescriptionData", "Chapters Info", {kIdColumn}, {entity}));
  sheets.push_back(SheetOf<Core::ABTesting::ABTestingData>("TW.RH.CoreLogic.ABTesting.ABTestingData",
                                                           "ABTestingData", {kIdColumn}, {entity}));
  // Declares its own id column, with the key "Id" and two accepted names, where the sheets above
  // share kIdColumn.
  sheets.push_back(
      SheetOf<Core::PushNotifications::PushPriority>("TW.RH.CoreLogic.PushNotifications.PushPriority",
                                                     "PushPriority", {{.key = "Id", .names = {"Id", "ID"}}}));
  sheets.push_back(SheetOf<Core::Analytics::Data::DevToDevCommonData>(
      "TW.RH.CoreLogic.Analytics.Data.DevToDevCommonData", "DevToDevCommonData"));
  // The rows of the tutorial's lock table.
  sheets.push_back(
      SheetOf<TamberWorks::TutorialStepLocksData>("TamberWorks.TutorialStepLocksData", "TutorialStepsLock",
                                                  {kIdColumn, {.key = "is_locked", .names = {"IsLocked"}}}));
  // List order is the order in which the exporter reads the sheets, so moving this call changes
  // that order.
  AppendQuestAndStoreSheets(sheets);
  return sheets;
}

}  // namespace

const std::vector<std::unique_ptr<RecordSheet>>& DefinitionSheets() {
  // Initialised by the first call, once even if several threads arrive together. Should MakeSheets
  // throw, the next call tries again.
  static const auto sheets = MakeSheets();
  return sheets;
}

const RecordSheet* FindDefinitionSheet(std::string_view fullTypeName) {
  // "TW.RH.CoreLogic.Chapters.StageData, Assembly-CSharp" is looked up as
  // "TW.RH.CoreLogic.Chapters.StageData". What remains must match exactly, namespace included, and
  // the first match wins.
  const auto name = Common::Json::TypeNameWithoutAssembly(fullTypeName);
  for (const auto& sheet : DefinitionSheets()) {
    if (sheet->FullTypeName() == name) return sheet.get();
  }
  return nullptr;
}

}  // namespace TW::RH::ExportLib
