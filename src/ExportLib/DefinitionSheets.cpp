#include "ExportLib/DefinitionSheets.h"

#include "Common/Json/TypeRegistry.h"
#include "CoreLogic/ABTesting/ABTestingData.h"
#include "CoreLogic/Analytics/Data/AnalyticsDataContainer.h"
#include "CoreLogic/Chapters/ChapterDescriptionData.h"
#include "CoreLogic/Chapters/StageData.h"
#include "CoreLogic/DailyQuests/Data/DailyQuestData.h"
#include "CoreLogic/DailyQuests/Progress/ProgressRewardData.h"
#include "CoreLogic/Equipment/EquipmentData.h"
#include "CoreLogic/MergeOfferModule/Data/MergeOfferStoreEntity.h"
#include "CoreLogic/Offer/Data/OfferPackData.h"
#include "CoreLogic/PushNotifications/PushPriority.h"
#include "CoreLogic/Shop/Data/PremiumChestPackData.h"
#include "CoreLogic/Shop/Data/StoreEntityFields.h"
#include "CoreLogic/TamberWorks/TutorialDefinition.h"
#include "ExportLib/RecordSheetOf.h"

namespace TW::RH::ExportLib {

namespace {

namespace Core = TW::RH::CoreLogic;

// The common id of definitions rows.
const ColumnDeclaration kId{.key = "id", .names = {"Id", "ID"}};

std::vector<std::unique_ptr<RecordSheet>> MakeSheets() {
  const size_t entity = Core::Common::Data::Entity::JsonFields().Count();
  const size_t storeEntity = Core::Shop::Data::StoreEntityFields().Count();
  std::vector<std::unique_ptr<RecordSheet>> sheets;
  sheets.push_back(SheetOf<Core::Equipment::EquipmentData>(
      "TW.RH.CoreLogic.Equipment.EquipmentData", "Equipment",
      {kId, {.key = "priority", .names = {"Priority"}, .defaultIfEmpty = 999}},
      {Core::Common::Data::ParameteredData::JsonFields().Count()}));
  sheets.push_back(SheetOf<Core::Chapters::StageData>(
      "TW.RH.CoreLogic.Chapters.StageData", "Chapter",
      {kId, {.key = "levelNameToProbProbWeight", .names = {"Уровни"}, .newIfEmpty = true}}));
  sheets.push_back(SheetOf<Core::Chapters::ChapterDescriptionData>("TW.RH.CoreLogic.Chapters.ChapterDescriptionData",
                                                                   "Chapters Info", {kId}, {entity}));
  sheets.push_back(SheetOf<Core::ABTesting::ABTestingData>("TW.RH.CoreLogic.ABTesting.ABTestingData", "ABTestingData",
                                                           {kId}, {entity}));
  sheets.push_back(SheetOf<Core::PushNotifications::PushPriority>("TW.RH.CoreLogic.PushNotifications.PushPriority",
                                                                  "PushPriority", {{.key = "Id", .names = {"Id", "ID"}}}));
  sheets.push_back(SheetOf<Core::Analytics::Data::DevToDevCommonData>(
      "TW.RH.CoreLogic.Analytics.Data.DevToDevCommonData", "DevToDevCommonData"));
  // The rows of the tutorial's lock table.
  sheets.push_back(SheetOf<TamberWorks::TutorialStepLocksData>(
      "TamberWorks.TutorialStepLocksData", "TutorialStepsLock",
      {kId, {.key = "is_locked", .names = {"IsLocked"}}}));
  sheets.push_back(SheetOf<Core::DailyQuests::Data::QuestRule>(
      "TW.RH.CoreLogic.DailyQuests.Data.QuestRule", "QuestRule",
      {kId, {.key = "lvlMin", .names = {"LevelMin"}, .defaultIfEmpty = -1},
       {.key = "lvlMax", .names = {"LevelMax"}, .defaultIfEmpty = -1},
       {.key = "talentsLvlMin", .names = {"TalentsLevelMin"}, .newIfEmpty = true}},
      {entity}));
  sheets.push_back(SheetOf<Core::DailyQuests::Progress::ProgressRewardData>(
      "TW.RH.CoreLogic.DailyQuests.Progress.ProgressRewardData", "ProgressRewardData",
      {kId, {.key = "lvlMin", .names = {"LevelMin"}, .defaultIfEmpty = -1},
       {.key = "lvlMax", .names = {"LevelMax"}, .defaultIfEmpty = -1}},
      {entity}));
  sheets.push_back(SheetOf<Core::MergeOfferModule::Data::MergeOfferStoreEntity>(
      "TW.RH.CoreLogic.MergeOfferModule.Data.MergeOfferStoreEntity", "MergeOfferStoreEntity",
      {kId, {.key = "discount", .names = {"Discount"}, .defaultIfEmpty = 0},
       {.key = "rarity", .names = {"Rarity"}, .defaultIfEmpty = 0}},
      {storeEntity}));
  sheets.push_back(SheetOf<Core::Offer::Data::OfferPackData>(
      "TW.RH.CoreLogic.Offer.Data.OfferPackData", "OfferPackData",
      {kId, {.key = "time", .names = {"Time"}, .defaultIfEmpty = 0},
       {.key = "discount", .names = {"Discount"}, .defaultIfEmpty = 0}},
      {storeEntity}));
  sheets.push_back(SheetOf<Core::Shop::Data::PremiumChestPackData>(
      "TW.RH.CoreLogic.Shop.Data.PremiumChestPackData", "PremiumChestPackData",
      {kId, {.key = "uncommon_percent", .names = {"UncommonPercent"}, .defaultIfEmpty = 0},
       {.key = "rare_percent", .names = {"RarePercent"}, .defaultIfEmpty = 0},
       {.key = "epic_percent", .names = {"EpicPercent"}, .defaultIfEmpty = 0},
       {.key = "enchanted_epic_percent", .names = {"EnchantedEpicPercent"}, .defaultIfEmpty = 0},
       {.key = "legendary_percent", .names = {"LegendaryPercent"}, .defaultIfEmpty = 0}},
      {storeEntity}));
  return sheets;
}

}  // namespace

const std::vector<std::unique_ptr<RecordSheet>>& DefinitionSheets() {
  static const auto sheets = MakeSheets();
  return sheets;
}

const RecordSheet* FindDefinitionSheet(std::string_view fullTypeName) {
  const auto name = Common::Json::TypeNameWithoutAssembly(fullTypeName);
  for (const auto& sheet : DefinitionSheets()) {
    if (sheet->FullTypeName() == name) return sheet.get();
  }
  return nullptr;
}

}  // namespace TW::RH::ExportLib
